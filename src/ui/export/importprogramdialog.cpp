// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/export/importprogramdialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QWidget>

#include "ui/common/localpath.h"
#include "ui/common/calcclipboard.h"
#include "ui/common/calctext.h"

namespace barwright {
namespace {

// Title of the open window only; refusals use the box built in tell().
const QString kTitle = QStringLiteral("Import Program");

}  // namespace

ImportProgramDialog::ImportProgramDialog(QWidget* parent) : QObject(parent), parent_(parent) {}

// Program files of the three calculators come first, then text files, then any file.
QStringList ImportProgramDialog::nameFilters()
{
    return {QStringLiteral("Calculator programs (*.89p *.9xp *.v2p)"), QStringLiteral("Text files (*.txt)"),
            QStringLiteral("All files (*)")};
}

// `fileName` is set as soon as a file is chosen, so it is filled even when the program is then
// refused.
std::optional<ImportedProgram> ImportProgramDialog::fromFile(QString* fileName)
{
    QFileDialog dialog(parent_, kTitle, QDir::currentPath());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(nameFilters());
    if (!native_)
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString file = dialog.selectedFiles().constFirst();
    const QString name = QFileInfo(file).fileName();
    if (fileName)
        *fileName = name;
    // The file is read through localPath, and a refusal names the file in quotes.
    return accepted(importProgramFile(localPath(file)), QStringLiteral("\"%1\"").arg(name));
}

std::optional<std::string> ImportProgramDialog::programBytesFrom(const QMimeData* data)
{
    // No clipboard data gives an empty byte string rather than nothing, so importProgram decides
    // about an empty clipboard.
    if (!data)
        return std::string();
    // Barwright's own calculator-byte format is taken unchanged and wins over plain text on the
    // same clipboard.
    if (data->hasFormat(kCalcBytesMimeType))
        return data->data(kCalcBytesMimeType).toStdString();
    return programBytesFromWindows1252(data->text().toStdU16String());
}

std::optional<ImportedProgram> ImportProgramDialog::fromClipboard()
{
    const QClipboard* clipboard = QApplication::clipboard();
    // A missing clipboard passes null, which ends in the empty-bytes case.
    const std::optional<std::string> bytes = programBytesFrom(clipboard ? clipboard->mimeData() : nullptr);
    const QString from = QStringLiteral("the clipboard");
    if (!bytes) {
        tell(QStringLiteral("Could not import the program on the clipboard."),
             QStringLiteral("Its text holds a character that no calculator has."));
        return std::nullopt;
    }
    return accepted(importProgram(*bytes), from);
}

// Passes an accepted program through and turns a refused one into a warning plus nothing, so both
// sources refuse in the same way.
std::optional<ImportedProgram> ImportProgramDialog::accepted(const ImportedProgram& program, const QString& from)
{
    if (program.accepted)
        return program;
    // The reason may quote calculator text: shown as the calculator shows it.
    tell(QStringLiteral("Could not import the program from %1.").arg(from), toGlyphs(program.problem));
    return std::nullopt;
}

void ImportProgramDialog::tell(const QString& text, const QString& reason)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Barwright"), text, QMessageBox::Ok, parent_);
    box.setObjectName(QStringLiteral("importRefused"));
    // Every refusal adds that the edited set is unchanged, since neither source touches it.
    box.setInformativeText(reason + QStringLiteral("\n\nThe menu set you are editing is unchanged."));
    box.exec();
}

}  // namespace barwright

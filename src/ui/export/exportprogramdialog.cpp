// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/export/exportprogramdialog.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QWidget>

#include "core/program/programfile.h"

namespace barwright {
namespace {

// Title of the save window, the name question and every warning this dialog shows.
const QString kTitle = QStringLiteral("Export Program File");

// Pairs a calculator with its caption. The order of kFilters is the order of nameFilters(), and
// kFilters[0] gives the extension suggested first.
struct Filter {
    CalculatorModel model;
    const char* caption;
};

// The captions as shown; the pattern in the last parentheses lets the
// window list and complete the files of that kind.
constexpr Filter kFilters[] = {
    {CalculatorModel::Ti89, ".89p (TI-89)"},
    {CalculatorModel::Ti92Plus, ".9xp (TI-92 Plus)"},
    {CalculatorModel::Voyage200, ".v2p (Voyage 200)"},
};

// Builds the caption followed by "(*" plus extensionOf(model) plus ")", so the window's own
// filtering uses the same extension that later picks the calculator.
QString filterText(const Filter& filter)
{
    return QStringLiteral("%1 (*%2)").arg(QLatin1String(filter.caption), QLatin1String(extensionOf(filter.model)));
}

}  // namespace

ExportProgramDialog::ExportProgramDialog(QWidget* parent) : QObject(parent), parent_(parent) {}

QStringList ExportProgramDialog::nameFilters()
{
    QStringList filters;
    for (const Filter& filter : kFilters)
        filters << filterText(filter);
    return filters;
}

QString ExportProgramDialog::askFile(const QString& suggestedName)
{
    QFileDialog dialog(parent_, kTitle, QDir::currentPath());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(nameFilters());
    if (!native_)
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The suggested name carries the first calculator's extension, matching the filter the window
    // starts on.
    dialog.selectFile(suggestedName + QLatin1String(extensionOf(kFilters[0].model)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Only the first selected file is used; the file mode lets the user type a name that does not
    // exist yet.
    QString file = dialog.selectedFiles().constFirst();
    // A name without one of the three extensions gets the one of the
    // filter chosen: the extension is what picks the calculator.
    if (!modelForFileName(QFile::encodeName(file).toStdString())) {
        // indexOf gives -1 when the chosen filter text is not in nameFilters(), and max turns that
        // into 0. For example, typing "tools" with the second filter chosen appends
        // extensionOf(Ti92Plus); with no matching filter the first calculator's extension is
        // appended.
        const int chosen = std::max(0, static_cast<int>(nameFilters().indexOf(dialog.selectedNameFilter())));
        file += QLatin1String(extensionOf(kFilters[chosen].model));
    }
    return file;
}

std::optional<QString> ExportProgramDialog::askName(const QString& offered)
{
    bool ok = false;
    const QString name = QInputDialog::getText(parent_, kTitle, QStringLiteral("Program name on the calculator:"),
                                               QLineEdit::Normal, offered, &ok);
    if (!ok)
        return std::nullopt;
    return name;
}

void ExportProgramDialog::tell(const QString& message)
{
    QMessageBox::warning(parent_, kTitle, message);
}

// The file is asked first, so cancelling the save window never reaches the name question, and
// nothing is written until both answers are in.
QString ExportProgramDialog::run(const MenuSet& set, ToolbarKind kind, const QString& setFileName)
{
    // Paths go through QFile::encodeName so the core gets the name in the file system's encoding.
    const QString offered = QString::fromStdString(defaultProgramName(QFile::encodeName(setFileName).toStdString()));
    const QString file = askFile(offered);
    if (file.isEmpty())
        return {};

    // The loop offers the last answer back, so a refused name can be corrected rather than
    // retyped. It ends only on a valid name or on cancel.
    QString name = offered;
    for (;;) {
        const std::optional<QString> answer = askName(name);
        if (!answer)
            return {};
        name = *answer;
        if (calculatorProgramName(name.toStdString()))
            break;
        tell(QStringLiteral("\"%1\" cannot name a program.\n%2").arg(name, QLatin1String(kProgramNameRule)));
    }

    const ExportOutcome outcome =
        writeProgramFile(QFile::encodeName(file).toStdString(), name.toStdString(), programLines(set, kind));
    // Any outcome other than Written is shown with the core's own message, and the caller gets an
    // empty string just as on cancel.
    if (outcome.status != ExportStatus::Written) {
        tell(QString::fromUtf8(outcome.message));
        return {};
    }
    return file;
}

}  // namespace barwright

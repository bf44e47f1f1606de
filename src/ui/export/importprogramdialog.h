// SPDX-License-Identifier: GPL-3.0-or-later
// File > Import Program... and Calculator > Import from Clipboard: a
// toolbar program read back into a menu set. The window asks for a file (a
// calculator program file or a text file holding the program) or takes the
// clipboard, and tells why a program is refused; the set it reads is
// handed on, and the caller puts it in place of the current one.
#pragma once

#include <optional>

#include <QObject>
#include <QString>
#include <QStringList>

#include "core/program/programimport.h"

class QMimeData;
class QWidget;

namespace barwright {

class ImportProgramDialog : public QObject {
    Q_OBJECT
public:
    explicit ImportProgramDialog(QWidget* parent);

    // The platform's own open window (the default) or Qt's.
    void setNativeFileDialog(bool native) { native_ = native; }

    // Asks for a file in the working folder and reads its program. Nothing
    // when the user cancelled or the program was refused (the user has
    // been told why); `fileName` gets the file's name without its folder.
    std::optional<ImportedProgram> fromFile(QString* fileName);

    // Reads the program on the clipboard: the calculator bytes Barwright
    // puts there, else the text read as Windows-1252. Nothing when it was
    // refused (the user has been told why).
    std::optional<ImportedProgram> fromClipboard();

    // The program's bytes in `data`, as fromClipboard reads them; nothing
    // when the text holds a character without a calculator byte.
    static std::optional<std::string> programBytesFrom(const QMimeData* data);

    // The open window's filters, in the order offered.
    static QStringList nameFilters();

private:
    std::optional<ImportedProgram> accepted(const ImportedProgram& program, const QString& from);
    void tell(const QString& text, const QString& reason);

    QWidget* parent_;
    bool native_ = true;
};

}  // namespace barwright

// SPDX-License-Identifier: GPL-3.0-or-later
// Calculator > Export Program File...: asks for a file and for the
// program's name on the calculator, then writes the program of the chosen
// kind as a program file that link programs send.
#pragma once

#include <optional>

#include <QObject>
#include <QString>
#include <QStringList>

#include "core/menuset/menuset.h"
#include "core/program/generators.h"

class QWidget;

namespace barwright {

class ExportProgramDialog : public QObject {
    Q_OBJECT
public:
    explicit ExportProgramDialog(QWidget* parent);

    // The platform's own save window (the default) or Qt's.
    void setNativeFileDialog(bool native) { native_ = native; }

    // The whole flow, modal over the parent: the save window opens in the
    // working folder, then the name question offers `setFileName`'s name
    // made valid (or "toolbar"). A refused name is told and asked again; a
    // failed write is told. Returns the file written, empty when the user
    // cancelled or nothing could be written.
    QString run(const MenuSet& set, ToolbarKind kind, const QString& setFileName);

    // The save window's filters, the calculators in the order offered.
    static QStringList nameFilters();

private:
    QString askFile(const QString& suggestedName);
    std::optional<QString> askName(const QString& offered);  // nothing: cancelled
    void tell(const QString& message);

    QWidget* parent_;
    bool native_ = true;
};

}  // namespace barwright

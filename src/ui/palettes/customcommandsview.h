// SPDX-License-Identifier: GPL-3.0-or-later
// The custom commands on screen: the list, the box a new command is typed
// into, "Add" and "Delete". The main window's custom panel and the floating
// custom-commands window each have one, both showing the one
// CustomCommands list: a change in either shows in both.
#pragma once

#include <QObject>

#include "core/palettes/palettelists.h"

class QLineEdit;
class QPushButton;
class QWidget;

namespace barwright {

class CustomCommands;
class PaletteListView;

class CustomCommandsView : public QObject {
    Q_OBJECT

public:
    // Makes the controls as children of `parent` (the caller places them)
    // and shows `commands` in the list from now on.
    CustomCommandsView(CustomCommands& commands, PaletteList list, QWidget* parent);
    ~CustomCommandsView() override;

    PaletteListView* list = nullptr;
    QLineEdit* addBox = nullptr;          // the text to add
    QPushButton* addButton = nullptr;     // "Add"
    QPushButton* deleteButton = nullptr;  // "Delete"

private:
    void redraw();
    void addClicked();
    void deleteClicked();
    void tell(const std::string& message);

    CustomCommands& commands_;
    int subscription_ = 0;
};

}  // namespace barwright

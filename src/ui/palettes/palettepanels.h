// SPDX-License-Identifier: GPL-3.0-or-later
// The palette panels of the main window: the symbol list, the
// all-commands list and the custom commands, each a frame that shares the
// panel place with the descriptions. The main window shows one at a time;
// whoever makes them places them there.
#pragma once

#include <QGroupBox>

class QLineEdit;
class QPushButton;

namespace barwright {

class CustomCommands;
class CustomCommandsView;
class PaletteListView;

// "Symbols": the symbol list, whose selection copies by position.
class SymbolsPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit SymbolsPanel(QWidget* parent);
    PaletteListView* list = nullptr;
};

// "All Commands": the command list.
class CommandsPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit CommandsPanel(QWidget* parent);
    PaletteListView* list = nullptr;
};

// "Create Your Own Commands to Insert": the custom commands with their
// box, "Add" and "Delete".
class CustomPanel : public QGroupBox {
    Q_OBJECT
public:
    CustomPanel(CustomCommands& commands, QWidget* parent);
    PaletteListView* list = nullptr;
    QLineEdit* addBox = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* deleteButton = nullptr;

private:
    CustomCommandsView* view_ = nullptr;
};

// The panels' and palette windows' background.
void setPaletteBackground(QWidget* w, const QColor& colour);

}  // namespace barwright

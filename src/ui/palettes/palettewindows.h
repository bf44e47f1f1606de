// SPDX-License-Identifier: GPL-3.0-or-later
// The floating palette windows: tool windows of the main window with a
// title bar and a close box, of fixed size. Each reads its list when it is
// made; closing one unloads it (it is deleted), and showing it again makes
// it anew and reads its file again. Whoever makes them places them.
#pragma once

#include <QWidget>

#include "core/palettes/palettelists.h"

class QLineEdit;
class QPushButton;

namespace barwright {

class CustomCommands;
class CustomCommandsView;
class PaletteListView;

// What every palette window shares: the window's kind and fixed inner size
// (in pixels, from its size in twips), and the place it was given.
class PaletteWindowBase : public QWidget {
    Q_OBJECT
public:
    // True once the window has been put in its place; it stays where the
    // user moves it from then on.
    bool placed() const { return placed_; }
    void setPlaced() { placed_ = true; }

protected:
    PaletteWindowBase(QWidget* owner, const char* name, const QString& caption, int widthTwips, int heightTwips);

private:
    bool placed_ = false;
};

// "Symbols": the symbol list; a selection copies the entry's text.
class SymbolsWindow : public PaletteWindowBase {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 5775;
    static constexpr int kHeightTwips = 2550;
    SymbolsWindow(const PaletteFolders& folders, QWidget* owner);
    PaletteListView* list = nullptr;
};

// "Commands": the command list.
class CommandsWindow : public PaletteWindowBase {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 9240;
    static constexpr int kHeightTwips = 3525;
    CommandsWindow(const PaletteFolders& folders, QWidget* owner);
    PaletteListView* list = nullptr;
};

// "Custom Commands": the custom commands with their box, "Add" and
// "Delete". Loading it reads "custom.txt" into the one custom list.
class CustomWindow : public PaletteWindowBase {
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 5775;
    static constexpr int kHeightTwips = 7500;
    CustomWindow(CustomCommands& commands, QWidget* owner);
    PaletteListView* list = nullptr;
    QLineEdit* addBox = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* deleteButton = nullptr;

private:
    CustomCommandsView* view_ = nullptr;
};

}  // namespace barwright

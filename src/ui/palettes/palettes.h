// SPDX-License-Identifier: GPL-3.0-or-later
// The palettes of the main window: the three panels in its panel place, the
// three floating palette windows, and the one custom command list that the
// custom panel and window share. The program's composition root fills the
// host from the main window and connects the View entries to the
// operations below; nothing here knows that window.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/palettes/customcommands.h"
#include "core/palettes/palettelists.h"
#include "core/screen/windowplaces.h"

class QWidget;

namespace barwright {

class CommandsWindow;
class CustomWindow;
class CommandsPanel;
class CustomPanel;
class SymbolsPanel;
class PaletteWindowBase;
class SymbolsWindow;

// What the palettes need of the main window.
struct PaletteHost {
    QWidget* window = nullptr;      // owner of the palette windows, which stand around it
    QWidget* panelParent = nullptr; // where the panels go (the main screen)
    std::function<QRect(int left, int top, int width, int height)> twipsRect;  // in panelParent's pixels
    std::function<void(QWidget* frame)> addPanel;             // registers a panel of the shared place
    std::function<void(QWidget* frame)> showPanel;            // shows one panel, hides the others
    std::function<void(QWidget* box)> routeMenuShortcuts;     // menu keys win in a box of the window
    std::function<int()> screenHeightTwips;                   // read anew at every command
    bool* toolsOpen = nullptr;                                // whether the windows count as open
    PaletteFolders folders;
};

class Palettes : public QObject {
    Q_OBJECT

public:
    // Each of the three panels is made (hidden) in the host's panel place
    // when it is first needed: the symbol panel right after the main
    // window's first frame, which does not show it; on a large screen the
    // other two when the user first shows one of them.
    Palettes(PaletteHost host, QObject* parent);
    ~Palettes() override;

    SymbolsPanel* symbolsPanel();
    CommandsPanel* commandsPanel();
    CustomPanel* customPanel();
    CustomCommands& customCommands() { return custom_; }

    // The windows while they are loaded (null otherwise).
    SymbolsWindow* symbolsWindow() const;
    CommandsWindow* commandsWindow() const;
    CustomWindow* customWindow() const;

    // Moves `window` (not shown yet, at its own size) to where it covers
    // neither the main window nor a palette window that is shown, beside
    // them, where the screen has room for that.
    void placeBeside(QWidget* window) const;

    // Start-up: the symbol panel's list is read in every case.
    void loadSymbols();
    // Start-up, by the screen's height: on a large screen the three windows
    // load (symbols, custom, commands) and show once the main window shows;
    // on a small one the command and custom panels read their lists.
    void startUp(bool largeScreen);

public slots:
    // The View entries: on a large screen the window, on a small one the
    // panel, by the screen's height at the moment of the command.
    void viewSymbols();
    void viewAllCommands();
    void viewCustomCommands();
    // "Toggle - Open / Close All Tools".
    void toggleTools();
    // The main window closes: the windows close with it, in their order.
    void closeWindows();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PaletteWindowBase* loaded(PaletteWindow which) const;
    PaletteWindowBase* load(PaletteWindow which);
    void showWindow(PaletteWindow which, bool activate = true);
    void hideWindow(PaletteWindow which);
    void place(PaletteWindowBase* window, PaletteWindow which);
    QSize decoration() const;
    FrameMargins frameMargins() const;
    ScreenSize clientSize(PaletteWindow which) const;
    void placeAgainOnceFramed();
    void showAtStartUp();
    void addPanel(QWidget* frame, const QRect& place);
    void fillCommandsPanel();
    void fillCustomPanel();
    bool largeScreen() const;
    void showPanelFilled(QWidget* frame);

    PaletteHost host_;
    CustomCommands custom_;
    SymbolsPanel* symbolsPanel_ = nullptr;
    CommandsPanel* commandsPanel_ = nullptr;
    CustomPanel* customPanel_ = nullptr;
    QPointer<PaletteWindowBase> windows_[3];
    bool commandsPanelFilled_ = false;
    bool customRead_ = false;
    bool showOnWindowShown_ = false;
    // The windows placed before the window system had drawn the main
    // window's frame are placed again once it has (if the user left them).
    bool frameSettled_ = false;
    FrameMargins placedWith_;
    QPoint placedAt_[3];
};

}  // namespace barwright

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/palettes/palettes.h"

#include <vector>

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include "core/screen/screenrule.h"
#include "core/screen/twips.h"
#include "ui/palettes/palettelistview.h"
#include "ui/palettes/palettepanels.h"
#include "ui/palettes/palettewindows.h"

namespace barwright {
namespace {

int indexOf(PaletteWindow which)
{
    return static_cast<int>(which);
}

ScreenBox boxOf(const QRect& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

}  // namespace

Palettes::Palettes(PaletteHost host, QObject* parent)
    : QObject(parent), host_(std::move(host)), custom_(paletteFilePath(PaletteFile::Custom, host_.folders))
{
}

void Palettes::addPanel(QWidget* frame, const QRect& place)
{
    frame->setGeometry(place);
    host_.addPanel(frame);
    // The menu keys act in every box and list of the main window.
    if (host_.routeMenuShortcuts)
        for (QWidget* child : frame->findChildren<QWidget*>())
            host_.routeMenuShortcuts(child);
}

SymbolsPanel* Palettes::symbolsPanel()
{
    if (!symbolsPanel_) {
        symbolsPanel_ = new SymbolsPanel(host_.panelParent);
        addPanel(symbolsPanel_, host_.twipsRect(3960, 600, 5055, 3735));
    }
    return symbolsPanel_;
}

CommandsPanel* Palettes::commandsPanel()
{
    if (!commandsPanel_) {
        commandsPanel_ = new CommandsPanel(host_.panelParent);
        addPanel(commandsPanel_, host_.twipsRect(3960, 600, 5055, 3780));
    }
    return commandsPanel_;
}

CustomPanel* Palettes::customPanel()
{
    if (!customPanel_) {
        customPanel_ = new CustomPanel(custom_, host_.panelParent);
        addPanel(customPanel_, host_.twipsRect(3960, 600, 5055, 3735));
    }
    return customPanel_;
}

Palettes::~Palettes() = default;

SymbolsWindow* Palettes::symbolsWindow() const
{
    return static_cast<SymbolsWindow*>(loaded(PaletteWindow::Symbols));
}

CommandsWindow* Palettes::commandsWindow() const
{
    return static_cast<CommandsWindow*>(loaded(PaletteWindow::Commands));
}

CustomWindow* Palettes::customWindow() const
{
    return static_cast<CustomWindow*>(loaded(PaletteWindow::Custom));
}

PaletteWindowBase* Palettes::loaded(PaletteWindow which) const
{
    return windows_[indexOf(which)].data();
}

void Palettes::loadSymbols()
{
    std::vector<std::string> entries;
    fillPaletteList(PaletteList::MainSymbols, host_.folders, entries);
    symbolsPanel()->list->setEntries(std::move(entries));
}

void Palettes::startUp(bool largeScreen)
{
    if (!largeScreen) {
        fillCommandsPanel();
        fillCustomPanel();
        return;
    }
    for (PaletteWindow which : kStartupOrder)
        load(which);
    // Each window is placed from the main window's outer frame, which is
    // known once that window shows; a window manager may draw the frame
    // only later (the windows are then placed again, below).
    host_.window->installEventFilter(this);
    if (host_.window->isVisible())
        showAtStartUp();
    else
        showOnWindowShown_ = true;
}

bool Palettes::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != host_.window)
        return false;
    if (event->type() == QEvent::Show && showOnWindowShown_) {
        showOnWindowShown_ = false;
        // After the main window's own showing has run to its end.
        QMetaObject::invokeMethod(this, &Palettes::showAtStartUp, Qt::QueuedConnection);
    }
    // The window manager frames the main window and moves its client area
    // into the frame (a move, then a repaint): the first frame known places
    // the windows again.
    if (!frameSettled_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                           event->type() == QEvent::Show || event->type() == QEvent::WindowActivate ||
                           event->type() == QEvent::UpdateRequest))
        placeAgainOnceFramed();
    return false;
}

void Palettes::placeAgainOnceFramed()
{
    const FrameMargins now = frameMargins();
    if (now == FrameMargins{})
        return;  // no frame (yet); without a window manager there is none
    frameSettled_ = true;
    if (now == placedWith_)
        return;
    for (const PaletteWindow which : kStartupOrder) {
        PaletteWindowBase* window = loaded(which);
        // Only where the program put it: a window the user moved stays.
        if (window && window->placed() && window->pos() == placedAt_[indexOf(which)])
            place(window, which);
    }
}

void Palettes::showAtStartUp()
{
    // The user goes on typing in the main window (where a window of the
    // program already has the focus, it keeps it).
    const QWidget* active = QApplication::activeWindow();
    for (PaletteWindow which : kStartupOrder)
        showWindow(which, false);
    if (!active || active == host_.window)
        host_.window->activateWindow();
}

void Palettes::fillCommandsPanel()
{
    // The panel's list appends what it reads, so it is read only once.
    if (commandsPanelFilled_)
        return;
    commandsPanelFilled_ = true;
    std::vector<std::string> entries = commandsPanel()->list->entries();
    fillPaletteList(PaletteList::MainCommands, host_.folders, entries);
    commandsPanel()->list->setEntries(std::move(entries));
}

void Palettes::fillCustomPanel()
{
    customPanel();
    customRead_ = true;
    custom_.load();
}

PaletteWindowBase* Palettes::load(PaletteWindow which)
{
    if (PaletteWindowBase* window = loaded(which))
        return window;
    PaletteWindowBase* window = nullptr;
    switch (which) {
    case PaletteWindow::Symbols:
        window = new SymbolsWindow(host_.folders, host_.window);
        break;
    case PaletteWindow::Commands:
        window = new CommandsWindow(host_.folders, host_.window);
        break;
    case PaletteWindow::Custom:
        customRead_ = true;
        window = new CustomWindow(custom_, host_.window);
        break;
    }
    windows_[indexOf(which)] = window;
    return window;
}

// The title bar and border the window system adds around a window, as it
// adds them around the main window.
QSize Palettes::decoration() const
{
    return host_.window->frameGeometry().size() - host_.window->geometry().size();
}

// The frame the window system draws around the main window; the palette
// windows get the same.
FrameMargins Palettes::frameMargins() const
{
    const QRect outer = host_.window->frameGeometry();
    const QRect inner = host_.window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

ScreenSize Palettes::clientSize(PaletteWindow which) const
{
    if (const PaletteWindowBase* window = loaded(which))
        return {window->width(), window->height()};
    const int dpiX = host_.window->logicalDpiX();
    const int dpiY = host_.window->logicalDpiY();
    switch (which) {
    case PaletteWindow::Symbols:
        return {twipsToPixels(SymbolsWindow::kWidthTwips, dpiX), twipsToPixels(SymbolsWindow::kHeightTwips, dpiY)};
    case PaletteWindow::Commands:
        return {twipsToPixels(CommandsWindow::kWidthTwips, dpiX), twipsToPixels(CommandsWindow::kHeightTwips, dpiY)};
    case PaletteWindow::Custom:
        return {twipsToPixels(CustomWindow::kWidthTwips, dpiX), twipsToPixels(CustomWindow::kHeightTwips, dpiY)};
    }
    return {};
}

void Palettes::place(PaletteWindowBase* window, PaletteWindow which)
{
    window->setPlaced();
    const FrameMargins margins = frameMargins();
    const auto frames = paletteFrames(
        boxOf(host_.window->frameGeometry()),
        {clientSize(PaletteWindow::Symbols), clientSize(PaletteWindow::Commands), clientSize(PaletteWindow::Custom)},
        margins);
    ScreenBox frame = frames[static_cast<std::size_t>(indexOf(which))];
    if (const QScreen* screen = host_.window->screen())
        frame = keepInside(frame, boxOf(screen->availableGeometry()));
    if (margins == FrameMargins{}) {
        // No frame known yet: the window system puts the frame's corner
        // where it is asked to.
        window->move(frame.left, frame.top);
    } else {
        // The frame is known: the client area goes inside it, by the
        // window's own frame once that is known too.
        const QRect outer = window->frameGeometry();
        const QRect inner = window->geometry();
        const bool own = outer != inner;
        const int left = own ? inner.left() - outer.left() : margins.left;
        const int top = own ? inner.top() - outer.top() : margins.top;
        window->setGeometry(frame.left + left, frame.top + top, window->width(), window->height());
    }
    placedWith_ = margins;
    placedAt_[indexOf(which)] = QPoint(frame.left, frame.top);
}

void Palettes::placeBeside(QWidget* window) const
{
    std::vector<ScreenBox> shown;
    for (const PaletteWindow which : kStartupOrder)
        if (const PaletteWindowBase* palette = loaded(which); palette && palette->isVisible())
            shown.push_back(boxOf(palette->frameGeometry()));
    const QScreen* screen = host_.window->screen();
    const QRect area = screen ? screen->availableGeometry() : host_.window->frameGeometry();
    const QSize outer = window->size() + decoration();
    const ScreenPoint at =
        freePlaceBeside(boxOf(host_.window->frameGeometry()), shown, outer.width(), outer.height(), boxOf(area));
    window->move(at.x, at.y);
}

void Palettes::showWindow(PaletteWindow which, bool activate)
{
    PaletteWindowBase* window = load(which);
    if (!window->placed())
        place(window, which);
    window->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    window->show();
    window->setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (activate) {
        window->raise();
        window->activateWindow();
    }
}

void Palettes::hideWindow(PaletteWindow which)
{
    // A window that is not loaded loads first and stays hidden.
    load(which)->hide();
}

bool Palettes::largeScreen() const
{
    return isLargeScreen(host_.screenHeightTwips());
}

void Palettes::showPanelFilled(QWidget* frame)
{
    // A panel that start-up did not fill (the screen was large then) reads
    // its list the first time it shows.
    if (frame == commandsPanel_)
        fillCommandsPanel();
    else if (frame == customPanel_ && !customRead_)
        fillCustomPanel();
    host_.showPanel(frame);
}

void Palettes::viewSymbols()
{
    if (largeScreen())
        showWindow(PaletteWindow::Symbols);
    else
        showPanelFilled(symbolsPanel());
}

void Palettes::viewAllCommands()
{
    if (largeScreen())
        showWindow(PaletteWindow::Commands);
    else
        showPanelFilled(commandsPanel());
}

void Palettes::viewCustomCommands()
{
    if (largeScreen())
        showWindow(PaletteWindow::Custom);
    else
        showPanelFilled(customPanel());
}

void Palettes::toggleTools()
{
    const ToolsToggle step = toggleToolsStep(*host_.toolsOpen);
    for (PaletteWindow which : step.order)
        step.show ? showWindow(which, false) : hideWindow(which);
    if (step.show)
        host_.window->activateWindow();
}

void Palettes::closeWindows()
{
    for (PaletteWindow which : kClosingOrder)
        if (PaletteWindowBase* window = loaded(which))
            window->close();
}

}  // namespace barwright

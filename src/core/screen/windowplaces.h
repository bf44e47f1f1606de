// SPDX-License-Identifier: GPL-3.0-or-later
// Where the floating palette windows go, and the order in which they open
// and close. The windows stand around the main window: symbols to its right
// at the top, custom commands to its right below the symbols, commands
// below it; none is ever placed out of the user's reach. Another window that
// opens beside them (the toolbar preview) takes a free place.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace barwright {

enum class PaletteWindow { Symbols, Commands, Custom };

// A rectangle in screen pixels.
struct ScreenBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const ScreenBox&, const ScreenBox&) = default;
};

// The top left corner of `window`'s outer frame: beside the main window's
// outer frame `mainOuter`. The custom-commands window stands below the
// symbols window, whose outer height is `symbolsOuterHeight`.
struct ScreenPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};
ScreenPoint paletteWindowPlace(PaletteWindow window, const ScreenBox& mainOuter, int symbolsOuterHeight);

// The room the window system's frame (title bar and borders) takes around a
// window's client area, in pixels. All zero without a window manager.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const FrameMargins&, const FrameMargins&) = default;
};

// A client area's size in pixels.
struct ScreenSize {
    int width = 0;
    int height = 0;
};

// The outer frame around a client area of `client` whose frame's top left
// corner stands at `at`.
ScreenBox outerFrame(ScreenPoint at, ScreenSize client, const FrameMargins& margins);

// The outer frames of the three palette windows (indexed by PaletteWindow),
// from the main window's outer frame and each window's client size with
// the frame the window system puts around it: commands below the main
// window at its left, symbols right of the main window at its top, custom
// commands below the symbols. The right-hand column also stands clear of
// the commands window, which may be wider than the main window, so no
// window covers the main window or another palette window.
std::array<ScreenBox, 3> paletteFrames(const ScreenBox& mainOuter, const std::array<ScreenSize, 3>& clients,
                                       const FrameMargins& margins);

// `frame` moved the least that puts it inside `area`. A frame larger than
// the area keeps its top left corner in the area, so its title bar and close
// box stay reachable.
ScreenBox keepInside(const ScreenBox& frame, const ScreenBox& area);

// Where a window whose outer frame is `width` x `height` opens beside the
// main window. The places tried, in turn: right of the main window at its
// top, right of each of `shown` (the windows already on the screen) at its
// top, left of the main window at its top, below the main window at its
// left, below each of `shown` at its left; each kept inside `area`. The
// first that covers neither the main window nor any of `shown` is taken;
// without one, the first that covers the least of them.
ScreenPoint freePlaceBeside(const ScreenBox& mainOuter, std::span<const ScreenBox> shown, int width, int height,
                            const ScreenBox& area);

// The order start-up opens the windows in on a large screen.
inline constexpr std::array<PaletteWindow, 3> kStartupOrder{PaletteWindow::Symbols, PaletteWindow::Custom,
                                                            PaletteWindow::Commands};
// The order the windows close in when the main window closes.
inline constexpr std::array<PaletteWindow, 3> kClosingOrder{PaletteWindow::Commands, PaletteWindow::Symbols,
                                                            PaletteWindow::Custom};

// One press of "Toggle - Open / Close All Tools": `toolsOpen` tells whether
// the windows count as open. The press flips it and tells
// whether to show or hide the windows, in `order`; after showing them the
// main window gets the focus back.
struct ToolsToggle {
    bool show = false;
    std::array<PaletteWindow, 3> order{PaletteWindow::Commands, PaletteWindow::Symbols, PaletteWindow::Custom};
};
ToolsToggle toggleToolsStep(bool& toolsOpen);

}  // namespace barwright

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/screen/windowplaces.h"

#include <algorithm>
#include <vector>

namespace barwright {

ScreenPoint paletteWindowPlace(PaletteWindow window, const ScreenBox& mainOuter, int symbolsOuterHeight)
{
    // Right and bottom edges of the main window's outer frame, which the palettes line up against.
    const int right = mainOuter.left + mainOuter.width;
    const int bottom = mainOuter.top + mainOuter.height;
    switch (window) {
    case PaletteWindow::Symbols: return {right, mainOuter.top};
    // Example: mainOuter {100, 50, 400, 300} and symbols height 200 put Symbols at (500, 50),
    // Custom at (500, 250) and Commands at (100, 350).
    case PaletteWindow::Custom: return {right, mainOuter.top + symbolsOuterHeight};
    case PaletteWindow::Commands: return {mainOuter.left, bottom};
    }
    // Reached only for a value outside the three enumerators; it returns the main window's own
    // corner.
    return {mainOuter.left, mainOuter.top};
}

ScreenBox outerFrame(ScreenPoint at, ScreenSize client, const FrameMargins& margins)
{
    // Example: a 200x100 client with margins 4, 30, 4, 4 gives a 208x134 outer frame at `at`.
    return {at.x, at.y, client.width + margins.left + margins.right, client.height + margins.top + margins.bottom};
}

std::array<ScreenBox, 3> paletteFrames(const ScreenBox& mainOuter, const std::array<ScreenSize, 3>& clients,
                                       const FrameMargins& margins)
{
    const auto client = [&](PaletteWindow w) { return clients[static_cast<std::size_t>(w)]; };
    const ScreenBox commands =
        outerFrame({mainOuter.left, mainOuter.top + mainOuter.height}, client(PaletteWindow::Commands), margins);
    // Example: the main window's right edge is 500, and commands at left 100 with width 600 ends
    // at 700. The symbols and custom column then starts at 700.
    const int column = std::max(mainOuter.left + mainOuter.width, commands.left + commands.width);
    const ScreenBox symbols = outerFrame({column, mainOuter.top}, client(PaletteWindow::Symbols), margins);
    const ScreenBox custom =
        outerFrame({column, symbols.top + symbols.height}, client(PaletteWindow::Custom), margins);
    std::array<ScreenBox, 3> frames{};
    // Slots follow the enum values: Symbols 0, Commands 1, Custom 2.
    frames[static_cast<std::size_t>(PaletteWindow::Symbols)] = symbols;
    frames[static_cast<std::size_t>(PaletteWindow::Commands)] = commands;
    frames[static_cast<std::size_t>(PaletteWindow::Custom)] = custom;
    return frames;
}

ScreenBox keepInside(const ScreenBox& frame, const ScreenBox& area)
{
    ScreenBox moved = frame;
    // Right and bottom edges first, then the left and top ones win.
    moved.left = std::min(moved.left, area.left + area.width - frame.width);
    moved.top = std::min(moved.top, area.top + area.height - frame.height);
    // Example: area {0, 0, 1000, 800} and frame {900, 700, 200, 200} give (800, 600). A frame 1200
    // wide first gets left -200, and this line lifts it to 0.
    moved.left = std::max(moved.left, area.left);
    moved.top = std::max(moved.top, area.top);
    return moved;
}

namespace {

int rightOf(const ScreenBox& b)
{
    return b.left + b.width;
}

int bottomOf(const ScreenBox& b)
{
    return b.top + b.height;
}

// The area two frames share, in square pixels.
long long overlapArea(const ScreenBox& a, const ScreenBox& b)
{
    const long long w = std::min(rightOf(a), rightOf(b)) - std::max(a.left, b.left);
    const long long h = std::min(bottomOf(a), bottomOf(b)) - std::max(a.top, b.top);
    // Frames that only touch, or are apart, have a zero or negative extent and count as no
    // overlap.
    return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

ScreenPoint freePlaceBeside(const ScreenBox& mainOuter, std::span<const ScreenBox> shown, int width, int height,
                            const ScreenBox& area)
{
    // Candidates go in the order that freePlaceBeside's header lists them.
    std::vector<ScreenPoint> places{{rightOf(mainOuter), mainOuter.top}};
    for (const ScreenBox& other : shown)
        places.push_back({rightOf(other), other.top});
    places.push_back({mainOuter.left - width, mainOuter.top});
    places.push_back({mainOuter.left, bottomOf(mainOuter)});
    for (const ScreenBox& other : shown)
        places.push_back({other.left, bottomOf(other)});

    // How much of the other windows a frame covers.
    const auto covered = [&](const ScreenBox& frame) {
        long long sum = overlapArea(frame, mainOuter);
        for (const ScreenBox& other : shown)
            sum += overlapArea(frame, other);
        return sum;
    };
    ScreenPoint best{};
    long long least = -1;
    for (const ScreenPoint at : places) {
        // Each candidate is clamped into `area` first, so its cover is measured where the window
        // would actually stand.
        const ScreenBox frame = keepInside({at.x, at.y, width, height}, area);
        const long long cover = covered(frame);
        // The strict comparison keeps the earliest candidate among equal covers. There are always
        // at least three candidates, so `best` is always set.
        if (least < 0 || cover < least) {
            least = cover;
            best = {frame.left, frame.top};
        }
        if (cover == 0)
            break;
    }
    return best;
}

ToolsToggle toggleToolsStep(bool& toolsOpen)
{
    ToolsToggle step;
    // A press shows the windows when they count as closed. `order` keeps its default: Commands,
    // Symbols, Custom.
    step.show = !toolsOpen;
    toolsOpen = !toolsOpen;
    return step;
}

}  // namespace barwright

#include "palettes/windowplaces.h"

#include <algorithm>

namespace barwright {

ScreenPoint PaletteWindowPlace(PaletteWindow window, const ScreenBox& mainOuter, int symbolsOuterHeight)
{
    const int right = mainOuter.left + mainOuter.width;
    const int bottom = mainOuter.top + mainOuter.height;
    switch (window) {
    case PaletteWindow::Symbols: return {right, mainOuter.top};
    case PaletteWindow::Custom: return {right, mainOuter.top + symbolsOuterHeight};
    case PaletteWindow::Commands: return {mainOuter.left, bottom};
    }
    return {mainOuter.left, mainOuter.top};
}

ScreenBox KeepInside(const ScreenBox& frame, const ScreenBox& area)
{
    ScreenBox moved = frame;
    // Right and bottom edges first, then the left and top ones win.
    moved.left = std::min(moved.left, area.left + area.width - frame.width);
    moved.top = std::min(moved.top, area.top + area.height - frame.height);
    moved.left = std::max(moved.left, area.left);
    moved.top = std::max(moved.top, area.top);
    return moved;
}

ToolsToggle ToggleToolsStep(std::int16_t& toggleTools)
{
    ToolsToggle step;
    if (toggleTools == 1) {
        toggleTools = 2;
        step.show = false;
    } else {
        // Any value but "open" counts as closed, so the next press opens.
        toggleTools = 1;
        step.show = true;
    }
    return step;
}

}  // namespace barwright

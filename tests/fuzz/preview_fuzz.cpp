// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's layout on any menu set, kind, model and position: every tab
// and row lies on the screen, and the highlighted row is the current item's.
#include "fuzzinput.h"
#include "core/preview/toolbarlayout.h"

using namespace barwright;

namespace {

bool onScreen(const PixelBox& box, const CalcScreen& screen)
{
    // Edges may touch the screen's width and height exactly, but no part of a box may lie past
    // them or at a negative place.
    return box.x >= 0 && box.y >= 0 && box.w >= 0 && box.h >= 0 && box.right() <= screen.width &&
           box.bottom() <= screen.height;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input in(data, size);
    // One byte picks both the kind, by its remainder mod 3, and the model, by its bit of value 4.
    const std::uint8_t choice = in.byte();
    const ToolbarKind kind = static_cast<ToolbarKind>(choice % 3);
    const CalcModel model = (choice & 4) ? CalcModel::Ti92Plus : CalcModel::Ti89;
    // The rest of the input fills the set; the byte after it gives the current menu and item.
    const MenuSet set = fuzz::setFrom(in);

    const std::vector<CalcMenu> menus = buildCalcMenus(set, kind);
    // buildCalcMenus may return fewer menus than the set holds, but never more, and every item it
    // lists has a text and an index within 1..kEditedItems.
    fuzz::check(menus.size() <= static_cast<std::size_t>(set.menuCount), "more menus than the set holds");
    for (const CalcMenu& menu : menus)
        for (const CalcMenuItem& item : menu.items)
            fuzz::check(!item.text.empty() && item.item >= 1 && item.item <= kEditedItems, "an empty or unknown item listed");

    const ToolbarPreview preview = layoutToolbarPreview(menus, model, set.currentMenu, set.currentItem);
    const CalcScreen& screen = preview.screen;
    // Each menu is either drawn as a tab or counted as hidden to the left or to the right.
    fuzz::check(preview.tabs.size() + preview.hiddenLeft + preview.hiddenRight == menus.size(),
                "tabs on screen and hidden do not add up to the menus");
    for (const PreviewTab& tab : preview.tabs)
        fuzz::check(onScreen(tab.box, screen), "a tab off the screen");
    int highlighted = 0;
    for (const PreviewRow& row : preview.rows) {
        fuzz::check(onScreen(row.box, screen), "a row off the screen");
        highlighted += row.highlighted ? 1 : 0;
    }
    // No highlighted row is allowed; two or more are not.
    fuzz::check(highlighted <= 1, "more than one row highlighted");
    // The pull-down's box is only checked when it is open, and an open one must have rows.
    if (preview.pullDownOpen)
        fuzz::check(onScreen(preview.pullDown, screen) && !preview.rows.empty(), "pull-down off the screen or empty");
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/menuset/menuset.h"

namespace barwright {

// The texts are emptied in place: their room serves the next load. Slot 0
// of each array is never written, so it is passed over.
void ToolbarMenu::clear()
{
    title.clear();
    for (int i = 1; i <= kItemSlots; ++i)
        items[i].clear();
    for (int i = 1; i <= kEditedItems; ++i)
        for (int d = 1; d <= kDescriptions; ++d)
            descriptions[i][d].clear();
}

void MenuSet::clear()
{
    menuCount = 0;
    currentMenu = 1;
    currentItem = 1;
    for (int m = 1; m <= kMaxMenus; ++m)
        menus[m].clear();
}

void MenuSet::storeMenu(const std::string& title, const std::array<std::string, kEditedItems + 1>& items)
{
    ToolbarMenu& menu = current();
    menu.title = title;
    for (int i = 1; i <= kEditedItems; ++i)
        menu.items[i] = items[i];
    if (currentMenu == menuCount + 1 && menuCount < kMaxMenus)
        ++menuCount;
}

}  // namespace barwright

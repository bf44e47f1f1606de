// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/menuset/menuset.h"

namespace barwright {

// The texts are emptied in place: their room serves the next load. Slot 0
// of each array is never written, so it is passed over.
void ToolbarMenu::clear()
{
    Title.clear();
    for (int i = 1; i <= kItemSlots; ++i)
        Items[i].clear();
    for (int i = 1; i <= kEditedItems; ++i)
        for (int d = 1; d <= kDescriptions; ++d)
            Descriptions[i][d].clear();
}

void MenuSet::clear()
{
    MenuCount = 0;
    CurrentMenu = 1;
    CurrentItem = 1;
    for (int m = 1; m <= kMaxMenus; ++m)
        Menus[m].clear();
}

void MenuSet::storeMenu(const std::string& title, const std::array<std::string, kEditedItems + 1>& items)
{
    ToolbarMenu& menu = current();
    menu.Title = title;
    for (int i = 1; i <= kEditedItems; ++i)
        menu.Items[i] = items[i];
    if (CurrentMenu == MenuCount + 1 && MenuCount < kMaxMenus)
        ++MenuCount;
}

}  // namespace barwright

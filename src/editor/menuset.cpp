#include "editor/menuset.h"

namespace barwright {

// The texts are emptied in place: their room serves the next load.
void ToolbarMenu::clear()
{
    Title.clear();
    for (auto& item : Items)
        item.clear();
    for (auto& descriptions : Descriptions)
        for (auto& description : descriptions)
            description.clear();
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

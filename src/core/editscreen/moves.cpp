// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/editscreen/moves.h"

#include <utility>

namespace barwright {
namespace {

// The spare record each menu swap uses as scratch; whatever it held is overwritten.
constexpr int kHolder = kMenuRecords;  // record 9

// Copies item `from` of `source` with its descriptions into item `to` of
// `target`.
void copyItem(const ToolbarMenu& source, int from, ToolbarMenu& target, int to)
{
    target.items[to] = source.items[from];
    for (int d = 1; d <= kDescriptions; ++d)
        target.descriptions[to][d] = source.descriptions[from][d];
}

void swapMenus(MenuSet& set, int a, int b)
{
    // After the three copies the holder still has a's old record: swapping menus 3 and 4 leaves
    // old menu 3 in record 9 as well.
    set.menus[kHolder] = set.menus[a];
    set.menus[a] = set.menus[b];
    set.menus[b] = set.menus[kHolder];
}

void swapItems(MenuSet& set, int i, int j)
{
    ToolbarMenu& menu = set.current();
    // Item i is parked in the same place of tempMenu, j is copied onto i, then the parked copy
    // goes to j.
    copyItem(menu, i, set.tempMenu, i);
    copyItem(menu, j, menu, i);
    copyItem(set.tempMenu, i, menu, j);
    set.currentItem = j;
}

}  // namespace

void resetEditSelection(MenuSet& set)
{
    set.currentMenu = 1;
    set.currentItem = 1;
}

bool selectMoveMenu(MenuSet& set, int k)
{
    if (k < 1 || k > set.menuCount)
        return false;
    set.currentMenu = k;
    set.currentItem = 1;
    return true;
}

bool selectMoveItem(MenuSet& set, int k)
{
    // k is range-checked before items[k] is read; an item with no text cannot be selected.
    if (k < 1 || k > kEditedItems || set.current().items[k].empty())
        return false;
    set.currentItem = k;
    return true;
}

bool moveMenuLeft(MenuSet& set)
{
    const int c = set.currentMenu;
    // Refusing anything below 2 keeps swapMenus off record 0.
    if (c < 2)
        return false;
    swapMenus(set, c, c - 1);
    set.currentMenu = c - 1;
    return true;
}

bool moveMenuRight(MenuSet& set)
{
    const int c = set.currentMenu;
    // With menuCount 3 and menu 3 selected, c + 1 would be 4, outside the set, so nothing moves.
    if (c >= set.menuCount)
        return false;
    swapMenus(set, c, c + 1);
    set.currentMenu = c + 1;
    return true;
}

bool moveItemUp(MenuSet& set)
{
    const int i = set.currentItem;
    if (i < 2)
        return false;
    swapItems(set, i, i - 1);
    return true;
}

bool moveItemDown(MenuSet& set)
{
    const int i = set.currentItem;
    // Items 1 to 9 may move down, into an empty place too; item 10 has none below it.
    if (i > kEditedItems - 1)
        return false;
    swapItems(set, i, i + 1);
    return true;
}

bool deleteCurrentMenu(MenuSet& set)
{
    const int c = set.currentMenu;
    // Deleting menu 2 of 4 copies record 3 to 2 and 4 to 3, clears record 4 and leaves 3 menus.
    if (c > set.menuCount)
        return false;
    for (int j = c; j < set.menuCount; ++j)
        set.menus[j] = set.menus[j + 1];
    set.menus[set.menuCount].clear();
    --set.menuCount;
    resetEditSelection(set);
    return true;
}

}  // namespace barwright

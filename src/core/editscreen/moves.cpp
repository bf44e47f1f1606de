// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/editscreen/moves.h"

#include <utility>

namespace barwright {
namespace {

constexpr int kHolder = kMenuRecords;  // record 9

// Copies item `from` of `source` with its descriptions into item `to` of
// `target`.
void copyItem(const ToolbarMenu& source, int from, ToolbarMenu& target, int to)
{
    target.Items[to] = source.Items[from];
    for (int d = 1; d <= kDescriptions; ++d)
        target.Descriptions[to][d] = source.Descriptions[from][d];
}

void swapMenus(MenuSet& set, int a, int b)
{
    set.Menus[kHolder] = set.Menus[a];
    set.Menus[a] = set.Menus[b];
    set.Menus[b] = set.Menus[kHolder];
}

void swapItems(MenuSet& set, int i, int j)
{
    ToolbarMenu& menu = set.current();
    copyItem(menu, i, set.TempMenu, i);
    copyItem(menu, j, menu, i);
    copyItem(set.TempMenu, i, menu, j);
    set.CurrentItem = static_cast<std::int16_t>(j);
}

}  // namespace

void ResetEditSelection(MenuSet& set)
{
    set.CurrentMenu = 1;
    set.CurrentItem = 1;
}

bool SelectMoveMenu(MenuSet& set, int k)
{
    if (k < 1 || k > set.MenuCount)
        return false;
    set.CurrentMenu = static_cast<std::int16_t>(k);
    set.CurrentItem = 1;
    return true;
}

bool SelectMoveItem(MenuSet& set, int k)
{
    if (k < 1 || k > kEditedItems || set.current().Items[k].empty())
        return false;
    set.CurrentItem = static_cast<std::int16_t>(k);
    return true;
}

bool MoveMenuLeft(MenuSet& set)
{
    const int c = set.CurrentMenu;
    if (c < 2)
        return false;
    swapMenus(set, c, c - 1);
    set.CurrentMenu = static_cast<std::int16_t>(c - 1);
    return true;
}

bool MoveMenuRight(MenuSet& set)
{
    const int c = set.CurrentMenu;
    if (c >= set.MenuCount)
        return false;
    swapMenus(set, c, c + 1);
    set.CurrentMenu = static_cast<std::int16_t>(c + 1);
    return true;
}

bool MoveItemUp(MenuSet& set)
{
    const int i = set.CurrentItem;
    if (i < 2)
        return false;
    swapItems(set, i, i - 1);
    return true;
}

bool MoveItemDown(MenuSet& set)
{
    const int i = set.CurrentItem;
    if (i > kEditedItems - 1)
        return false;
    swapItems(set, i, i + 1);
    return true;
}

bool DeleteCurrentMenu(MenuSet& set)
{
    const int c = set.CurrentMenu;
    if (c > set.MenuCount)
        return false;
    for (int j = c; j < set.MenuCount; ++j)
        set.Menus[j] = set.Menus[j + 1];
    set.Menus[set.MenuCount].clear();
    --set.MenuCount;
    ResetEditSelection(set);
    return true;
}

}  // namespace barwright

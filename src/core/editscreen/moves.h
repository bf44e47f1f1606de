// SPDX-License-Identifier: GPL-3.0-or-later
// The edit screen's work on the menu set: selecting a menu or an item,
// moving menus left and right, items up and down, and deleting a menu.
// Every step acts on the set in memory at once; a step whose precondition
// does not hold changes nothing and returns false.
#pragma once

#include "core/menuset/menuset.h"

namespace barwright {

// Entering and leaving the edit screen both put the selection on menu 1,
// item 1.
void resetEditSelection(MenuSet& set);

// Selects menu k (1..8) when it is one of the set's menus; item 1 becomes
// the selected item.
bool selectMoveMenu(MenuSet& set, int k);

// Selects item k (1..10) of the selected menu when that item has a text.
bool selectMoveItem(MenuSet& set, int k);

// The selected menu swaps places with its left or right neighbour, whole
// records through the holder record 9; the selection follows the menu and
// the selected item stays. Left stops at menu 1, right at the set's last
// menu.
bool moveMenuLeft(MenuSet& set);
bool moveMenuRight(MenuSet& set);

// The selected item swaps places, with its eight descriptions, with the
// item above or below it through TempMenu; the selection follows the item.
// The partner place is not checked, so an item can move into an empty place
// and leave a gap. Up stops at item 1, down at item 10.
bool moveItemUp(MenuSet& set);
bool moveItemDown(MenuSet& set);

// Deletes the selected menu: later menus move down one place, the record
// the last menu left is emptied, the set shrinks by one, and the selection
// goes back to menu 1, item 1. The record above the set is not shifted.
bool deleteCurrentMenu(MenuSet& set);

}  // namespace barwright

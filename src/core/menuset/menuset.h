// SPDX-License-Identifier: GPL-3.0-or-later
// The menu set held in memory: up to eight toolbar menus, each a name, ten
// items and eight descriptions per item, plus the editor's position in it.
// Plain C++: nothing here knows about windows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace barwright {

// Numbering is 1-based throughout, as the user sees it: slot 0 of every array
// below is unused, so Items[1] is item 1 and Descriptions[3][1] is the first
// description of item 3.
inline constexpr int kMaxMenus = 8;        // menus 1..8 form the set
inline constexpr int kMenuRecords = 9;     // record 9 is the swap holder
inline constexpr int kEditedItems = 10;    // items 1..10 have boxes
inline constexpr int kItemSlots = 12;      // items 11 and 12 always stay empty
inline constexpr int kDescriptions = 8;    // descriptions 1..8 per item

// Box length limits (in calculator characters, i.e. bytes).
inline constexpr int kTitleMaxLength = 25;
inline constexpr int kItemMaxLength = 35;
inline constexpr int kDescriptionMaxLength = 48;

// Every text is calculator text: one byte per character, exactly as the
// files store it.
struct ToolbarMenu {
    std::string title;
    std::array<std::string, kItemSlots + 1> items{};
    std::array<std::array<std::string, kDescriptions + 1>, kEditedItems + 1> descriptions{};

    void clear();
    bool operator==(const ToolbarMenu&) const = default;
};

// The set and the editor's position. Invariants kept by every operation:
// 0 <= MenuCount <= 8, 1 <= CurrentMenu <= 8, 1 <= CurrentItem <= 10, and
// items 11 and 12 of every record are empty.
struct MenuSet {
    std::array<ToolbarMenu, kMenuRecords + 1> menus{};  // 1..9
    ToolbarMenu tempMenu;                               // holder while an item moves
    int menuCount = 0;
    int currentMenu = 1;
    int currentItem = 1;

    // Empties menus 1..8 and puts the editor on menu 1, item 1. Record 9
    // and TempMenu are left alone.
    void clear();

    // Copies a menu name and items 1..10 into the current menu; the set grows
    // by one when the current menu is the first free record.
    void storeMenu(const std::string& title, const std::array<std::string, kEditedItems + 1>& items);

    ToolbarMenu& current() { return menus[currentMenu]; }
    const ToolbarMenu& current() const { return menus[currentMenu]; }
};

}  // namespace barwright

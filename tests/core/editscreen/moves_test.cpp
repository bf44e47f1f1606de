// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/editscreen/moves.h"

using namespace barwright;

namespace {

// A set written compactly: each menu is "Title:item1|item2|..."; every
// non-empty item gets the descriptions "<item>.1" .. "<item>.8", so a test
// sees whether descriptions travel with their item.
MenuSet makeSet(const std::vector<std::string>& menus)
{
    MenuSet set;
    for (const std::string& written : menus) {
        ToolbarMenu& menu = set.menus[++set.menuCount];
        const auto colon = written.find(':');
        menu.title = written.substr(0, colon);
        if (colon == std::string::npos)
            continue;
        std::stringstream items(written.substr(colon + 1));
        std::string item;
        for (int i = 1; std::getline(items, item, '|'); ++i) {
            menu.items[i] = item;
            if (!item.empty())
                for (int d = 1; d <= kDescriptions; ++d)
                    menu.descriptions[i][d] = item + "." + std::to_string(d);
        }
    }
    return set;
}

std::string titles(const MenuSet& set)
{
    std::string out;
    for (int m = 1; m <= kMaxMenus; ++m)
        out += (m > 1 ? "," : "") + set.menus[m].title;
    return out;
}

// The items of the selected menu as "a|b||c", trailing empties dropped.
std::string itemsOf(const ToolbarMenu& menu)
{
    std::string out;
    int last = 0;
    for (int i = 1; i <= kEditedItems; ++i)
        if (!menu.items[i].empty())
            last = i;
    for (int i = 1; i <= last; ++i)
        out += (i > 1 ? "|" : "") + menu.items[i];
    return out;
}

// Every item's descriptions still belong to it (or are empty with it).
void expectDescriptionsFollowItems(const MenuSet& set)
{
    for (int m = 1; m <= kMaxMenus; ++m)
        for (int i = 1; i <= kEditedItems; ++i)
            for (int d = 1; d <= kDescriptions; ++d) {
                const std::string& item = set.menus[m].items[i];
                EXPECT_EQ(set.menus[m].descriptions[i][d], item.empty() ? "" : item + "." + std::to_string(d))
                    << "menu " << m << " item " << i << " description " << d;
            }
}

// Runs one step: L, R (menu left/right), U, D (item up/down), X (delete the
// selected menu), m<k> (click menu box k), i<k> (click item box k). Returns
// "1" when the step acted, "0" when it did nothing.
char run(MenuSet& set, const std::string& step)
{
    bool acted = false;
    switch (step[0]) {
    case 'L': acted = moveMenuLeft(set); break;
    case 'R': acted = moveMenuRight(set); break;
    case 'U': acted = moveItemUp(set); break;
    case 'D': acted = moveItemDown(set); break;
    case 'X': acted = deleteCurrentMenu(set); break;
    case 'm': acted = selectMoveMenu(set, std::stoi(step.substr(1))); break;
    case 'i': acted = selectMoveItem(set, std::stoi(step.substr(1))); break;
    default: ADD_FAILURE() << "unknown step " << step;
    }
    return acted ? '1' : '0';
}

struct MoveCase {
    const char* name;
    std::vector<std::string> menus;
    std::vector<std::string> steps;
    const char* acted;         // one digit per step
    const char* titlesAfter;   // menus 1..8
    int menuCount;
    int currentMenu;
    int currentItem;
    const char* selectedItems; // items of the selected menu afterwards
};

const MoveCase kCases[] = {
    {"empty set: only the item moves act",
     {}, {"m1", "i1", "L", "R", "X", "D"}, "000001", ",,,,,,,", 0, 1, 2, ""},
    {"a menu box above the set or an empty item box selects nothing",
     {"A:x|y", "B"}, {"m3", "m2", "i1", "m1", "i3", "i2"}, "010101", "A,B,,,,,,", 2, 1, 2, "x|y"},
    {"move right twice carries the selection and keeps the item mark",
     {"Alpha:a|b", "Beta:c", "Gamma"}, {"i2", "R", "R", "R"}, "1110", "Beta,Gamma,Alpha,,,,,", 3, 3, 2, "a|b"},
    {"move left stops at menu 1",
     {"Alpha", "Beta"}, {"m2", "L", "L"}, "110", "Beta,Alpha,,,,,,", 2, 1, 1, ""},
    {"move up on item 4 swaps items 3 and 4 with their descriptions",
     {"M:a|b|c|d|e"}, {"i4", "U"}, "11", "M,,,,,,,", 1, 1, 3, "a|b|d|c|e"},
    {"move up stops at item 1, down at item 10",
     {"M:a|b|c|d|e|f|g|h|i|j"}, {"U", "i10", "D", "U"}, "0101", "M,,,,,,,", 1, 1, 9, "a|b|c|d|e|f|g|h|j|i"},
    {"move down on item 9 into an empty place 10 leaves a gap",
     {"M:a|b|c|d|e|f|g|h|i"}, {"i9", "D"}, "11", "M,,,,,,,", 1, 1, 10, "a|b|c|d|e|f|g|h||i"},
    {"an item can move through empty places",
     {"M:a"}, {"D", "D", "D"}, "111", "M,,,,,,,", 1, 1, 4, "|||a"},
    {"deleting menu 3 of 8 moves the later menus down and selects menu 1",
     {"A", "B", "C:c", "D:d", "E", "F", "G", "H:h"}, {"m3", "D", "X"}, "111", "A,B,D,E,F,G,H,", 7, 1, 1, ""},
    {"deleting the only menu empties the set",
     {"Only:x|y"}, {"X", "X"}, "10", ",,,,,,,", 0, 1, 1, ""},
    {"deleting the last menu keeps the others",
     {"A:a", "B:b"}, {"m2", "X"}, "11", "A,,,,,,,", 1, 1, 1, "a"},
};

}  // namespace

TEST(EditScreenMoves, TableOfSteps)
{
    for (const MoveCase& c : kCases) {
        SCOPED_TRACE(c.name);
        MenuSet set = makeSet(c.menus);
        resetEditSelection(set);
        std::string acted;
        for (const std::string& step : c.steps)
            acted += run(set, step);
        EXPECT_EQ(acted, c.acted);
        EXPECT_EQ(titles(set), c.titlesAfter);
        EXPECT_EQ(set.menuCount, c.menuCount);
        EXPECT_EQ(set.currentMenu, c.currentMenu);
        EXPECT_EQ(set.currentItem, c.currentItem);
        EXPECT_EQ(itemsOf(set.current()), c.selectedItems);
        expectDescriptionsFollowItems(set);
    }
}

TEST(EditScreenMoves, DeletingEmptiesTheRecordTheLastMenuLeftAndNotTheOneAbove)
{
    // A file cut short inside menu 3 leaves a partial record above the set;
    // deleting a menu shifts only the set's menus.
    MenuSet set = makeSet({"A:a", "B:b"});
    set.menus[3].title = "partial";
    set.menus[3].items[1] = "p";
    ASSERT_TRUE(deleteCurrentMenu(set));
    EXPECT_EQ(set.menus[1].title, "B");
    EXPECT_EQ(set.menus[2], ToolbarMenu{});
    EXPECT_EQ(set.menus[3].title, "partial");
    EXPECT_EQ(set.menus[3].items[1], "p");
    EXPECT_EQ(set.menuCount, 1);
}

TEST(EditScreenMoves, MenusSwapWholeWithAllDescriptions)
{
    MenuSet set = makeSet({"A:a|b", "B:c"});
    set.menus[1].descriptions[2][8] = "b.8";
    const ToolbarMenu first = set.menus[1];
    const ToolbarMenu second = set.menus[2];
    ASSERT_TRUE(moveMenuRight(set));
    EXPECT_EQ(set.menus[1], second);
    EXPECT_EQ(set.menus[2], first);
    ASSERT_TRUE(moveMenuLeft(set));
    EXPECT_EQ(set.menus[1], first);
    EXPECT_EQ(set.menus[2], second);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/menuset/menuset.h"

using namespace barwright;

namespace {

// Builds the item array that storeMenu takes: slot 0 stays empty, the texts fill slots 1, 2, ...
// in order, and every other slot stays an empty string.
std::array<std::string, kEditedItems + 1> items(std::initializer_list<const char*> texts)
{
    std::array<std::string, kEditedItems + 1> out{};
    int i = 1;
    for (const char* t : texts)
        out[i++] = t;
    return out;
}

bool allEmpty(const ToolbarMenu& menu)
{
    // Compares against a default-built ToolbarMenu, so the title, the items and the descriptions
    // must all be empty.
    return menu == ToolbarMenu{};
}

}  // namespace

TEST(MenuSet, StartsEmptyOnMenuOneItemOne)
{
    MenuSet set;
    EXPECT_EQ(set.menuCount, 0);
    EXPECT_EQ(set.currentMenu, 1);
    EXPECT_EQ(set.currentItem, 1);
    for (int m = 1; m <= kMenuRecords; ++m)
        EXPECT_TRUE(allEmpty(set.menus[m])) << "record " << m;
    EXPECT_TRUE(allEmpty(set.tempMenu));
}

TEST(MenuSet, StoringGrowsTheSetOnlyAtTheFirstFreeRecord)
{
    MenuSet set;
    // storeMenu writes into menus[currentMenu], here 1, and counts it because record 1 was the
    // first free one.
    set.storeMenu("Alg", items({"x+y", "sq"}));
    EXPECT_EQ(set.menuCount, 1);
    EXPECT_EQ(set.menus[1].title, "Alg");
    EXPECT_EQ(set.menus[1].items[2], "sq");

    // Storing the same menu again changes it but does not count it twice.
    set.storeMenu("Algebra", items({"x+y"}));
    EXPECT_EQ(set.menuCount, 1);
    EXPECT_EQ(set.menus[1].title, "Algebra");
    // The whole edited item range is replaced, so the "sq" stored before is gone.
    EXPECT_EQ(set.menus[1].items[2], "");

    set.currentMenu = 2;
    set.storeMenu("Trig", items({"sin"}));
    EXPECT_EQ(set.menuCount, 2);

    // Storing over an earlier menu leaves the count alone.
    set.currentMenu = 1;
    set.storeMenu("A", items({}));
    EXPECT_EQ(set.menuCount, 2);
}

TEST(MenuSet, StoringLeavesDescriptionsAndItemsElevenAndTwelveAlone)
{
    MenuSet set;
    set.menus[1].descriptions[3][8] = "kept";
    set.storeMenu("M", items({"a", "b", "c"}));
    EXPECT_EQ(set.menus[1].descriptions[3][8], "kept");
    // Only the edited items are copied: slots 11 and 12 were empty before and stay empty, and the
    // description set earlier survives.
    EXPECT_EQ(set.menus[1].items[11], "");
    EXPECT_EQ(set.menus[1].items[12], "");
}

TEST(MenuSet, NeverCountsMoreThanEightMenus)
{
    MenuSet set;
    for (int m = 1; m <= kMaxMenus; ++m) {
        set.currentMenu = m;
        set.storeMenu("M", items({}));
    }
    EXPECT_EQ(set.menuCount, 8);
    // currentMenu is still kMaxMenus from the loop, so this overwrites the last menu and the count
    // stays.
    set.storeMenu("again", items({}));
    EXPECT_EQ(set.menuCount, 8);
}

TEST(MenuSet, ClearEmptiesTheSetButNotTheHolders)
{
    MenuSet set;
    for (int m = 1; m <= kMenuRecords; ++m) {
        set.menus[m].title = "T";
        set.menus[m].items[10] = "I";
        set.menus[m].descriptions[10][8] = "D";
    }
    set.tempMenu.items[1] = "moving";
    set.menuCount = 8;
    set.currentMenu = 5;
    set.currentItem = 7;

    set.clear();

    EXPECT_EQ(set.menuCount, 0);
    EXPECT_EQ(set.currentMenu, 1);
    EXPECT_EQ(set.currentItem, 1);
    for (int m = 1; m <= kMaxMenus; ++m)
        EXPECT_TRUE(allEmpty(set.menus[m])) << "menu " << m;
    // clear() empties only records 1..kMaxMenus; record 9 and tempMenu keep their contents.
    EXPECT_EQ(set.menus[9].title, "T");
    EXPECT_EQ(set.tempMenu.items[1], "moving");
}

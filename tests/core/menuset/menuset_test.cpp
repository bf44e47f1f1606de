// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/menuset/menuset.h"

using namespace barwright;

namespace {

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
    return menu == ToolbarMenu{};
}

}  // namespace

TEST(MenuSet, StartsEmptyOnMenuOneItemOne)
{
    MenuSet set;
    EXPECT_EQ(set.MenuCount, 0);
    EXPECT_EQ(set.CurrentMenu, 1);
    EXPECT_EQ(set.CurrentItem, 1);
    for (int m = 1; m <= kMenuRecords; ++m)
        EXPECT_TRUE(allEmpty(set.Menus[m])) << "record " << m;
    EXPECT_TRUE(allEmpty(set.TempMenu));
}

TEST(MenuSet, StoringGrowsTheSetOnlyAtTheFirstFreeRecord)
{
    MenuSet set;
    set.storeMenu("Alg", items({"x+y", "sq"}));
    EXPECT_EQ(set.MenuCount, 1);
    EXPECT_EQ(set.Menus[1].Title, "Alg");
    EXPECT_EQ(set.Menus[1].Items[2], "sq");

    // Storing the same menu again changes it but does not count it twice.
    set.storeMenu("Algebra", items({"x+y"}));
    EXPECT_EQ(set.MenuCount, 1);
    EXPECT_EQ(set.Menus[1].Title, "Algebra");
    EXPECT_EQ(set.Menus[1].Items[2], "");

    set.CurrentMenu = 2;
    set.storeMenu("Trig", items({"sin"}));
    EXPECT_EQ(set.MenuCount, 2);

    // Storing over an earlier menu leaves the count alone.
    set.CurrentMenu = 1;
    set.storeMenu("A", items({}));
    EXPECT_EQ(set.MenuCount, 2);
}

TEST(MenuSet, StoringLeavesDescriptionsAndItemsElevenAndTwelveAlone)
{
    MenuSet set;
    set.Menus[1].Descriptions[3][8] = "kept";
    set.storeMenu("M", items({"a", "b", "c"}));
    EXPECT_EQ(set.Menus[1].Descriptions[3][8], "kept");
    EXPECT_EQ(set.Menus[1].Items[11], "");
    EXPECT_EQ(set.Menus[1].Items[12], "");
}

TEST(MenuSet, NeverCountsMoreThanEightMenus)
{
    MenuSet set;
    for (int m = 1; m <= kMaxMenus; ++m) {
        set.CurrentMenu = static_cast<std::int16_t>(m);
        set.storeMenu("M", items({}));
    }
    EXPECT_EQ(set.MenuCount, 8);
    set.storeMenu("again", items({}));
    EXPECT_EQ(set.MenuCount, 8);
}

TEST(MenuSet, ClearEmptiesTheSetButNotTheHolders)
{
    MenuSet set;
    for (int m = 1; m <= kMenuRecords; ++m) {
        set.Menus[m].Title = "T";
        set.Menus[m].Items[10] = "I";
        set.Menus[m].Descriptions[10][8] = "D";
    }
    set.TempMenu.Items[1] = "moving";
    set.MenuCount = 8;
    set.CurrentMenu = 5;
    set.CurrentItem = 7;

    set.clear();

    EXPECT_EQ(set.MenuCount, 0);
    EXPECT_EQ(set.CurrentMenu, 1);
    EXPECT_EQ(set.CurrentItem, 1);
    for (int m = 1; m <= kMaxMenus; ++m)
        EXPECT_TRUE(allEmpty(set.Menus[m])) << "menu " << m;
    EXPECT_EQ(set.Menus[9].Title, "T");
    EXPECT_EQ(set.TempMenu.Items[1], "moving");
}

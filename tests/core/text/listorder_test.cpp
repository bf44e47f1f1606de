// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/text/listorder.h"
#include "core/screen/screenrule.h"

using namespace barwright;

namespace {

struct OrderCase {
    std::string a, b;
    int expected;  // sign of CompareListText(a, b)
};

int sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

TEST(ListOrder, ComparesFoldedThenRaw)
{
    const std::vector<OrderCase> cases = {
        {"abc", "abc", 0},
        {"", "", 0},
        {"", "a", -1},
        {"abc", "ABD", -1},       // case folded first
        {"ABC", "abd", -1},
        {"ABC", "abc", -1},       // equal when folded: raw bytes decide ('A' < 'a')
        {"abc", "ABC", 1},
        {"ab", "abc", -1},        // a prefix sorts first
        {"Z", "a", 1},            // not the raw ASCII order, where 'Z' < 'a'
        {"[", "a", -1},           // punctuation keeps its byte place against folded letters
        {"_x", "Ax", -1},         // '_' (0x5F) < 'a' (0x61) once 'A' is folded
        {"z", "\x80", -1},        // calculator symbols after ASCII
        {"\xA8", "\x80", 1},
        {std::string("a\0b", 3), std::string("a\0c", 3), -1},  // every byte counts
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sign(compareListText(c.a, c.b)), c.expected) << '"' << c.a << "\" vs \"" << c.b << '"';
        EXPECT_EQ(sign(compareListText(c.b, c.a)), -c.expected) << "reversed: " << c.a;
    }
}

TEST(ListOrder, SortsAListStablyTheSameEveryTime)
{
    std::vector<std::string> list = {"sin(", "Cos(", "cos(", "\xBD(", "abs(", "ABS(", "a"};
    std::sort(list.begin(), list.end(), listTextLess);
    const std::vector<std::string> expected = {"a", "ABS(", "abs(", "Cos(", "cos(", "sin(", "\xBD("};
    EXPECT_EQ(list, expected);
}

TEST(ScreenRule, MoreThan11500TwipsHighIsLarge)
{
    struct Case { int twips; bool large; };
    for (const Case c : {Case{0, false}, Case{11499, false}, Case{11500, false}, Case{11501, true}, Case{15360, true}})
        EXPECT_EQ(isLargeScreen(c.twips), c.large) << c.twips;
}

TEST(ScreenRule, StartupLeavesTheDescriptionsEntryOnlyToSmallScreensAndTheToolsEntryOnlyToLargeOnes)
{
    struct Case {
        int twips;
        bool descriptions;
        bool tools;
    };
    for (const Case c : {Case{11500, true, false}, Case{11501, false, true}, Case{0, true, false},
                         Case{15360, false, true}}) {
        const StartupEntries e = startupEntriesFor(c.twips);
        EXPECT_EQ(e.viewDescriptions, c.descriptions) << c.twips;
        EXPECT_EQ(e.toggleAllTools, c.tools) << c.twips;
    }
}

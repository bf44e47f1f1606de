// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/text/listorder.h"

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

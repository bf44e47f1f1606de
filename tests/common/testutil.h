// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the core tests.
#pragma once

#include <string>

#include "core/menuset/menuset.h"

namespace barwright::test {

// Texts in these tests are written in UTF-8 for reading ease; the program
// holds calculator bytes. This turns the two non-ASCII characters the
// generators add ("¨" and "»") into their bytes 0xA8 and 0xBB.
inline std::string bytes(const std::string& utf8)
{
    std::string out;
    for (std::size_t k = 0; k < utf8.size(); ++k) {
        if (utf8.compare(k, 2, "\xC2\xA8") == 0) {
            out += '\xA8';
            ++k;
        } else if (utf8.compare(k, 2, "\xC2\xBB") == 0) {
            out += '\xBB';
            ++k;
        } else {
            out += utf8[k];
        }
    }
    return out;
}

// The two-menu set used throughout: menu 1 "Alg" with item 1 "x+y"
// (descriptions "a+b", "sum") and item 2 "sq"; menu 2 "Trig" with items
// "sin" and "cos" (description 1 "cos(x)").
inline MenuSet workedExample()
{
    MenuSet set;
    set.menus[1].title = "Alg";
    set.menus[1].items[1] = "x+y";
    set.menus[1].descriptions[1][1] = "a+b";
    set.menus[1].descriptions[1][2] = "sum";
    set.menus[1].items[2] = "sq";
    set.menus[2].title = "Trig";
    set.menus[2].items[1] = "sin";
    set.menus[2].items[2] = "cos";
    set.menus[2].descriptions[2][1] = "cos(x)";
    set.menuCount = 2;
    return set;
}

// A set with every text of menus 1..n set to a distinct text of the given
// length made of bytes from `alphabet`, cycling.
inline MenuSet fullSet(int n, std::size_t titleLen, std::size_t itemLen, std::size_t descLen,
                       const std::string& alphabet)
{
    MenuSet set;
    std::size_t k = 0;
    auto text = [&](std::size_t len) {
        std::string s;
        for (std::size_t j = 0; j < len; ++j)
            s += alphabet[(k + j) % alphabet.size()];
        ++k;
        return s;
    };
    for (int m = 1; m <= n; ++m) {
        set.menus[m].title = text(titleLen);
        for (int i = 1; i <= kEditedItems; ++i) {
            set.menus[m].items[i] = text(itemLen);
            for (int d = 1; d <= kDescriptions; ++d)
                set.menus[m].descriptions[i][d] = text(descLen);
        }
    }
    set.menuCount = n;
    return set;
}

// The largest set the editor holds: eight menus, every text at its box's
// maximum length, made of the calculator's symbols (bytes 0x80..0xFF).
inline const MenuSet& largestSet()
{
    static const MenuSet set = [] {
        std::string high;
        for (int b = 0x80; b <= 0xFF; ++b)
            high += static_cast<char>(b);
        return fullSet(kMaxMenus, kTitleMaxLength, kItemMaxLength, kDescriptionMaxLength, high);
    }();
    return set;
}

}  // namespace barwright::test

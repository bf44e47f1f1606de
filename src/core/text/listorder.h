// SPDX-License-Identifier: GPL-3.0-or-later
// The one order of every sorted list of the program (the master item list,
// the palettes): texts compared byte by byte with the ASCII letters folded
// to lower case, so "abc" and "ABD" sort together; two texts that differ
// only in case are then ordered by their raw bytes, so the order is total
// and the same on every run. Calculator symbols (bytes 0x80-0xFF) sort by
// their byte value, after ASCII.
#pragma once

#include <string_view>

namespace barwright {

// Negative, zero or positive as `a` sorts before, with or after `b`; zero
// only when the bytes are equal.
int compareListText(std::string_view a, std::string_view b);

inline bool listTextLess(std::string_view a, std::string_view b)
{
    return compareListText(a, b) < 0;
}

}  // namespace barwright

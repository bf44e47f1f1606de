// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/listorder.h"

#include <algorithm>

namespace barwright {

namespace {

unsigned char folded(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return (b >= 'A' && b <= 'Z') ? static_cast<unsigned char>(b - 'A' + 'a') : b;
}

int compareBytes(std::string_view a, std::string_view b, bool fold)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = fold ? folded(a[i]) : static_cast<unsigned char>(a[i]);
        const unsigned char y = fold ? folded(b[i]) : static_cast<unsigned char>(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace

int compareListText(std::string_view a, std::string_view b)
{
    if (const int folded = compareBytes(a, b, true))
        return folded;
    return compareBytes(a, b, false);
}

}  // namespace barwright

// SPDX-License-Identifier: GPL-3.0-or-later
#include "linkscope/browserrules.h"

#include <algorithm>
#include <cctype>

namespace linkscope {

// Any value other than 2 or 3, including 0 or a stray number, acts as 1. Starting from 1,
// successive calls return Board1, Board2 and BoardToc, then Board1 again.
Link nextBoard(int& boardCycle)
{
    switch (boardCycle) {
    case 2:
        boardCycle = 3;
        return Link::Board2;
    case 3:
        boardCycle = 1;
        return Link::BoardToc;
    default:
        boardCycle = 2;
        return Link::Board1;
    }
}

// Values outside 2..4 act as 1, so the cycle runs Faq1, Faq2, Faq3, Faq4 and back to Faq1.
Link nextFaq(int& faqCycle)
{
    switch (faqCycle) {
    case 2:
        faqCycle = 3;
        return Link::Faq2;
    case 3:
        faqCycle = 4;
        return Link::Faq3;
    case 4:
        faqCycle = 1;
        return Link::Faq4;
    default:
        faqCycle = 2;
        return Link::Faq1;
    }
}

// The bottom of the address panel, 975 twips, is where the page view starts. At the design size of
// 6540 × 5130 this gives an address width of 5720, a view width of 6440 and a view height of 4055.
BrowserLayout layoutFor(int width, int height)
{
    const int bottomOfAddress = kAddressPanelTop + kAddressPanelHeight;
    return {
        std::max(0, width - 820),
        std::max(0, width - 100),
        std::max(0, height - bottomOfAddress - 100),
    };
}

// Lowercased byte by byte, so "HTTPS" matches. The comparison is exact, so a scheme given with its
// colon, or an empty one, is not followed.
bool followsScheme(const std::string& scheme)
{
    std::string lower = scheme;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr const char* kFollowed[] = {
        "http", "https",
        // the engine's own pages: blank page, error pages, the PDF viewer
        "about", "chrome", "chrome-error", "chrome-extension",
    };
    return std::any_of(std::begin(kFollowed), std::end(kFollowed),
                       [&](const char* followed) { return lower == followed; });
}

}  // namespace linkscope

// SPDX-License-Identifier: GPL-3.0-or-later
// The browser window's rules that need no window: the two link cycles, the
// layout in twips, and which addresses are followed.
#pragma once

#include <string>

#include "linkscope/endpoints.h"

namespace linkscope {

// The discussion board the command opens for `boardCycle` (1 to 3), which
// moves on to the next board, after the third back to the first.
Link nextBoard(int& boardCycle);

// The FAQ site the command opens for `faqCycle` (1 to 4), likewise.
Link nextFaq(int& faqCycle);

// Design sizes, in twips.
inline constexpr int kToolbarHeight = 540;
inline constexpr int kAddressPanelTop = 540;
inline constexpr int kAddressPanelHeight = 435;
inline constexpr int kAddressLabelLeft = 45;
inline constexpr int kAddressLabelTop = 100;
inline constexpr int kAddressLabelWidth = 675;
inline constexpr int kAddressLabelHeight = 255;
inline constexpr int kAddressBoxLeft = 720;
inline constexpr int kAddressBoxTop = 50;
inline constexpr int kAddressBoxHeight = 315;
inline constexpr int kBrowserLeft = 45;
inline constexpr int kBrowserTop = 975;
inline constexpr int kDesignClientWidth = 6540;
inline constexpr int kDesignClientHeight = 5130;

struct BrowserLayout {
    int addressWidth;   // the address box
    int browserWidth;   // the page view
    int browserHeight;
};

// The sizes for a client area of `width` × `height` twips: the address box
// keeps 100 twips from the right edge, the page view 100 twips from the
// right and the bottom. A window too small for that gives zero, never a
// negative size.
BrowserLayout layoutFor(int width, int height);

// Whether a navigation to an address of this scheme is followed: the web's
// two, and the engine's own internal pages. Anything else (files, mail,
// unknown schemes) is refused and handed to no other program.
bool followsScheme(const std::string& scheme);

}  // namespace linkscope

// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculator shows when the program of a kind has run: the
// toolbar across the top of its screen, one tab per menu, with the current
// menu's pull-down opened below its tab. Two steps: the menus as the
// program builds them, then their places in pixels on one calculator model.
#pragma once

#include <string>
#include <vector>

#include "core/menuset/menuset.h"
#include "core/program/generators.h"
#include "core/preview/calcfont.h"

namespace barwright {

// A menu as the calculator holds it after the program ran: the name, and
// the items it lists, in order, each as cut by the program. `item` is the
// item's number in the set.
struct CalcMenuItem {
    int item = 0;
    std::string text;
    bool operator==(const CalcMenuItem&) const = default;
};

struct CalcMenu {
    int menu = 0;  // number in the set, 1..8
    std::string title;
    std::vector<CalcMenuItem> items;
    bool operator==(const CalcMenu&) const = default;
};

// Menus 1..MenuCount as the program of `kind` builds them: empty items are
// left out, so the items that follow close up.
std::vector<CalcMenu> buildCalcMenus(const MenuSet& set, ToolbarKind kind);

enum class CalcModel { Ti89, Ti92Plus };

// The screen of a model, in its own pixels.
struct CalcScreen {
    int width;
    int height;
    int toolbarHeight;  // the bar's bottom line is its last row
    int statusTop;      // the status line's top rule
    CalcFontSize nameFont;  // of the menu names in the tabs
    int nameMaxWidth;       // a longer name is cut
};
CalcScreen calcScreenOf(CalcModel model);

struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
    int right() const { return x + w; }   // one past the last column
    int bottom() const { return y + h; }  // one past the last row
    bool operator==(const PixelBox&) const = default;
};

// A text in calculator bytes, its cell's top left corner at (x, y).
struct TextRun {
    std::string text;
    CalcFontSize font = CalcFontSize::Medium;
    int x = 0, y = 0;
};

struct PreviewTab {
    int menu = 0;
    PixelBox box;   // last column is the rule to the next tab
    TextRun key;    // "F1", followed by a down triangle when the menu has items
    TextRun name;   // as far as it fits
    bool open = false;
};

struct PreviewRow {
    int item = 0;   // the item's number in the set
    PixelBox box;
    TextRun label;  // "1:" .. "9:", "A:" ..; an arrow for the colon where more rows are hidden
    TextRun text;   // as far as it fits
    bool highlighted = false;
};

struct ToolbarPreview {
    CalcScreen screen{};
    std::vector<PreviewTab> tabs;   // the tabs on screen, left to right
    int hiddenLeft = 0;             // tabs scrolled off to the left
    int hiddenRight = 0;            // tabs that did not fit to the right
    TextRun moreLeft, moreRight;    // marks drawn when tabs are hidden
    bool pullDownOpen = false;
    PixelBox pullDown;
    std::vector<PreviewRow> rows;   // the rows on screen
    int hiddenAbove = 0, hiddenBelow = 0;
    std::vector<TextRun> status;    // the status line's words
};

// Places the menus on a model's screen. The tab of `currentMenu` is opened
// (when it has items) and scrolled into view; the row of `currentItem` is
// highlighted, or the first row when that item is not listed.
ToolbarPreview layoutToolbarPreview(const std::vector<CalcMenu>& menus, CalcModel model,
                                    int currentMenu, int currentItem);

}  // namespace barwright

// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's two steps: the menus a program builds from the set, and
// their tabs and rows on the calculator's screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/testutil.h"
#include "core/preview/toolbarlayout.h"

using namespace barwright;

namespace {

// Every toolbar kind and both calculator models, so the layout checks below run across every
// combination of the two.
const ToolbarKind kKinds[] = {ToolbarKind::Zentab, ToolbarKind::Standard, ToolbarKind::Eqw};
const CalcModel kModels[] = {CalcModel::Ti89, CalcModel::Ti92Plus};

// Short names for failure messages; any kind other than Zentab and Standard prints as eqw.
const char* kindName(ToolbarKind kind)
{
    return kind == ToolbarKind::Zentab ? "zentab" : kind == ToolbarKind::Standard ? "std" : "eqw";
}

// Any model other than the TI-89 prints as TI-92 Plus.
const char* modelName(CalcModel model)
{
    return model == CalcModel::Ti89 ? "TI-89" : "TI-92 Plus";
}

// Reads the menus back out of a standard or EQW program: every Title"…"
// opens a menu, every Item"…" adds to it. Texts here hold no double quote.
std::vector<std::pair<std::string, std::vector<std::string>>> menusInProgram(const std::string& program)
{
    // Each entry pairs a menu title with the item texts that follow it, up to the next Title.
    std::vector<std::pair<std::string, std::vector<std::string>>> menus;
    // Given the position of an opening quote, returns the text up to the next quote: for
    // :Title"Alg": it returns Alg. In EQW programs the label after an item's closing quote, such
    // as ,a1, is not read, so both kinds yield plain texts.
    auto quoted = [&](std::size_t open) {
        const std::size_t close = program.find('"', open + 1);
        return program.substr(open + 1, close - open - 1);
    };
    // Every position is tried; the quote check requires the keyword to be followed directly by its
    // text. std::string::compare returns nonzero rather than throwing when fewer characters remain
    // than the keyword's length.
    for (std::size_t k = 0; k < program.size(); ++k) {
        if (program.compare(k, 6, ":Title") == 0 && program[k + 6] == '"')
            menus.push_back({quoted(k + 6), {}});
        else if (program.compare(k, 5, ":Item") == 0 && program[k + 5] == '"')
            menus.back().second.push_back(quoted(k + 5));
    }
    return menus;
}

// Sets that differ in the ways the programs treat differently.
std::vector<std::pair<const char*, MenuSet>> sampleSets()
{
    // Each set carries a name that failure messages and SCOPED_TRACE print.
    std::vector<std::pair<const char*, MenuSet>> sets;
    sets.push_back({"empty", MenuSet{}});
    sets.push_back({"worked example", test::workedExample()});
    // Starts from the worked example: clearing item 2 of menu 1 leaves a gap before item 3, item
    // 10 is set far past the gap, and menu 2 loses all its items.
    MenuSet gaps = test::workedExample();
    gaps.menus[1].items[2].clear();
    gaps.menus[1].items[3] = "after a gap";
    gaps.menus[1].items[10] = "tenth";
    gaps.menus[2].items = {};
    sets.push_back({"gaps and a menu without items", gaps});
    MenuSet longTexts = test::fullSet(8, 25, 35, 5, "abcdefghijklmnopqrstuvwxyz0123456789");
    sets.push_back({"eight full menus", longTexts});
    // Menu 1 loses its name, and menu 3 gets a title and an item though it lies past the worked
    // example's menu count, so both the program and the built menus must leave it out.
    MenuSet unnamed = test::workedExample();
    unnamed.menus[1].title.clear();
    unnamed.menus[3].title = "beyond the count";
    unnamed.menus[3].items[1] = "never read";
    sets.push_back({"unnamed menu, texts past the count", unnamed});
    return sets;
}

}  // namespace

// The menus built for the standard and EQW kinds are exactly those the
// generated program declares.
TEST(BuildCalcMenus, AgreeWithTheGeneratedProgram)
{
    // Zentab is left out here because its program holds a matrix rather than Title and Item
    // commands, which menusInProgram cannot read.
    for (const auto& [what, set] : sampleSets())
        for (ToolbarKind kind : {ToolbarKind::Standard, ToolbarKind::Eqw}) {
            const auto declared = menusInProgram(buildProgram(set, kind));
            const auto built = buildCalcMenus(set, kind);
            // Equal counts show that menus with empty titles or no items are kept on both sides,
            // and menus past the count are left out of both.
            ASSERT_EQ(built.size(), declared.size()) << what << " " << kindName(kind);
            for (std::size_t m = 0; m < built.size(); ++m) {
                // Menus are numbered from 1 in the order they are built.
                EXPECT_EQ(built[m].menu, static_cast<int>(m + 1));
                EXPECT_EQ(built[m].title, declared[m].first) << what << " " << kindName(kind);
                // Only texts are compared: the program keeps no item numbers, so a gap shows as
                // nothing more than a missing text.
                std::vector<std::string> texts;
                for (const CalcMenuItem& item : built[m].items)
                    texts.push_back(item.text);
                EXPECT_EQ(texts, declared[m].second) << what << " " << kindName(kind) << " menu " << m + 1;
            }
        }
}

// Menu 1 holds a 20-character item and a gap at item 2, menu 2 has an empty title and no items,
// and menu 3 holds only item 10.
TEST(BuildCalcMenus, CutsGapsAndEmptyMenusByKind)
{
    const std::string twenty = "abcdefghijklmnopqrst";
    MenuSet set;
    set.menus[1].title = "One";
    set.menus[1].items[1] = twenty;
    set.menus[1].items[3] = "third";
    set.menus[2].title = "";
    set.menus[3].title = "Three";
    set.menus[3].items[10] = "ten";
    set.menuCount = 3;

    // Expected menus per kind, each written as number, title and items, each item as its editor
    // number and text. Every kind keeps the empty menu and each item's own number across gaps;
    // only Standard and EQW cut the 20-character text to its first 18, as their programs do.
    const struct {
        ToolbarKind kind;
        std::vector<CalcMenu> menus;
    } cases[] = {
        {ToolbarKind::Zentab,
         {{1, "One", {{1, twenty}, {3, "third"}}}, {2, "", {}}, {3, "Three", {{10, "ten"}}}}},
        {ToolbarKind::Standard,
         {{1, "One", {{1, twenty.substr(0, 18)}, {3, "third"}}}, {2, "", {}}, {3, "Three", {{10, "ten"}}}}},
        {ToolbarKind::Eqw,
         {{1, "One", {{1, twenty.substr(0, 18)}, {3, "third"}}}, {2, "", {}}, {3, "Three", {{10, "ten"}}}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(buildCalcMenus(set, c.kind), c.menus) << kindName(c.kind);
}

namespace {

// Makes count menus titled M1, M2 and so on, each holding item1 to itemN with no gaps, and sets
// the menu count to match; items of 0 gives named menus with no items.
MenuSet shortMenus(int count, int items)
{
    MenuSet set;
    for (int m = 1; m <= count; ++m) {
        set.menus[m].title = "M" + std::to_string(m);
        for (int i = 1; i <= items; ++i)
            set.menus[m].items[i] = "item" + std::to_string(i);
    }
    set.menuCount = count;
    return set;
}

// Row labels from top to bottom, such as 1: or an 8 followed by a down arrow.
std::vector<std::string> labels(const ToolbarPreview& p)
{
    std::vector<std::string> out;
    for (const PreviewRow& row : p.rows)
        out.push_back(row.label.text);
    return out;
}

}  // namespace

// Rows are numbered by their place in the menu, 1 to 9, then letters; an
// arrow takes the colon's place where rows are hidden above or below.
TEST(LayoutToolbarPreview, NumbersRowsAndMarksHiddenOnes)
{
    // Hidden-row marks as the expected labels use them: up takes the colon's place on the top row
    // when rows are hidden above, down on the bottom row when rows are hidden below.
    const std::string up = "\x17", down = "\x18";
    // Each case opens menu 2 of three menus with the given item count. The TI-92 Plus shows ten
    // rows and the TI-89 eight; once the current item lies past the first eight, the view ends on
    // it: with ten items and item 9 current, the first row shown is 9 - 8 + 1 = 2, so rows 2 to 9
    // show with an arrow at each end. highlightedRow counts shown rows from 0.
    const struct {
        const char* what;
        CalcModel model;
        int items;
        int currentItem;
        std::vector<std::string> labels;
        int highlightedRow;
    } cases[] = {
        {"ten rows fit the large screen", CalcModel::Ti92Plus, 10, 1,
         {"1:", "2:", "3:", "4:", "5:", "6:", "7:", "8:", "9:", "A:"}, 0},
        {"eight rows show on the small screen", CalcModel::Ti89, 10, 1,
         {"1:", "2:", "3:", "4:", "5:", "6:", "7:", "8" + down}, 0},
        {"the current item scrolls into view", CalcModel::Ti89, 10, 10,
         {"3" + up, "4:", "5:", "6:", "7:", "8:", "9:", "A:"}, 7},
        {"one row above is hidden", CalcModel::Ti89, 10, 9,
         {"2" + up, "3:", "4:", "5:", "6:", "7:", "8:", "9" + down}, 7},
        {"eight rows fit exactly", CalcModel::Ti89, 8, 8,
         {"1:", "2:", "3:", "4:", "5:", "6:", "7:", "8:"}, 7},
        {"a single row", CalcModel::Ti89, 1, 1, {"1:"}, 0},
    };
    for (const auto& c : cases) {
        const ToolbarPreview p =
            layoutToolbarPreview(buildCalcMenus(shortMenus(3, c.items), ToolbarKind::Standard), c.model, 2, c.currentItem);
        EXPECT_EQ(labels(p), c.labels) << c.what;
        // highlighted keeps the last lit row found, and count catches any second one.
        int highlighted = -1, count = 0;
        for (std::size_t r = 0; r < p.rows.size(); ++r)
            if (p.rows[r].highlighted) {
                highlighted = static_cast<int>(r);
                ++count;
            }
        EXPECT_EQ(count, 1) << c.what;
        EXPECT_EQ(highlighted, c.highlightedRow) << c.what;
    }
}

// After a gap the items close up and are numbered by place; the editor's
// current item stays highlighted under its new number.
TEST(LayoutToolbarPreview, GapsCloseUpAndTheCurrentItemKeepsItsRow)
{
    // One menu with items only at 2, 5 and 6, so the pull-down shows three rows labelled 1: to 3:
    // while each row's item field keeps the editor's number.
    MenuSet set = shortMenus(1, 0);
    set.menus[1].items[2] = "two";
    set.menus[1].items[5] = "five";
    set.menus[1].items[6] = "six";
    // Current items 1, 3 and 10 have no row, so the highlight falls on item 2, the first row;
    // items 2, 5 and 6 light their own rows.
    const struct {
        int currentItem;
        int highlightedItem;  // an item with no row leaves the first row highlighted
    } cases[] = {{2, 2}, {5, 5}, {6, 6}, {1, 2}, {3, 2}, {10, 2}};
    for (const auto& c : cases) {
        const ToolbarPreview p =
            layoutToolbarPreview(buildCalcMenus(set, ToolbarKind::Eqw), CalcModel::Ti89, 1, c.currentItem);
        ASSERT_EQ(p.rows.size(), 3u);
        EXPECT_EQ(labels(p), (std::vector<std::string>{"1:", "2:", "3:"}));
        // Item 5 moves up to the second row, placed by position rather than by its number.
        EXPECT_EQ(p.rows[1].text.text, "five");
        for (const PreviewRow& row : p.rows)
            EXPECT_EQ(row.highlighted, row.item == c.highlightedItem) << "current item " << c.currentItem;
    }
}

TEST(LayoutToolbarPreview, WhatOpens)
{
    // Menu 2 is emptied, so of the three menus only 1 and 3 have pull-downs; current menu 4 lies
    // past the count of 3.
    MenuSet set = shortMenus(3, 2);
    set.menus[2].items = {};
    const struct {
        const char* what;
        int currentMenu;
        bool open;
    } cases[] = {
        {"a menu with items", 1, true},
        {"a menu without items has nothing to open", 2, false},
        {"the first free menu is not on the calculator", 4, false},
    };
    for (CalcModel model : kModels)
        for (const auto& c : cases) {
            const ToolbarPreview p =
                layoutToolbarPreview(buildCalcMenus(set, ToolbarKind::Standard), model, c.currentMenu, 1);
            // The pull-down is open exactly when rows are present, and only the current menu's tab
            // is marked open.
            EXPECT_EQ(p.pullDownOpen, c.open) << c.what;
            EXPECT_EQ(p.rows.empty(), !c.open) << c.what;
            for (const PreviewTab& tab : p.tabs)
                EXPECT_EQ(tab.open, c.open && tab.menu == c.currentMenu) << c.what;
            // A tab with a pull-down says so with a triangle after its key.
            ASSERT_EQ(p.tabs.size(), 3u);
            // Only the keys of menus that have items carry the trailing byte, whichever menu is
            // current.
            EXPECT_EQ(p.tabs[0].key.text, "F1\x14");
            EXPECT_EQ(p.tabs[1].key.text, "F2");
            EXPECT_EQ(p.tabs[2].key.text, "F3\x14");
        }
}

// Names and rows are cut at the last whole glyph that fits; nothing is cut
// that fits whole.
TEST(LayoutToolbarPreview, NamesAndRowsCutWhereTheyStopFitting)
{
    // 35 characters, past the 18 at which Standard and EQW cut, so only the Zentab kind brings the
    // text whole to the layout, which must then cut it itself.
    const std::string zentabItem(35, 'W');
    for (CalcModel model : kModels)
        for (std::size_t titleLength : {1u, 5u, 9u, 25u}) {
            MenuSet set = shortMenus(1, 1);
            set.menus[1].title = std::string(titleLength, 'o');
            set.menus[1].items[1] = zentabItem;
            const ToolbarPreview p = layoutToolbarPreview(buildCalcMenus(set, ToolbarKind::Zentab), model, 1, 1);
            const CalcScreen screen = calcScreenOf(model);
            ASSERT_EQ(p.tabs.size(), 1u);
            const TextRun& name = p.tabs[0].name;
            // The shown name is a prefix of the title and fits the name width; when it is cut, one
            // more glyph would overflow, so the cut falls after the last glyph that fits.
            EXPECT_EQ(set.menus[1].title.compare(0, name.text.size(), name.text), 0);
            EXPECT_LE(calcTextWidth(name.text, name.font), screen.nameMaxWidth);
            if (name.text.size() < titleLength) {
                EXPECT_GT(calcTextWidth(name.text + "o", name.font), screen.nameMaxWidth);
            }
            // The whole item fits the large screen, not the small one.
            ASSERT_EQ(p.rows.size(), 1u);
            const TextRun& row = p.rows[0].text;
            // The row keeps the full length on the TI-92 Plus and a shorter one on the TI-89.
            EXPECT_EQ(row.text.size() == zentabItem.size(), model == CalcModel::Ti92Plus) << modelName(model);
            const int textEnd = p.pullDown.right() - 2;  // a blank column and the frame follow
            // The row text ends at or before textEnd, and when cut, one more W would pass it.
            EXPECT_LE(row.x + calcTextWidth(row.text, row.font), textEnd);
            if (row.text.size() < zentabItem.size()) {
                EXPECT_GT(row.x + calcTextWidth(row.text + "W", row.font), textEnd);
            }
        }
}

// Whatever the set, the picture holds together: tabs in order, side by
// side, on screen, the current tab among them; the pull-down under its tab,
// between the bar and the status line, its rows inside it and every text
// inside its box.
TEST(LayoutToolbarPreview, HoldsTogetherForEverySetKindModelAndPosition)
{
    // Crosses every sample set, kind and model with every menu as current, including menus past
    // the built count, and every third item from 1 up to kEditedItems.
    for (const auto& [what, set] : sampleSets())
        for (ToolbarKind kind : kKinds)
            for (CalcModel model : kModels)
                for (int currentMenu = 1; currentMenu <= kMaxMenus; ++currentMenu)
                    for (int currentItem = 1; currentItem <= kEditedItems; currentItem += 3) {
                        const auto menus = buildCalcMenus(set, kind);
                        const ToolbarPreview p = layoutToolbarPreview(menus, model, currentMenu, currentItem);
                        const CalcScreen s = calcScreenOf(model);
                        SCOPED_TRACE(std::string(what) + " " + kindName(kind) + " " + modelName(model) +
                                     " menu " + std::to_string(currentMenu) + " item " + std::to_string(currentItem));
                        // Every built menu is either shown as a tab or counted as hidden on one
                        // side.
                        ASSERT_EQ(p.hiddenLeft + static_cast<int>(p.tabs.size()) + p.hiddenRight,
                                  static_cast<int>(menus.size()));
                        // Any set with menus shows at least one tab.
                        EXPECT_TRUE(menus.empty() || !p.tabs.empty());
                        // x is the least left edge the next tab may have: column 1 when menus are
                        // hidden to the left, else 0. It then moves to each tab's right edge, so a
                        // tab may start on its neighbour's right edge.
                        int x = p.hiddenLeft > 0 ? 1 : 0;
                        // A current menu past the built ones has no tab to find and counts as
                        // shown from the start.
                        bool currentShown = currentMenu > static_cast<int>(menus.size());
                        for (std::size_t k = 0; k < p.tabs.size(); ++k) {
                            const PreviewTab& tab = p.tabs[k];
                            // Tabs are consecutive menus, starting right after those hidden to the
                            // left.
                            EXPECT_EQ(tab.menu, p.hiddenLeft + static_cast<int>(k) + 1);
                            EXPECT_GE(tab.box.x, x);
                            EXPECT_LE(tab.box.right(), s.width);
                            // Every tab's bottom edge lies on the row just above toolbarHeight.
                            EXPECT_EQ(tab.box.bottom(), s.toolbarHeight - 1);
                            // Key and name texts keep one column clear of each side of the frame
                            // and end on or above the tab's bottom edge.
                            for (const TextRun* t : {&tab.key, &tab.name}) {
                                EXPECT_GE(t->x, tab.box.x + 1);
                                EXPECT_LE(t->x + calcTextWidth(t->text, t->font), tab.box.right() - 1);
                                EXPECT_LE(t->y + calcFontHeight(t->font), tab.box.bottom());
                            }
                            x = tab.box.right();
                            currentShown = currentShown || tab.menu == currentMenu;
                        }
                        EXPECT_TRUE(currentShown);
                        if (p.hiddenRight > 0) {
                            // The right-hand mark starts at or after the last tab's right edge.
                            EXPECT_LE(x, p.moreRight.x);
                        }
                        if (!p.pullDownOpen)
                            continue;
                        const PixelBox& box = p.pullDown;
                        EXPECT_GE(box.x, 0);
                        EXPECT_LE(box.right(), s.width);
                        // The pull-down's top frame lies on the same row as the tabs' bottom
                        // edges, and the box ends no lower than the status line's top.
                        EXPECT_EQ(box.y, s.toolbarHeight - 1);
                        EXPECT_LE(box.bottom(), s.statusTop);
                        const CalcMenu& menu = menus[static_cast<std::size_t>(currentMenu - 1)];
                        // Shown rows plus those hidden above and below account for every item of
                        // the current menu.
                        EXPECT_EQ(p.hiddenAbove + static_cast<int>(p.rows.size()) + p.hiddenBelow,
                                  static_cast<int>(menu.items.size()));
                        // Rows start one row below the pull-down's top frame and stack, each
                        // beginning on the previous row's bottom edge; the last must end one row
                        // above the frame's bottom.
                        int y = box.y + 1;
                        for (const PreviewRow& row : p.rows) {
                            EXPECT_EQ(row.box.y, y);
                            EXPECT_GE(row.box.x, box.x + 1);
                            EXPECT_LE(row.box.right(), box.right() - 1);
                            for (const TextRun* t : {&row.label, &row.text}) {
                                EXPECT_GE(t->x, row.box.x);
                                EXPECT_LE(t->x + calcTextWidth(t->text, t->font), row.box.right() - 1);
                                EXPECT_LE(t->y + calcFontHeight(t->font), row.box.bottom());
                            }
                            y = row.box.bottom();
                        }
                        EXPECT_EQ(y, box.bottom() - 1);
                    }
}

// Eight menus with long names do not fit the small screen: the bar shows a
// run of whole tabs that holds the current one, with a mark on each side
// where tabs are hidden.
TEST(LayoutToolbarPreview, TooManyTabsScrollToTheCurrentOne)
{
    // Eight menus built by test::fullSet, with names too long for every tab to fit the TI-89 bar.
    const MenuSet set = test::fullSet(8, 25, 10, 0, "abcdefghij");
    const auto menus = buildCalcMenus(set, ToolbarKind::Standard);
    // hiddenLeft for the previous current menu; it may stay the same or grow, but never shrink, as
    // the current menu moves right.
    int previousFirst = 0;
    for (int current = 1; current <= 8; ++current) {
        const ToolbarPreview p = layoutToolbarPreview(menus, CalcModel::Ti89, current, 1);
        ASSERT_FALSE(p.tabs.empty());
        EXPECT_LT(p.tabs.size(), 8u);
        EXPECT_GE(p.hiddenLeft, previousFirst) << "the bar scrolls one way only as the current menu advances";
        previousFirst = p.hiddenLeft;
        // Scrolling starts only once the current menu passes the tabs visible with menu 1 current:
        // if five show then, menus 1 to 5 keep hiddenLeft at 0 and menu 6 makes it positive.
        EXPECT_EQ(p.hiddenLeft > 0, current > static_cast<int>(layoutToolbarPreview(menus, CalcModel::Ti89, 1, 1).tabs.size()));
        // Each side mark carries its text only while menus are hidden on that side; otherwise it
        // is empty.
        EXPECT_EQ(p.moreLeft.text, p.hiddenLeft > 0 ? "\x11" : "");
        EXPECT_EQ(p.moreRight.text, p.hiddenRight > 0 ? "\x12" : "");
        EXPECT_GE(p.tabs.front().menu, 1);
        // The shown run of tabs must contain the current menu.
        EXPECT_TRUE(p.tabs.front().menu <= current && current <= p.tabs.back().menu);
    }
    // With the last menu current the bar reaches the end, so nothing is hidden to the right.
    EXPECT_EQ(layoutToolbarPreview(menus, CalcModel::Ti89, 8, 1).hiddenRight, 0);

    // Short names all fit, on both screens.
    for (CalcModel model : kModels) {
        // Eight short names such as M1 fit on both models, so nothing scrolls even with menu 8
        // current.
        const ToolbarPreview p =
            layoutToolbarPreview(buildCalcMenus(shortMenus(8, 1), ToolbarKind::Standard), model, 8, 1);
        EXPECT_EQ(p.tabs.size(), 8u) << modelName(model);
        EXPECT_EQ(p.hiddenLeft + p.hiddenRight, 0);
    }
}

// A pull-down that would run off the right edge moves left to stay whole.
TEST(LayoutToolbarPreview, PullDownStaysOnScreen)
{
    // Menu 8's item is 18 characters, the most the Standard kind keeps, so a pull-down placed at
    // the last tab would run past the screen's right edge.
    MenuSet set = shortMenus(8, 1);
    set.menus[8].items[1] = "a long item text!!";
    for (CalcModel model : kModels) {
        const ToolbarPreview p = layoutToolbarPreview(buildCalcMenus(set, ToolbarKind::Standard), model, 8, 1);
        ASSERT_TRUE(p.pullDownOpen);
        EXPECT_EQ(p.rows[0].text.text, "a long item text!!");
        // The box starts left of its tab and ends exactly at the screen's right edge, so it moves
        // only as far as it must.
        EXPECT_LT(p.pullDown.x, p.tabs.back().box.x) << modelName(model);
        EXPECT_EQ(p.pullDown.right(), calcScreenOf(model).width) << modelName(model);
    }
}

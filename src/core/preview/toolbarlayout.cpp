// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/preview/toolbarlayout.h"

#include <algorithm>

namespace barwright {

namespace {

// The standard and EQW programs cut every item to this many characters.
constexpr std::size_t kProgramItemLength = 18;

constexpr int kRowPitch = 9;        // a pull-down row: 8-pixel cell plus one blank row
constexpr int kLabelWidth = 12;     // "1:" in the medium font
constexpr int kTabPadding = 2;      // blank columns left of a tab's text
constexpr int kScrollMarkWidth = 5; // room kept for a hidden-tabs mark

constexpr char kTabMenuMark = '\x14';   // down triangle
constexpr char kMoreLeft = '\x11';      // left triangle
constexpr char kMoreRight = '\x12';     // right triangle
constexpr char kRowsAbove = '\x17';     // up arrow
constexpr char kRowsBelow = '\x18';     // down arrow

char rowNumber(int position)
{
    return position <= 9 ? static_cast<char>('0' + position) : static_cast<char>('A' + position - 10);
}

}  // namespace

std::vector<CalcMenu> buildCalcMenus(const MenuSet& set, ToolbarKind kind)
{
    // The item slots each program reads, and whether it cuts them.
    int lastItem = kEditedItems;
    bool cut = true;
    switch (kind) {
    case ToolbarKind::Zentab:
        lastItem = kEditedItems + 1;  // eleven item rows
        cut = false;
        break;
    case ToolbarKind::Standard:
        break;
    case ToolbarKind::Eqw:
        lastItem = kItemSlots;
        break;
    }

    std::vector<CalcMenu> menus;
    const int count = std::clamp<int>(set.menuCount, 0, kMaxMenus);
    menus.reserve(static_cast<std::size_t>(count));
    for (int m = 1; m <= count; ++m) {
        const ToolbarMenu& source = set.menus[static_cast<std::size_t>(m)];
        CalcMenu menu;
        menu.menu = m;
        menu.title = source.title;
        for (int i = 1; i <= lastItem; ++i) {
            const std::string& text = source.items[static_cast<std::size_t>(i)];
            if (text.empty())
                continue;
            menu.items.push_back({i, cut ? text.substr(0, kProgramItemLength) : text});
        }
        menus.push_back(std::move(menu));
    }
    return menus;
}

CalcScreen calcScreenOf(CalcModel model)
{
    if (model == CalcModel::Ti89)
        return {160, 100, 16, 93, CalcFontSize::Small, 36};
    return {240, 128, 18, 120, CalcFontSize::Medium, 54};
}

ToolbarPreview layoutToolbarPreview(const std::vector<CalcMenu>& menus, CalcModel model,
                                    int currentMenu, int currentItem)
{
    ToolbarPreview out;
    const CalcScreen screen = calcScreenOf(model);
    out.screen = screen;
    const int nameY = 1 + calcFontHeight(CalcFontSize::Small) + 1;

    // Every tab as if the bar were endless.
    std::vector<PreviewTab> all;
    all.reserve(menus.size());
    int current = -1;
    for (std::size_t k = 0; k < menus.size(); ++k) {
        const CalcMenu& menu = menus[k];
        PreviewTab tab;
        tab.menu = menu.menu;
        tab.key.font = CalcFontSize::Small;
        tab.key.text = {'F', static_cast<char>('0' + k + 1)};
        if (!menu.items.empty())
            tab.key.text += kTabMenuMark;
        tab.name.font = screen.nameFont;
        tab.name.text = menu.title.substr(0, calcTextFit(menu.title, screen.nameFont, screen.nameMaxWidth));
        const int content = std::max(calcTextWidth(tab.key.text, tab.key.font),
                                     calcTextWidth(tab.name.text, tab.name.font));
        tab.box = {0, 0, kTabPadding + content + 2, screen.toolbarHeight - 1};
        if (menu.menu == currentMenu)
            current = static_cast<int>(k);
        all.push_back(std::move(tab));
    }

    // The bar shows a run of whole tabs. It starts at the first tab and
    // scrolls right, a tab at a time, until the current tab is in the run.
    const int count = static_cast<int>(all.size());
    auto runFrom = [&](int first) {
        int x = first > 0 ? kScrollMarkWidth : 0;
        int last = first;
        while (last < count && x + all[static_cast<std::size_t>(last)].box.w <= screen.width) {
            x += all[static_cast<std::size_t>(last)].box.w;
            ++last;
        }
        // Tabs left over need room for their mark.
        while (last < count && last > first && x + kScrollMarkWidth > screen.width) {
            --last;
            x -= all[static_cast<std::size_t>(last)].box.w;
        }
        return last;  // one past the last tab shown
    };
    int first = 0;
    int end = runFrom(0);
    while (current >= end && first < current) {
        ++first;
        end = runFrom(first);
    }
    out.hiddenLeft = first;
    out.hiddenRight = count - end;
    int x = first > 0 ? kScrollMarkWidth : 0;
    for (int k = first; k < end; ++k) {
        PreviewTab tab = all[static_cast<std::size_t>(k)];
        tab.box.x = x;
        tab.key.x = tab.name.x = x + kTabPadding;
        tab.key.y = 1;
        tab.name.y = nameY;
        tab.open = k == current && !menus[static_cast<std::size_t>(k)].items.empty();
        x += tab.box.w;
        out.tabs.push_back(std::move(tab));
    }
    const int markY = 1 + (screen.toolbarHeight - 1 - calcFontHeight(CalcFontSize::Small)) / 2;
    if (out.hiddenLeft > 0)
        out.moreLeft = {std::string(1, kMoreLeft), CalcFontSize::Small, 1, markY};
    if (out.hiddenRight > 0)
        out.moreRight = {std::string(1, kMoreRight), CalcFontSize::Small,
                         screen.width - kScrollMarkWidth + 1, markY};

    // The status line.
    const int statusY = screen.statusTop + 1;
    out.status = {{"MAIN", CalcFontSize::Small, 1, statusY},
                  {"RAD AUTO", CalcFontSize::Small, screen.width / 2 - 16, statusY},
                  {"FUNC", CalcFontSize::Small, screen.width - 40, statusY}};

    // The pull-down of the current menu.
    if (current < first || current >= end || menus[static_cast<std::size_t>(current)].items.empty())
        return out;
    const CalcMenu& menu = menus[static_cast<std::size_t>(current)];
    const PreviewTab& tab = out.tabs[static_cast<std::size_t>(current - first)];
    const int total = static_cast<int>(menu.items.size());
    const int top = screen.toolbarHeight - 1;  // shares the bar's bottom line
    const int visible = std::min(total, (screen.statusTop - top - 2) / kRowPitch);
    // Frame (1) and blank (1) left, label, text, blank (1) and frame (1) right.
    const int textMax = screen.width - kLabelWidth - 4;
    int textWidth = 0;
    for (const CalcMenuItem& item : menu.items)
        textWidth = std::max(textWidth, calcTextWidth(item.text, CalcFontSize::Medium));
    textWidth = std::min(textWidth, textMax);
    const int width = std::max(tab.box.w, kLabelWidth + textWidth + 4);
    out.pullDownOpen = true;
    out.pullDown = {std::max(0, std::min(tab.box.x, screen.width - width)), top, width,
                    visible * kRowPitch + 2};

    int highlight = 0;
    for (int k = 0; k < total; ++k)
        if (menu.items[static_cast<std::size_t>(k)].item == currentItem)
            highlight = k;
    const int firstRow = std::max(0, highlight - visible + 1);
    out.hiddenAbove = firstRow;
    out.hiddenBelow = total - firstRow - visible;
    for (int r = 0; r < visible; ++r) {
        const int k = firstRow + r;
        const CalcMenuItem& item = menu.items[static_cast<std::size_t>(k)];
        PreviewRow row;
        row.item = item.item;
        row.box = {out.pullDown.x + 1, top + 1 + r * kRowPitch, width - 2, kRowPitch};
        char mark = ':';
        if (r == 0 && out.hiddenAbove > 0)
            mark = kRowsAbove;
        else if (r == visible - 1 && out.hiddenBelow > 0)
            mark = kRowsBelow;
        row.label = {{rowNumber(k + 1), mark}, CalcFontSize::Medium, row.box.x + 1, row.box.y + 1};
        row.text = {item.text.substr(0, calcTextFit(item.text, CalcFontSize::Medium, textMax)),
                    CalcFontSize::Medium, row.label.x + kLabelWidth, row.box.y + 1};
        row.highlighted = k == highlight;
        out.rows.push_back(std::move(row));
    }
    return out;
}

}  // namespace barwright

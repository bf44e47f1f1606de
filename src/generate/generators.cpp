#include "generate/generators.h"

#include <string_view>

namespace barwright {
namespace {

constexpr char kQuote = '"';
constexpr char kSeparator = '\xA8';  // between an item and each description
constexpr char kStore = '\xBB';      // the calculator's store arrow in TI-Link text
constexpr std::size_t kShortItem = 18;  // items are cut to this in the std and EQW kinds

void appendQuoted(std::string& out, std::string_view text)
{
    out += kQuote;
    out += text;
    out += kQuote;
}

std::string_view shortItem(const std::string& item)
{
    return std::string_view(item).substr(0, kShortItem);
}

std::string label(int menu, int item)
{
    std::string s(1, static_cast<char>('a' + menu - 1));
    s += std::to_string(item);
    return s;
}

std::size_t menuBytes(const MenuSet& set)
{
    std::size_t n = 0;
    for (int m = 1; m <= set.MenuCount; ++m) {
        const ToolbarMenu& menu = set.Menus[m];
        n += menu.Title.size() + 16;
        for (int i = 1; i <= kItemSlots; ++i) {
            n += menu.Items[i].size() + 24;
            if (i <= kEditedItems)
                for (int d = 1; d <= kDescriptions; ++d)
                    n += menu.Descriptions[i][d].size() + 1;
        }
    }
    return n;
}

}  // namespace

std::string GenerateZentabMatrix(const MenuSet& set)
{
    const int n = set.MenuCount;
    std::string out;
    out.reserve(menuBytes(set) + 128);
    out += ":():Prgm:[[";
    for (int m = 1; m <= n; ++m) {
        if (m > 1)
            out += ',';
        appendQuoted(out, set.Menus[m].Title);
    }
    out += ']';
    // Eleven item rows: item 11 never has text, so the last row is always
    // a row of empty strings.
    for (int r = 1; r <= kEditedItems + 1; ++r) {
        out += '[';
        for (int m = 1; m <= n; ++m) {
            const ToolbarMenu& menu = set.Menus[m];
            const std::string& item = menu.Items[r];
            out += kQuote;
            if (!item.empty()) {
                out += item;
                for (int d = 1; d <= kDescriptions; ++d) {
                    out += kSeparator;
                    if (r <= kEditedItems)
                        out += menu.Descriptions[r][d];
                }
            }
            out += kQuote;
            if (m < n)
                out += ',';
        }
        out += ']';
    }
    out += ']';
    out += kStore;
    out += "templib:convlib(templib):DelVar templib:DispHome:EndPrgm";
    return out;
}

std::string GenerateStandardMenu(const MenuSet& set)
{
    std::string out;
    out.reserve(menuBytes(set) + 64);
    out += ":():Prgm:Custom:";
    for (int m = 1; m <= set.MenuCount; ++m) {
        const ToolbarMenu& menu = set.Menus[m];
        out += "Title";
        appendQuoted(out, menu.Title);
        out += ':';
        for (int i = 1; i <= kEditedItems; ++i) {
            if (menu.Items[i].empty())
                continue;
            out += "Item";
            appendQuoted(out, shortItem(menu.Items[i]));
            out += ':';
        }
    }
    out += "EndCustm:CustmOn:EndPrgm";
    return out;
}

std::string GenerateEqwToolbar(const MenuSet& set)
{
    std::string out;
    out.reserve(menuBytes(set) + 128);
    out += ":():Prgm:Local ins:Define ins(txt)=Prgm:main\\sendtext(txt):EndPrgm:Toolbar:";
    for (int m = 1; m <= set.MenuCount; ++m) {
        const ToolbarMenu& menu = set.Menus[m];
        out += "Title";
        appendQuoted(out, menu.Title);
        out += ':';
        for (int i = 1; i <= kItemSlots; ++i) {
            if (menu.Items[i].empty())
                continue;
            out += "Item";
            appendQuoted(out, shortItem(menu.Items[i]));
            out += ',';
            out += label(m, i);
            out += ':';
        }
    }
    out += "EndTBar:Return:";
    for (int m = 1; m <= set.MenuCount; ++m) {
        const ToolbarMenu& menu = set.Menus[m];
        for (int i = 1; i <= kItemSlots; ++i) {
            if (menu.Items[i].empty())
                continue;
            out += "Lbl ";
            out += label(m, i);
            out += ":ins(";
            appendQuoted(out, i <= kEditedItems ? std::string_view(menu.Descriptions[i][1]) : std::string_view());
            out += "):return:";
        }
    }
    out += "EndPrgm";
    return out;
}

std::string GenerateProgram(const MenuSet& set, ToolbarKind kind)
{
    switch (kind) {
    case ToolbarKind::Standard:
        return GenerateStandardMenu(set);
    case ToolbarKind::Eqw:
        return GenerateEqwToolbar(set);
    case ToolbarKind::Zentab:
    default:
        return GenerateZentabMatrix(set);
    }
}

}  // namespace barwright

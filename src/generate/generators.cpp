/*
 * Turns a menu set into the text of one of three calculator programs. Every generator hands a
 * lambda to text::build, which runs it twice, once into a Counter and once into a Copier. The
 * lambda must therefore emit exactly the same pieces on both runs, and it reads only the set.
 * GenerateProgram picks the kind. The Zentab kind writes a matrix of titles and items, the
 * standard kind a Custom menu of titles and cut items, and the EQW kind a Toolbar whose items jump
 * to labels that send the item's first description.
 */
#include "generate/generators.h"

#include <string_view>

#include "generate/textbuilder.h"

namespace barwright {
namespace {

constexpr char kQuote = '"';
constexpr char kSeparator = '\xA8';  // between an item and each description
constexpr char kStore = '\xBB';      // the calculator's store arrow in TI-Link text
constexpr std::size_t kShortItem = 18;  // items are cut to this in the std and EQW kinds

// Works with either sink, so it counts and copies the same three pieces.
template <class Sink>
void quoted(Sink& out, std::string_view text)
{
    out.put(kQuote);
    out.put(text);
    out.put(kQuote);
}

// An item shorter than kShortItem is returned whole; a 25-character item gives its first 18
// characters.
std::string_view shortItem(const std::string& item)
{
    return std::string_view(item).substr(0, kShortItem);
}

// "a1" .. "h10": the menu's letter and the item's number.
template <class Sink>
void label(Sink& out, int menu, int item)
{
    // Menus are numbered from 1, so menu 1 gives 'a' and menu 3 gives 'c'. Item 10 of menu 3 gives
    // "c10", and item 4 gives "c4".
    out.put(static_cast<char>('a' + menu - 1));
    if (item >= 10)
        out.put(static_cast<char>('0' + item / 10));
    out.put(static_cast<char>('0' + item % 10));
}

}  // namespace

// The first row holds the titles of menus 1..MenuCount, each quoted. Each following row holds, for
// every menu, the item at that row number. With MenuCount zero, every row is only its brackets.
std::string GenerateZentabMatrix(const MenuSet& set)
{
    return text::build([&set](auto& out) {
        const int n = set.MenuCount;
        out.put(":():Prgm:[[");
        for (int m = 1; m <= n; ++m) {
            if (m > 1)
                out.put(',');
            quoted(out, set.Menus[m].Title);
        }
        out.put(']');
        // Eleven item rows: item 11 never has text, so the last row is
        // always a row of empty strings.
        for (int r = 1; r <= kEditedItems + 1; ++r) {
            out.put('[');
            for (int m = 1; m <= n; ++m) {
                const ToolbarMenu& menu = set.Menus[m];
                const std::string& item = menu.Items[r];
                out.put(kQuote);
                // An empty item stays an empty quoted string, with no separators. A non-empty item
                // is followed by one separator per description, each separator followed by that
                // description.
                if (!item.empty()) {
                    out.put(item);
                    for (int d = 1; d <= kDescriptions; ++d) {
                        out.put(kSeparator);
                        // Descriptions exist only for the edited items, so past them the
                        // separators are written with nothing after them.
                        if (r <= kEditedItems)
                            out.put(menu.Descriptions[r][d]);
                    }
                }
                out.put(kQuote);
                if (m < n)
                    out.put(',');
            }
            out.put(']');
        }
        out.put(']');
        out.put(kStore);
        out.put("templib:convlib(templib):DelVar templib:DispHome:EndPrgm");
    });
}

// Titles are written whole and items are cut to kShortItem. Only slots 1..kEditedItems are read,
// and empty items are skipped without leaving a gap.
std::string GenerateStandardMenu(const MenuSet& set)
{
    return text::build([&set](auto& out) {
        out.put(":():Prgm:Custom:");
        for (int m = 1; m <= set.MenuCount; ++m) {
            const ToolbarMenu& menu = set.Menus[m];
            out.put("Title\"");
            out.put(menu.Title);
            out.put("\":");
            for (int i = 1; i <= kEditedItems; ++i) {
                if (menu.Items[i].empty())
                    continue;
                out.put("Item\"");
                out.put(shortItem(menu.Items[i]));
                out.put("\":");
            }
        }
        out.put("EndCustm:CustmOn:EndPrgm");
    });
}

// Walks the same menus and slots twice, in the same order. Each Item written in the toolbar names
// a label, and the second pass writes a Lbl of that name for the same item. For example, item 4 of
// menu 2 gives Item"…",b4 and later Lbl b4:ins("…"):return:.
std::string GenerateEqwToolbar(const MenuSet& set)
{
    return text::build([&set](auto& out) {
        out.put(":():Prgm:Local ins:Define ins(txt)=Prgm:main\\sendtext(txt):EndPrgm:Toolbar:");
        for (int m = 1; m <= set.MenuCount; ++m) {
            const ToolbarMenu& menu = set.Menus[m];
            out.put("Title\"");
            out.put(menu.Title);
            out.put("\":");
            // This covers every slot up to kItemSlots, not only the edited ones.
            for (int i = 1; i <= kItemSlots; ++i) {
                if (menu.Items[i].empty())
                    continue;
                out.put("Item\"");
                out.put(shortItem(menu.Items[i]));
                out.put("\",");
                label(out, m, i);
                out.put(':');
            }
        }
        out.put("EndTBar:Return:");
        for (int m = 1; m <= set.MenuCount; ++m) {
            const ToolbarMenu& menu = set.Menus[m];
            for (int i = 1; i <= kItemSlots; ++i) {
                if (menu.Items[i].empty())
                    continue;
                out.put("Lbl ");
                label(out, m, i);
                out.put(":ins(\"");
                // A slot past the edited items has no descriptions, so its label sends an empty
                // string.
                if (i <= kEditedItems)
                    out.put(menu.Descriptions[i][1]);
                out.put("\"):return:");
            }
        }
        out.put("EndPrgm");
    });
}

// Any value outside the three named kinds falls to the default case, so it gives the Zentab
// matrix.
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

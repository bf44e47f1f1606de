// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/program/generators.h"

#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/text/textbuilder.h"

namespace barwright {
namespace {

constexpr char kQuote = '"';
constexpr char kSeparator = '\xA8';  // between an item and each description
constexpr std::size_t kShortItem = 18;  // items are cut to this in the std and EQW kinds

// Each kind is written once, as a walk over its statements, into an `Out`
// that decides how statements are joined and how the store operation is
// spelled:
//   put(text)  the next bytes of the current statement (user texts unchanged)
//   next()     the current statement ends and another begins
//   store()    the store operation ("value -> name")
// The one-line text joins statements with ':' and writes the store as the
// TI-Link character; the program file keeps one statement a line and writes
// the calculator's own store arrow.

template <class Sink>
struct OneLine : Sink {
    using Sink::put;
    BARWRIGHT_ALWAYS_INLINE void next() { this->put(':'); }
    BARWRIGHT_ALWAYS_INLINE void store() { this->put('\xBB'); }  // "»" in the text pasted into the link program
};

struct Lines {
    static constexpr bool kBound = false;
    std::vector<std::string> lines{std::string()};
    void put(std::string_view s) { lines.back().append(s); }
    void putAtMost(std::string_view s, std::size_t n) { put(s.substr(0, n)); }
    void put(char c) { lines.back().push_back(c); }
    void next() { lines.emplace_back(); }
    void store() { lines.back().push_back('\x16'); }  // the calculator's store arrow
};

template <class Out>
BARWRIGHT_ALWAYS_INLINE void quoted(Out& out, std::string_view text)
{
    out.put(kQuote);
    out.put(text);
    out.put(kQuote);
}

// An item cut to its first bytes, in quotes.
template <class Out>
BARWRIGHT_ALWAYS_INLINE void quotedShortItem(Out& out, const std::string& item)
{
    out.put(kQuote);
    out.putAtMost(item, kShortItem);
    out.put(kQuote);
}

// Whether an empty item slot is left out. A sink that wants only a bound
// is told that none is, which counts no less than is written.
template <class Out>
BARWRIGHT_ALWAYS_INLINE bool leftOut(const std::string& item)
{
    if constexpr (Out::kBound)
        return false;
    else
        return item.empty();
}

// "a1" .. "h10": the menu's letter and the item's number. A sink that
// wants only a bound counts every label at its longest.
template <class Out>
BARWRIGHT_ALWAYS_INLINE void label(Out& out, int menu, int item)
{
    static_assert(kItemSlots < 20);
    if constexpr (Out::kBound) {
        out.put("a10");
        return;
    }
    out.put(static_cast<char>('a' + menu - 1));
    if (item >= 10) {
        out.put('1');
        out.put(static_cast<char>('0' + item - 10));
    } else {
        out.put(static_cast<char>('0' + item));
    }
}

// The empty parameter list and the start of the program.
template <class Out>
BARWRIGHT_ALWAYS_INLINE void programStart(Out& out)
{
    out.put("()");
    out.next();
    out.put("Prgm");
    out.next();
}

template <class Out>
BARWRIGHT_ALWAYS_INLINE void zentabMatrix(const MenuSet& set, Out& out)
{
    const int n = set.menuCount;
    programStart(out);
    out.put("[[");
    for (int m = 1; m <= n; ++m) {
        if (m > 1)
            out.put(',');
        quoted(out, set.menus[m].title);
    }
    out.put(']');
    // Eleven item rows: item 11 never has text, so the last row is
    // always a row of empty strings. An item is followed by its
    // descriptions, each after a separator; item 11 has no descriptions
    // of its own, only the separators.
    for (int r = 1; r <= kEditedItems + 1; ++r) {
        out.put('[');
        for (int m = 1; m <= n; ++m) {
            const ToolbarMenu& menu = set.menus[m];
            const std::string& item = menu.items[r];
            out.put(kQuote);
            if (!item.empty()) {
                out.put(item);
                if (r <= kEditedItems) {
                    for (const std::string& description : std::span(menu.descriptions[r]).subspan(1)) {
                        out.put(kSeparator);
                        out.put(description);
                    }
                } else {
                    for (int d = 1; d <= kDescriptions; ++d)
                        out.put(kSeparator);
                }
            }
            out.put(kQuote);
            if (m < n)
                out.put(',');
        }
        out.put(']');
    }
    out.put(']');
    out.store();
    out.put("templib");
    out.next();
    out.put("convlib(templib)");
    out.next();
    out.put("DelVar templib");
    out.next();
    out.put("DispHome");
    out.next();
    out.put("EndPrgm");
}

// For each menu a "Title" statement and an "Item" statement for each item
// it has up to `lastSlot`, the item cut short; `afterItem(out, menu, item)`
// adds what the kind writes after an item's text.
template <class Out, class AfterItem>
BARWRIGHT_ALWAYS_INLINE void titlesAndItems(const MenuSet& set, Out& out, int lastSlot, const AfterItem& afterItem)
{
    for (int m = 1; m <= set.menuCount; ++m) {
        const ToolbarMenu& menu = set.menus[m];
        out.put("Title");
        quoted(out, menu.title);
        out.next();
        for (int i = 1; i <= lastSlot; ++i) {
            if (leftOut<Out>(menu.items[i]))
                continue;
            out.put("Item");
            quotedShortItem(out, menu.items[i]);
            afterItem(out, m, i);
            out.next();
        }
    }
}

template <class Out>
BARWRIGHT_ALWAYS_INLINE void standardMenu(const MenuSet& set, Out& out)
{
    programStart(out);
    out.put("Custom");
    out.next();
    titlesAndItems(set, out, kEditedItems, [](Out&, int, int) {});
    out.put("EndCustm");
    out.next();
    out.put("CustmOn");
    out.next();
    out.put("EndPrgm");
}

template <class Out>
BARWRIGHT_ALWAYS_INLINE void eqwToolbar(const MenuSet& set, Out& out)
{
    programStart(out);
    out.put("Local ins");
    out.next();
    out.put("Define ins(txt)=Prgm");
    out.next();
    out.put("main\\sendtext(txt)");
    out.next();
    out.put("EndPrgm");
    out.next();
    out.put("Toolbar");
    out.next();
    titlesAndItems(set, out, kItemSlots, [](Out& o, int m, int i) {
        o.put(',');
        label(o, m, i);
    });
    out.put("EndTBar");
    out.next();
    out.put("Return");
    out.next();
    for (int m = 1; m <= set.menuCount; ++m) {
        const ToolbarMenu& menu = set.menus[m];
        for (int i = 1; i <= kItemSlots; ++i) {
            if (leftOut<Out>(menu.items[i]))
                continue;
            out.put("Lbl ");
            label(out, m, i);
            out.next();
            out.put("ins(");
            quoted(out, i <= kEditedItems ? std::string_view(menu.descriptions[i][1]) : std::string_view());
            out.put(')');
            out.next();
            out.put("return");
            out.next();
        }
    }
    out.put("EndPrgm");
}

template <class Out>
void program(const MenuSet& set, ToolbarKind kind, Out& out)
{
    switch (kind) {
    case ToolbarKind::Standard:
        standardMenu(set, out);
        break;
    case ToolbarKind::Eqw:
        eqwToolbar(set, out);
        break;
    case ToolbarKind::Zentab:
    default:
        zentabMatrix(set, out);
        break;
    }
}

// The one-line text: its length counted first (exactly, or as a bound
// where that spares looking at every item), then copied into a string of
// that room. The text opens with a ':' as well.
template <class Counting, class Walk>
std::string oneLine(const Walk& walk)
{
    OneLine<Counting> counter{};
    counter.next();
    walk(counter);
    return text::filledWithin(counter.size, [&walk](char* data) {
        OneLine<text::Copier> copier{{data}};
        copier.next();
        walk(copier);
        return copier.at;
    });
}

}  // namespace

std::string generateZentabMatrix(const MenuSet& set)
{
    return oneLine<text::Counter>([&set](auto& out) { zentabMatrix(set, out); });
}

std::string generateStandardMenu(const MenuSet& set)
{
    return oneLine<text::Bound>([&set](auto& out) { standardMenu(set, out); });
}

std::string generateEqwToolbar(const MenuSet& set)
{
    return oneLine<text::Bound>([&set](auto& out) { eqwToolbar(set, out); });
}

std::string buildProgram(const MenuSet& set, ToolbarKind kind)
{
    switch (kind) {
    case ToolbarKind::Standard:
        return generateStandardMenu(set);
    case ToolbarKind::Eqw:
        return generateEqwToolbar(set);
    case ToolbarKind::Zentab:
    default:
        return generateZentabMatrix(set);
    }
}

std::vector<std::string> programLines(const MenuSet& set, ToolbarKind kind)
{
    Lines out;
    program(set, kind, out);
    return std::move(out.lines);
}

}  // namespace barwright

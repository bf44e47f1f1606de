// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/program/programimport.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <vector>

#include "core/text/calccharset.h"
#include "core/files/regularfile.h"
#include "core/program/tifilesapi.h"
#include "core/files/fieldreader.h"

#include <glib.h>

namespace barwright {
namespace {

// Ties the import limit to the longest field a menu-set file reads back, so a set built by import
// can be saved and read again with every text whole. Changing either constant alone stops the
// build.
static_assert(kLongestImportedText == FieldReader::kMaxFieldBytes,
              "an imported text is at most what a menu-set file reads back");

// Splits a Zentab cell into its item and descriptions. zentabCell counts these bytes from the end
// of the cell, so an item text may hold the byte itself.
constexpr char kSeparator = '\xA8';   // between a Zentab item and each description
// The longest stretch of a text that shown() quotes before cutting it off with "...".
constexpr std::size_t kSnippet = 40;  // bytes of a text quoted in a message

// Why a program is refused; thrown inside the reader, caught at its door.
struct Refused {
    // The whole one-line message that importProgram hands back as the result's problem.
    std::string reason;
};

// Unwinds out of any depth of the reader. importProgram and read's callers catch it at the door
// and turn it into a refused result, so no reading step continues after a refusal.
[[noreturn]] void refuse(std::string reason)
{
    throw Refused{std::move(reason)};
}

// A text quoted in a message, its start only when it is long or runs on
// past a line end (the message is one line).
std::string shown(std::string_view text)
{
    // Cuts at the first CR or LF or at kSnippet bytes, whichever comes first. When neither falls
    // inside the text, it is quoted whole. E.g. a 50-byte text without line ends gives its first
    // 40 bytes and "...", and "ab\ncd" gives "ab...".
    const std::size_t end = std::min(text.find_first_of("\r\n"), kSnippet);
    if (end >= text.size())
        return "\"" + std::string(text) + "\"";
    return "\"" + std::string(text.substr(0, end)) + "...\"";
}

std::string menuNamed(int menu, std::string_view title)
{
    return "menu " + std::to_string(menu) + " (" + shown(title) + ")";
}

// The prefix for refusals of programs whose statements differ from what the generators write, as
// against empty, oversized or unclosed input.
std::string notOurs(const std::string& why)
{
    return "This is not a toolbar program Barwright reads: " + why;
}

// ---- statements and their tokens -------------------------------------------

struct Token {
    // Word is a run of letters, digits and _; Punct is any other single non-blank byte; String is
    // the bytes between a pair of double quotes.
    enum class Type { Word, Punct, String } type;
    // A view into the text handed to importProgram, so that text must outlive the tokens. Words
    // keep their case here and are compared with sameWord.
    std::string_view text;  // a string's text without its quotes
};

struct Statement {
    // The raw stretch between its separators, blanks included; Reader::trimmed strips it before it
    // is quoted.
    std::string_view source;  // for messages
    std::vector<Token> tokens;
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isWordByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameWord(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (lower(a[k]) != lower(b[k]))
            return false;
    }
    return true;
}

// The tokens of one statement, whose strings are known to be closed.
std::vector<Token> lex(std::string_view s)
{
    std::vector<Token> tokens;
    std::size_t k = 0;
    // Blanks split tokens and vanish. A quote runs to the next quote, which statementsOf has
    // already checked exists. E.g. Item"a b",a1 gives the Word Item, the String a b, the Punct ','
    // and the Word a1.
    while (k < s.size()) {
        const char c = s[k];
        if (isBlank(c)) {
            ++k;
        } else if (c == '"') {
            const std::size_t close = s.find('"', k + 1);
            tokens.push_back({Token::Type::String, s.substr(k + 1, close - k - 1)});
            k = close + 1;
        } else if (isWordByte(c)) {
            std::size_t end = k;
            while (end < s.size() && isWordByte(s[end]))
                ++end;
            tokens.push_back({Token::Type::Word, s.substr(k, end - k)});
            k = end;
        } else {
            tokens.push_back({Token::Type::Punct, s.substr(k, 1)});
            ++k;
        }
    }
    return tokens;
}

// The statements of a program: separated by ':' or line ends (CR, LF)
// outside strings; a string runs from a double quote to the next. Empty
// statements are passed over.
std::vector<Statement> statementsOf(std::string_view text)
{
    std::vector<Statement> out;
    std::size_t start = 0;
    // Lexes the stretch since the last separator. A stretch of only blanks gives no tokens and is
    // dropped, so "::" or blank lines make no statements and every kept statement has at least one
    // token.
    auto add = [&](std::size_t end) {
        const std::string_view source = text.substr(start, end - start);
        std::vector<Token> tokens = lex(source);
        if (!tokens.empty())
            out.push_back({source, std::move(tokens)});
    };
    std::size_t k = 0;
    while (k < text.size()) {
        const char c = text[k];
        // A colon or line end inside quotes belongs to the string, so the scan jumps past the
        // closing quote. An unclosed string is refused here, before lex ever sees it.
        if (c == '"') {
            const std::size_t close = text.find('"', k + 1);
            if (close == std::string_view::npos)
                refuse("A string is not closed: the text from " + shown(text.substr(k)) +
                       " on has no closing double quote.");
            k = close + 1;
            continue;
        }
        if (c == ':' || c == '\r' || c == '\n') {
            add(k);
            start = k + 1;
        }
        ++k;
    }
    // The text after the last separator is a statement too, so a program need not end in a line
    // end.
    add(text.size());
    return out;
}

// Whether a statement's tokens are those of `pattern` (no strings in it),
// words in any case.
bool matches(const std::vector<Token>& tokens, std::string_view pattern)
{
    // The pattern is lexed like a statement, so "Define ins(txt)=Prgm" matches token by token:
    // words in any case, punctuation byte for byte, and blanks between tokens never matter.
    const std::vector<Token> want = lex(pattern);
    if (tokens.size() != want.size())
        return false;
    for (std::size_t k = 0; k < want.size(); ++k) {
        if (tokens[k].type != want[k].type)
            return false;
        if (want[k].type == Token::Type::Word ? !sameWord(tokens[k].text, want[k].text)
                                              : tokens[k].text != want[k].text)
            return false;
    }
    return true;
}

bool isWord(const Token& t, std::string_view word) { return t.type == Token::Type::Word && sameWord(t.text, word); }
// Punct tokens are one byte long, so their first byte is the whole token.
bool isPunct(const Token& t, char c) { return t.type == Token::Type::Punct && t.text[0] == c; }

// The statements in turn, with the checks every kind makes.
class Reader {
public:
    // Holds the statements and the index at_ into them. peek and take read s_[at_] without a bound
    // check, so callers test atEnd first.
    explicit Reader(std::vector<Statement> statements) : s_(std::move(statements)) {}

    bool atEnd() const { return at_ >= s_.size(); }
    const Statement& peek() const { return s_[at_]; }
    const Statement& take() { return s_[at_++]; }

    bool nextIs(std::string_view pattern) const { return !atEnd() && matches(peek().tokens, pattern); }

    // The next statement must be `pattern`.
    void expect(std::string_view pattern)
    {
        // Refuses rather than returning false, so each call in a kind's reader is a point the
        // program must pass; the refusal quotes what stands there instead.
        if (atEnd())
            refuse(notOurs("the program ends where \"" + std::string(pattern) + "\" belongs."));
        if (!matches(peek().tokens, pattern))
            refuse(notOurs(shown(trimmed(peek().source)) + " stands where \"" + std::string(pattern) +
                           "\" belongs."));
        ++at_;
    }

    // Nothing may follow the program's "EndPrgm".
    void expectEnd() const
    {
        if (!atEnd())
            refuse(notOurs("there is more after \"EndPrgm\": " + shown(trimmed(peek().source)) + "."));
    }

    // Strips only spaces and tabs; line ends never reach a statement, since they separate
    // statements.
    static std::string_view trimmed(std::string_view s)
    {
        while (!s.empty() && isBlank(s.front()))
            s.remove_prefix(1);
        while (!s.empty() && isBlank(s.back()))
            s.remove_suffix(1);
        return s;
    }

private:
    std::vector<Statement> s_;
    // The next unread statement; only take and expect move it forward.
    std::size_t at_ = 0;
};

// ---- the set being built ----------------------------------------------------

// A text the set keeps: refused when a menu-set file could not carry it.
std::string kept(std::string_view text, const std::string& what)
{
    // Refuses a text longer than kLongestImportedText, naming it by `what`, e.g. "item 3 of menu 2
    // ("Calc")".
    if (text.size() > kLongestImportedText)
        refuse("The text of " + what + " is " + std::to_string(text.size()) +
               " characters long; a menu-set file holds at most " + std::to_string(kLongestImportedText) +
               " in a text.");
    return std::string(text);
}

std::string itemNamed(int item, int menu, std::string_view title)
{
    return "item " + std::to_string(item) + " of " + menuNamed(menu, title);
}

int newMenu(MenuSet& set, std::string_view title)
{
    // Menus are numbered from 1 in the order their titles appear. menuCount is raised only after
    // the title is kept, so a refused title leaves the count as it was. E.g. with two menus read,
    // the next title becomes menu 3, or is refused when 3 exceeds kMaxMenus.
    const int menu = set.menuCount + 1;
    if (menu > kMaxMenus)
        refuse("Menu " + std::to_string(menu) + " (" + shown(title) + ") is past the limit: a menu set holds at most " +
               std::to_string(kMaxMenus) + " menus.");
    set.menus[menu].title = kept(title, menuNamed(menu, title));
    set.menuCount = menu;
    return menu;
}

void itemPastLimit(int item, std::string_view text, int menu, std::string_view title)
{
    refuse("Item " + std::to_string(item) + " (" + shown(text) + ") of " + menuNamed(menu, title) +
           " is past the limit: a menu holds at most " + std::to_string(kEditedItems) + " items.");
}

// ---- the three kinds -------------------------------------------------------

// Title"name": the name; nothing when the statement is no Title.
std::optional<std::string_view> titleOf(const Statement& s)
{
    // Exactly two tokens: the word Title in any case, then a string. Title"a","b" or Title x is no
    // title here, and the reader's loop then stops on that statement.
    if (s.tokens.size() == 2 && isWord(s.tokens[0], "Title") && s.tokens[1].type == Token::Type::String)
        return s.tokens[1].text;
    return std::nullopt;
}

// Only the leading word is checked; each kind checks the rest of the item's shape itself.
bool isItem(const Statement& s) { return !s.tokens.empty() && isWord(s.tokens[0], "Item"); }

void itemBeforeTitle(const Statement& s)
{
    refuse(notOurs("the item " + shown(Reader::trimmed(s.source)) + " comes before the first menu name (Title)."));
}

// :Custom:Title"m":Item"i":...:EndCustm[:CustmOn]:EndPrgm
void standardMenu(Reader& in, MenuSet& set)
{
    in.expect("Custom");
    // Menu 0 means no Title has been read yet. items counts within the current menu and restarts
    // at each Title.
    int menu = 0;
    int items = 0;
    // Each statement is peeked, handled and only then taken. The first one that is neither Title
    // nor Item stays unread for the EndCustm check below.
    while (!in.atEnd()) {
        const Statement& s = in.peek();
        if (const auto title = titleOf(s)) {
            menu = newMenu(set, *title);
            items = 0;
        } else if (isItem(s)) {
            if (s.tokens.size() != 2 || s.tokens[1].type != Token::Type::String)
                refuse(notOurs(shown(Reader::trimmed(s.source)) + " is no item of a custom menu (Item\"text\")."));
            if (menu == 0)
                itemBeforeTitle(s);
            const std::string& title = set.menus[menu].title;
            // Items take places 1, 2, 3 and on in order. The count is raised before the limit
            // check, so a refused item is named by the place it would have taken.
            if (++items > kEditedItems)
                itemPastLimit(items, s.tokens[1].text, menu, title);
            set.menus[menu].items[items] = kept(s.tokens[1].text, itemNamed(items, menu, title));
        } else {
            break;
        }
        in.take();
    }
    in.expect("EndCustm");
    // CustmOn may stand here or be left out.
    if (in.nextIs("CustmOn"))
        in.take();
    in.expect("EndPrgm");
}

// The item number an EQW label stands for in menu `menu`: "a1".."h10" as
// Barwright writes them; nothing for any other label.
std::optional<int> labelNumber(std::string_view label, int menu)
{
    // The first letter must be the menu's own (a for menu 1, c for menu 3) in any case, followed
    // by one or two digits without a leading zero. E.g. in menu 3, "c4" gives 4 and "C10" gives
    // 10, while "c04", "b4" and "c" give nothing.
    if (label.size() < 2 || label.size() > 3 || lower(label[0]) != static_cast<char>('a' + menu - 1) ||
        label[1] == '0')
        return std::nullopt;
    int number = 0;
    for (char c : label.substr(1)) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

std::string lowered(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = lower(c);
    return out;
}

// :Local ins:Define ins(txt)=Prgm:main\sendtext(txt):EndPrgm:Toolbar:
// Title"m":Item"i",a1:...:EndTBar:Return:Lbl a1:ins("equation"):return:...:EndPrgm
void eqwToolbar(Reader& in, MenuSet& set)
{
    in.expect("Local ins");
    in.expect("Define ins(txt)=Prgm");
    in.expect("main\\sendtext(txt)");
    in.expect("EndPrgm");
    in.expect("Toolbar");

    struct Place {
        int menu;
        int item;
        bool described = false;
    };
    // Keyed in lower case, so Lbl A1 finds the item labelled a1. Each Place records where the
    // label's item landed and whether a Lbl block has filled its description.
    std::map<std::string, Place> labels;  // lower case, as the calculator names them
    int menu = 0;
    int item = 0;
    while (!in.atEnd()) {
        const Statement& s = in.peek();
        if (const auto title = titleOf(s)) {
            menu = newMenu(set, *title);
            item = 0;
        } else if (isItem(s)) {
            const auto& t = s.tokens;
            if (t.size() != 4 || t[1].type != Token::Type::String || !isPunct(t[2], ',') ||
                t[3].type != Token::Type::Word)
                refuse(notOurs(shown(Reader::trimmed(s.source)) + " is no toolbar item (Item\"text\",label)."));
            if (menu == 0)
                itemBeforeTitle(s);
            const std::string& title = set.menus[menu].title;
            // An item keeps the place its label names; any other label takes
            // the next place.
            const std::optional<int> named = labelNumber(t[3].text, menu);
            // A label naming a place past the current one jumps there; any other label, or one
            // naming a place already passed, takes the next place. E.g. labels a1, a3, x, a2 in
            // menu 1 give items 1, 3, 4 and 5.
            item = named && *named > item ? *named : item + 1;
            if (item > kEditedItems)
                itemPastLimit(item, t[1].text, menu, title);
            // Labels must be unique across all menus, since each Lbl block is matched back to
            // exactly one item.
            if (!labels.emplace(lowered(t[3].text), Place{menu, item}).second)
                refuse(notOurs("two items jump to the label " + shown(t[3].text) + "."));
            set.menus[menu].items[item] = kept(t[1].text, itemNamed(item, menu, title));
        } else {
            break;
        }
        in.take();
    }
    in.expect("EndTBar");
    in.expect("Return");
    // Lbl blocks follow Return in any order, each being Lbl name, ins("text") and return. A label
    // with no block leaves its item without an equation.
    while (!in.atEnd() && !in.peek().tokens.empty() && isWord(in.peek().tokens[0], "Lbl")) {
        const Statement& lbl = in.take();
        if (lbl.tokens.size() != 2 || lbl.tokens[1].type != Token::Type::Word)
            refuse(notOurs(shown(Reader::trimmed(lbl.source)) + " is no label (Lbl name)."));
        const auto found = labels.find(lowered(lbl.tokens[1].text));
        if (found == labels.end())
            refuse(notOurs("the label " + shown(lbl.tokens[1].text) + " belongs to no item of the toolbar."));
        if (found->second.described)
            refuse(notOurs("the label " + shown(lbl.tokens[1].text) + " stands twice."));
        found->second.described = true;
        if (in.atEnd())
            refuse(notOurs("the program ends after " + shown(Reader::trimmed(lbl.source)) + "."));
        const Statement& call = in.take();
        const auto& t = call.tokens;
        if (t.size() != 4 || !isWord(t[0], "ins") || !isPunct(t[1], '(') || t[2].type != Token::Type::String ||
            !isPunct(t[3], ')'))
            refuse(notOurs(shown(Reader::trimmed(call.source)) + " stands where ins(\"equation\") belongs."));
        const Place place = found->second;
        // The equation becomes the item's first description; no other description of an EQW item
        // is set here.
        set.menus[place.menu].descriptions[place.item][1] =
            kept(t[2].text, "the equation of " + itemNamed(place.item, place.menu, set.menus[place.menu].title));
        in.expect("return");
    }
    in.expect("EndPrgm");
}

// A Zentab cell: the item, then the separator before each description. The
// generator writes exactly eight separators after the item; where a text
// holds the separator byte itself, the last eight are taken as the
// descriptions' (the item keeps the rest), which writes the same bytes
// again. A cell typed with fewer separators has fewer descriptions.
void zentabCell(std::string_view cell, MenuSet& set, int menu, int item)
{
    std::vector<std::size_t> seps;
    for (std::size_t k = 0; k < cell.size(); ++k) {
        if (cell[k] == kSeparator)
            seps.push_back(k);
    }
    // When a cell holds more separators than kDescriptions, the surplus ones from the start belong
    // to the item text. E.g. with eight descriptions and | standing for the separator, a cell with
    // ten separators has skip 2: the item runs up to the third separator, and the last eight each
    // open a description. "i|d1|d2" has skip 0, item "i" and descriptions 1 and 2.
    const std::size_t skip = seps.size() > kDescriptions ? seps.size() - kDescriptions : 0;
    const std::size_t itemEnd = seps.size() > skip ? seps[skip] : cell.size();
    ToolbarMenu& m = set.menus[menu];
    const std::string_view text = cell.substr(0, itemEnd);
    m.items[item] = kept(text, itemNamed(item, menu, m.title));
    // Descriptions are numbered from 1; those past the cell's last separator are not touched.
    for (std::size_t d = 0; skip + d < seps.size(); ++d) {
        const std::size_t from = seps[skip + d] + 1;
        const std::size_t to = skip + d + 1 < seps.size() ? seps[skip + d + 1] : cell.size();
        m.descriptions[item][d + 1] = kept(cell.substr(from, to - from), "description " + std::to_string(d + 1) +
                                                                           " of " + itemNamed(item, menu, m.title));
    }
}

// [["m1","m2"]["i1¨d1¨..¨d8","i1"]...]»templib
void zentabMatrix(Reader& in, MenuSet& set)
{
    // The whole matrix and its store form one statement, since colons and line ends inside quotes
    // never split it. k walks its tokens.
    const Statement& s = in.take();
    const auto& t = s.tokens;
    auto broken = [&s](const std::string& why) {
        refuse(notOurs("the matrix " + shown(Reader::trimmed(s.source)) + " " + why));
    };
    std::size_t k = 0;
    // Tests the token at k without moving. Running off the end reads as no match, so a cut-off
    // matrix reaches one of the refusals below.
    auto punct = [&t, &k](char c) { return k < t.size() && isPunct(t[k], c); };
    if (!punct('['))
        broken("does not begin with \"[\".");
    ++k;
    std::vector<std::vector<std::string_view>> rows;
    while (punct('[')) {
        ++k;
        std::vector<std::string_view> row;
        if (!punct(']')) {
            // A row is strings separated by commas; "[]" gives an empty row.
            while (true) {
                if (k >= t.size() || t[k].type != Token::Type::String)
                    broken("holds something other than strings in row " + std::to_string(rows.size() + 1) + ".");
                row.push_back(t[k++].text);
                if (punct(','))
                    ++k;
                else
                    break;
            }
        }
        if (!punct(']'))
            broken("has a row " + std::to_string(rows.size() + 1) + " that is not closed by \"]\".");
        ++k;
        rows.push_back(std::move(row));
    }
    if (!punct(']'))
        broken("is not closed by \"]\".");
    ++k;
    // The store: "»" in a link program's text, the store arrow (0x16) in a
    // program file, "->" as typed.
    if (punct('\xBB') || punct('\x16'))
        ++k;
    else if (punct('-') && k + 1 < t.size() && isPunct(t[k + 1], '>'))
        k += 2;
    else
        broken("is not stored into templib.");
    // After the store, exactly one token may remain: the word templib in any case.
    if (k + 1 != t.size() || !isWord(t[k], "templib"))
        broken("is not stored into templib.");
    if (rows.empty())
        broken("has no row of menu names.");

    // Row 1 gives the menus in column order. Each later row r is item r of every menu, so column m
    // of row r fills item r of menu m+1.
    const std::vector<std::string_view>& titles = rows[0];
    for (std::string_view title : titles)
        newMenu(set, title);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        if (rows[r].size() != titles.size())
            broken("has " + std::to_string(rows[r].size()) + " strings in row " + std::to_string(r + 1) + " and " +
                   std::to_string(titles.size()) + " menu names in row 1.");
        for (std::size_t m = 0; m < titles.size(); ++m) {
            const std::string_view cell = rows[r][m];
            // An empty string leaves that place without an item, so menus of different lengths
            // share one matrix.
            if (cell.empty())
                continue;
            const int menu = static_cast<int>(m) + 1;
            const int item = static_cast<int>(r);
            // Checked before the cell is split; the message quotes only the item part, the text
            // before the first separator.
            if (item > kEditedItems)
                itemPastLimit(item, cell.substr(0, cell.find(kSeparator)), menu, titles[m]);
            zentabCell(cell, set, menu, item);
        }
    }
    // These four statements must follow the matrix in exactly this order.
    in.expect("convlib(templib)");
    in.expect("DelVar templib");
    in.expect("DispHome");
    in.expect("EndPrgm");
}

ImportedProgram read(std::string_view program)
{
    ImportedProgram out;
    // Any Refused thrown below ends the reading, so out is returned only for a program read to its
    // end.
    Reader in(statementsOf(program));
    if (in.atEnd())
        refuse("There is no program here: the text is empty.");
    // "()" as the generators write it, or "name()" as a listing may show it.
    const auto& first = in.peek().tokens;
    // The header statement is optional. A Word followed by "(" and ")" is taken as a named header,
    // whatever the name.
    if (matches(first, "()") ||
        (first.size() == 3 && first[0].type == Token::Type::Word && isPunct(first[1], '(') && isPunct(first[2], ')')))
        in.take();
    if (!in.nextIs("Prgm"))
        refuse("This is not a toolbar program: it does not begin with \"()\" and \"Prgm\".");
    in.take();
    if (in.atEnd())
        refuse(notOurs("the program ends after \"Prgm\"."));
    const Statement& body = in.peek();
    // statementsOf drops statements without tokens, so tokens[0] exists. The first statement after
    // Prgm picks the kind and its reader.
    if (isPunct(body.tokens[0], '[')) {
        out.kind = ToolbarKind::Zentab;
        zentabMatrix(in, out.set);
    } else if (matches(body.tokens, "Custom")) {
        out.kind = ToolbarKind::Standard;
        standardMenu(in, out.set);
    } else if (matches(body.tokens, "Local ins")) {
        out.kind = ToolbarKind::Eqw;
        eqwToolbar(in, out.set);
    } else {
        refuse("This is not a toolbar program: after \"Prgm\" comes " + shown(Reader::trimmed(body.source)) +
               ", where a Zentab matrix (\"[[\"), a custom menu (\"Custom\") or an EQW toolbar (\"Local ins\") "
               "begins.");
    }
    // Each kind's reader stops after its own EndPrgm; anything left after that is refused.
    in.expectEnd();
    out.accepted = true;
    return out;
}

ImportedProgram refusedWith(std::string reason)
{
    ImportedProgram out;
    out.problem = std::move(reason);
    return out;
}

// The variable type of a program, the same value writeVariable stores.
constexpr std::uint8_t kProgramType = 0x12;

// The program's text in a calculator program file, read with libtifiles.
std::optional<std::string> programFileText(const std::filesystem::path& path, std::string& problem)
{
    const TifilesCalls* tifiles = tifilesCalls();
    if (!tifiles) {
        problem = "The library that reads calculator files (" BARWRIGHT_TIFILES_NAME ") cannot be loaded.";
        return std::nullopt;
    }
    // Freed at the end on a successful read. On a failed read the library has released it already,
    // so that path returns without freeing it.
    FileContent* content = tifiles->contentCreateRegular(CALC_NONE);
    if (!content) {
        problem = "The file could not be read.";
        return std::nullopt;
    }
    std::optional<std::string> text;
    // The library tells of a damaged file on standard error; the reason
    // goes to the user here instead.
    const guint quiet = g_log_set_handler(
        "tifiles", static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION),
        [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
    // The handler, set just before this call and removed right after, swallows every tifiles log
    // level, fatal ones included, only for the span of the read.
    const int result = tifiles->fileReadRegular(path.string().c_str(), content);
    g_log_remove_handler("tifiles", quiet);
    if (result != 0) {
        // The reader has let go of the content already.
        problem = "This is no calculator program file that can be read (it is damaged or of another kind).";
        return std::nullopt;
    } else {
        const VarEntry* program = nullptr;
        // The first program entry that has data wins; other variables in the file are passed over.
        for (unsigned k = 0; k < content->num_entries && content->entries && content->entries[k]; ++k) {
            if (content->entries[k]->type == kProgramType && content->entries[k]->data) {
                program = content->entries[k];
                break;
            }
        }
        if (!program)
            problem = "The file holds no program.";
        else
            text = programTextOfVariable(
                std::string_view(reinterpret_cast<const char*>(program->data), program->size), problem);
    }
    tifiles->contentDeleteRegular(content);
    return text;
}

// UTF-8 to UTF-16; nothing when the bytes are no UTF-8.
std::optional<std::u16string> fromUtf8(std::string_view in)
{
    std::u16string out;
    std::size_t k = 0;
    while (k < in.size()) {
        const auto b = static_cast<unsigned char>(in[k]);
        // The lead byte gives the count of continuation bytes: 0 for ASCII, 1 for 110xxxxx, 2 for
        // 1110xxxx, 3 for 11110xxx. Any other lead, a stray continuation byte included, gives -1
        // and ends the decoding.
        const int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        // Refuses a lead whose continuation bytes would run past the input. For ASCII the added 1
        // keeps the test from ever firing.
        if (extra < 0 || k + extra >= in.size() + (extra == 0 ? 1 : 0))
            return std::nullopt;
        // Keeps the payload bits of the lead: 0x3F shifted right by extra gives 0x1F, 0x0F or
        // 0x07.
        char32_t c = extra == 0 ? b : (b & (0x3F >> extra));
        for (int j = 1; j <= extra; ++j) {
            const auto next = static_cast<unsigned char>(in[k + j]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        k += 1 + extra;
        // Code points past the basic plane become a surrogate pair. E.g. U+1F600 minus 0x10000 is
        // 0xF600, giving 0xD83D and 0xDE00.
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

// A calculator file begins with its signature ("**TI89**", "**TI92P*");
// a file without one is read as text, whatever its name.
bool isCalculatorFile(const std::string& head)
{
    // rfind from position 0 only tests whether the text starts with the prefix. An empty file
    // gives false and is read as text.
    return head.rfind("**TI", 0) == 0;
}

// Declared here so importProgramFile, outside the anonymous namespace, can call it before its
// definition further down.
ImportedProgram importFile(const std::filesystem::path& path);

}  // namespace

// Every refusal thrown inside read becomes a result carrying its reason as the problem.
ImportedProgram importProgram(std::string_view program)
{
    try {
        return read(program);
    } catch (const Refused& refused) {
        return refusedWith(refused.reason);
    }
}

std::optional<std::string> programTextOfVariable(std::string_view data, std::string& problem)
{
    // size word, text, 0x00, cursor (2 bytes), then the tail whose last
    // bytes mark a program in text form.
    static constexpr std::string_view kTextTail("\xE5\x00\x00\x08\xDC", 5);
    // The size word needs two bytes and is big-endian, so 0x01 0x2C means 300 bytes follow, and
    // all of them must be present. Bytes past the counted size are ignored.
    if (data.size() < 2) {
        problem = "The program variable is damaged (it is too short).";
        return std::nullopt;
    }
    const std::size_t size = (static_cast<std::size_t>(static_cast<unsigned char>(data[0])) << 8) |
                             static_cast<unsigned char>(data[1]);
    if (size > data.size() - 2) {
        problem = "The program variable is damaged (it is shorter than its size word says).";
        return std::nullopt;
    }
    const std::string_view body = data.substr(2, size);
    // Only a body ending in kTextTail is accepted; any other ending is taken as a tokenized
    // program.
    if (body.size() < kTextTail.size() || body.substr(body.size() - kTextTail.size()) != kTextTail) {
        problem = "The program is stored tokenized, as the calculator keeps it once it has run; "
                  "Barwright reads a program in text form, as Barwright and link programs write it.";
        return std::nullopt;
    }
    // The text ends at the first zero byte. The accepted tail itself holds a zero byte, so one is
    // always found.
    const std::size_t end = body.find('\0');
    return std::string(body.substr(0, end));
}

ImportedProgram importProgramFile(const std::filesystem::path& path)
{
    // Only std::exception is caught here; Refused is caught inside importProgram.
    try {
        return importFile(path);
    } catch (const std::exception&) {
        // A name the system's code page cannot spell for libtifiles, or no
        // memory for the file.
        return refusedWith("It cannot be read.");
    }
}

namespace {

ImportedProgram importFile(const std::filesystem::path& path)
{
    // Refuses a path that is no regular file before any read, with the reason notARegularFile
    // gives.
    if (const std::string odd = notARegularFile(path); !odd.empty())
        return refusedWith("It cannot be read: " + odd + ".");
    std::string bytes;
    bool tooLong = false;
    // The callback only records that it was called, which marks the file as too large. That check
    // comes before the outcome, so this case gets its own message.
    const ReadOutcome outcome =
        readRegularFile(path, bytes, kLongestProgramFile, [&tooLong](std::istream&) { tooLong = true; });
    if (tooLong)
        return refusedWith("It is too large to hold a toolbar program (more than " +
                           std::to_string(kLongestProgramFile) + " bytes).");
    if (outcome != ReadOutcome::Read)
        return refusedWith("It cannot be read.");
    // A file with a calculator signature is read again through libtifiles by its path, not from
    // these bytes.
    if (isCalculatorFile(bytes)) {
        std::string problem;
        const std::optional<std::string> text = programFileText(path, problem);
        if (!text)
            return refusedWith(problem);
        return importProgram(*text);
    }
    // A text file is calculator bytes (Windows-1252), as Barwright and the
    // link programs write it; one that opens with UTF-8's byte-order mark
    // is UTF-8 text, whose characters are looked up.
    static constexpr std::string_view kUtf8Mark("\xEF\xBB\xBF");
    // The mark is dropped and the rest decoded; every character must then map onto calculator
    // bytes, or the whole file is refused.
    if (bytes.rfind(kUtf8Mark, 0) == 0) {
        const std::optional<std::u16string> text = fromUtf8(std::string_view(bytes).substr(kUtf8Mark.size()));
        const std::optional<std::string> calc = text ? programBytesFromWindows1252(*text) : std::nullopt;
        if (!calc)
            return refusedWith("The file is marked as UTF-8 text but holds a character that no calculator has.");
        return importProgram(*calc);
    }
    // Without a mark or signature, the bytes are taken as calculator bytes unchanged.
    return importProgram(bytes);
}

}  // namespace

std::optional<std::string> programBytesFromWindows1252(std::u16string_view text)
{
    // Built once, on first call: each calculator byte goes through calcToWindows1252, and its
    // first UTF-16 unit is mapped back to that byte. emplace keeps the first entry for a unit, so
    // where two bytes map alike the lower byte wins.
    static const std::map<char16_t, char> table = [] {
        std::map<char16_t, char> t;
        for (int b = 0; b < 256; ++b) {
            const std::string one(1, static_cast<char>(b));
            t.emplace(calcToWindows1252(one)[0], static_cast<char>(b));
        }
        return t;
    }();
    std::string out;
    out.reserve(text.size());
    std::size_t k = 0;
    while (k < text.size()) {
        // A table hit is tried first, one unit at a time, before any glyph lookup.
        if (const auto found = table.find(text[k]); found != table.end()) {
            out += found->second;
            ++k;
            continue;
        }
        // Not in Windows-1252: a calculator glyph, one or two units.
        const CalcGlyphSpan span = calcGlyphAt(text, k);
        // A span that does not advance is taken as one unit, so the loop always moves forward. A
        // glyph calcFromGlyphs cannot turn into bytes refuses the whole text.
        const std::size_t end = span.end > k ? span.end : k + 1;
        const std::optional<std::string> glyph = calcFromGlyphs(text.substr(k, end - k));
        if (!glyph)
            return std::nullopt;
        out += *glyph;
        k = end;
    }
    return out;
}

const char* kindCaption(ToolbarKind kind)
{
    // Any value outside the three kinds falls to the Zentab caption, as Zentab itself does.
    switch (kind) {
    case ToolbarKind::Standard:
        return "Std Toolbar";
    case ToolbarKind::Eqw:
        return "EQW Toolbar";
    case ToolbarKind::Zentab:
    default:
        return "Zentab Toolbar";
    }
}

const char* kindOptionName(ToolbarKind kind)
{
    // As in kindCaption, any value outside the three kinds gives the Zentab name.
    switch (kind) {
    case ToolbarKind::Standard:
        return "std";
    case ToolbarKind::Eqw:
        return "eqw";
    case ToolbarKind::Zentab:
    default:
        return "zentab";
    }
}

}  // namespace barwright

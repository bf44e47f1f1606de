// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/editscreen/masterlist.h"
#include "common/tempfolder.h"

using namespace barwright;

namespace {

// Builds one file line in the form the tests expect write() to produce: the quoted text, then
// kDescriptions quoted descriptions with any not given left empty, then CR LF. For example
// line("sin(", {"sine"}) is the nine-field line the write test checks, with seven empty pairs of
// quotes after "sine".
std::string line(const std::string& text, const std::vector<std::string>& descriptions = {})
{
    std::string out = '"' + text + '"';
    // The descriptions vector counts from zero while MasterItem descriptions count from one.
    // Places past the vector's end become empty fields, so every line has the same number of
    // fields.
    for (int d = 0; d < kDescriptions; ++d)
        out += ",\"" + (d < static_cast<int>(descriptions.size()) ? descriptions[d] : std::string()) + '"';
    return out + "\r\n";
}

// Parses bytes through MasterList::read from an in-memory stream into a fresh list, so most tests
// need no file.
MasterList readFrom(const std::string& bytes)
{
    std::istringstream in(bytes);
    MasterList list;
    list.read(in);
    return list;
}

// "text:d1/d2/..." for each entry in array order, joined by " ; ".
std::string describe(const MasterList& list)
{
    std::string out;
    // Only indices 1 to masterListCount are shown, so entries left past the count after a shrink
    // never appear here.
    for (int k = 1; k <= list.masterListCount; ++k) {
        out += (k > 1 ? " ; " : "") + list.masterItems[k].text + ":";
        // Trailing empty descriptions are dropped, so "b" with descriptions "1" and "2" reads
        // "b:1/2", while a gap between filled descriptions stays as an empty segment between
        // slashes.
        int last = 0;
        for (int d = 1; d <= kDescriptions; ++d)
            if (!list.masterItems[k].descriptions[d].empty())
                last = d;
        for (int d = 1; d <= last; ++d)
            out += (d > 1 ? "/" : "") + list.masterItems[k].descriptions[d];
    }
    return out;
}

// Items start at index 1, and each non-empty item gets description 1 "<item>-eq", so a test can
// see whether insert copies descriptions along with the text. The title is non-empty because
// insertInto refuses a nameless menu.
ToolbarMenu menuWith(const std::vector<std::string>& items)
{
    ToolbarMenu menu;
    menu.title = "M";
    for (std::size_t i = 0; i < items.size(); ++i) {
        menu.items[i + 1] = items[i];
        menu.descriptions[i + 1][1] = items[i].empty() ? "" : items[i] + "-eq";
    }
    return menu;
}

// Gives n lines "ek" with one description "dk", k counting from 1. The tests compare write()
// against it, so it also stands for the written form of such a list.
std::string manyEntries(int n)
{
    std::string out;
    for (int k = 1; k <= n; ++k)
        out += line("e" + std::to_string(k), {"d" + std::to_string(k)});
    return out;
}

// One read case: a label for failures, the raw bytes, and the expected describe() output.
struct ReadCase {
    const char* name;
    std::string file;
    const char* entries;  // as describe() gives them
};

}  // namespace

TEST(MasterFile, ReadsWhatTheFormatSaysAndStopsQuietlyOnDamage)
{
    // A quote left open keeps the fields read before it, so "b" keeps only "1". The 5000-byte
    // field is too long for the reader, so reading stops after "a" and "b" is lost. Bytes such as
    // 0xBD and 0x80 pass through unchanged.
    const ReadCase cases[] = {
        {"the format's example", line("sin(", {"sine"}), "sin(:sine"},
        {"empty file", "", ""},
        {"two entries in file order", line("b", {"1", "2"}) + line("a"), "b:1/2 ; a:"},
        {"a blank line takes no entry", line("a", {"1"}) + "\r\n" + line("b", {"2"}) + "\r\n", "a:1 ; b:2"},
        {"a line of empty fields takes no entry", line("") + line("x"), "x:"},
        {"lone LF line ends", "\"a\",\"1\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\n\"b\"\n", "a:1 ; b:"},
        {"a cut-short last entry keeps what it read", line("a") + "\"b\",\"1\",\"2\"", "a: ; b:1/2"},
        {"an unclosed quote ends the reading", line("a") + "\"b\",\"1\",\"2", "a: ; b:1"},
        {"a field past any real text ends the reading", line("a") + '"' + std::string(5000, 'x') + '"' + line("b"), "a:"},
        {"texts keep their bytes, blanks and case", line(" Sin( \xBD", {"\x80\xFF"}) + line("sin(") , " Sin( \xBD:\x80\xFF ; sin(:"},
        {"unquoted fields read too", "a,1,2,,,,,,\r\n", "a:1/2"},
    };
    test::TempFolder folder;
    const auto file = folder / "master.txt";
    // Each case is checked twice: parsed directly, then written to a file and loaded through
    // loadMasterFile.
    for (const ReadCase& c : cases) {
        EXPECT_EQ(describe(readFrom(c.file)), c.entries) << c.name;
        // Start-up reads the file's bytes whole, then the entries from them.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.file;
        // The target starts with two entries, so each case shows that loading replaces the list
        // rather than adding to it. The empty file must leave "".
        MasterList loaded = readFrom(manyEntries(2));
        loadMasterFile(loaded, file);
        EXPECT_EQ(describe(loaded), c.entries) << c.name << ", from the file";
    }
}

TEST(MasterFile, ReadsAtMostOneHundredEntries)
{
    // 101 lines are given and reading stops after the hundredth; the write comparison shows that
    // nothing of "e101" is kept.
    const MasterList list = readFrom(manyEntries(101));
    ASSERT_EQ(list.masterListCount, 100);
    EXPECT_EQ(list.masterItems[100].text, "e100");
    EXPECT_EQ(list.masterItems[100].descriptions[1], "d100");
    EXPECT_EQ(list.write(), manyEntries(100));
}

TEST(MasterFile, ReadingReplacesTheWholeList)
{
    MasterList list = readFrom(manyEntries(3));
    // Reading one entry over three must also clear entries 2 and 3, not just lower the count.
    std::istringstream shorter(line("only"));
    list.read(shorter);
    EXPECT_EQ(describe(list), "only:");
    EXPECT_EQ(list.masterItems[2], MasterItem{});
}

TEST(MasterFile, WritesNineQuotedFieldsPerEntryInArrayOrder)
{
    EXPECT_EQ(MasterList{}.write(), "");
    MasterList list;
    // insert copies item 1 of the menu, text and description "sin(-eq", to index 1 of the empty
    // list; description 1 is then overwritten with "sine".
    list.insert(menuWith({"sin("}), 1);
    list.masterItems[1].descriptions[1] = "sine";
    EXPECT_EQ(list.write(), "\"sin(\",\"sine\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");

    // A second insert appends at index 2 rather than sorting, and reading the written bytes keeps
    // that order.
    list.insert(menuWith({"abs("}), 1);
    EXPECT_EQ(readFrom(list.write()).masterItems, list.masterItems);  // round trip, array order kept
    EXPECT_EQ(readFrom(list.write()).masterItems[2].text, "abs(");
}

TEST(MasterList, FindsTheSmallestIndexOfAnExactText)
{
    // Entries 1 and 4 are both "a", so the search must return the first. "A" and "a " differ from
    // "a" because case and blanks count. Absent and empty texts give 0.
    const MasterList list = readFrom(line("a") + line("A") + line("a ") + line("a"));
    struct Case { const char* text; int index; };
    for (const Case c : {Case{"a", 1}, Case{"A", 2}, Case{"a ", 3}, Case{"b", 0}, Case{"", 0}})
        EXPECT_EQ(list.findMasterItem(c.text), c.index) << '"' << c.text << '"';
}

TEST(MasterList, InsertAddsOnlyNewNonEmptyTexts)
{
    // Item 2 is empty, item 4 holds a double quote, and item 5 "ok" is never inserted. Indices 0
    // and 11 lie outside the item places and report EmptyText.
    const ToolbarMenu menu = menuWith({"sin(", "", "Sin(", "say \"hi\"", "ok"});
    MasterList list;
    struct Case { int item; MasterInsert outcome; };
    const Case cases[] = {
        {1, MasterInsert::Added},
        {1, MasterInsert::AlreadyListed},
        {2, MasterInsert::EmptyText},
        {3, MasterInsert::Added},          // case counts
        {4, MasterInsert::HoldsQuote},
        {0, MasterInsert::EmptyText},
        {11, MasterInsert::EmptyText},
    };
    for (const Case c : cases)
        EXPECT_EQ(list.insert(menu, c.item), c.outcome) << "item " << c.item;
    // Only the two Added outcomes changed the list, each entry carrying the description copied
    // from menuWith.
    EXPECT_EQ(describe(list), "sin(:sin(-eq ; Sin(:Sin(-eq");

    ToolbarMenu quotedDescription = menuWith({"ok"});
    // A quote in any description, here the fifth, refuses the insert just as a quote in the text
    // does.
    quotedDescription.descriptions[1][5] = "a\"b";
    EXPECT_EQ(list.insert(quotedDescription, 1), MasterInsert::HoldsQuote);
    EXPECT_EQ(list.masterListCount, 2);
}

TEST(MasterList, TheHundredAndFirstInsertIsRefused)
{
    MasterList list = readFrom(manyEntries(100));
    // On a full list a new text gets ListFull, while a text already listed still reports
    // AlreadyListed. Neither changes the written bytes.
    EXPECT_EQ(list.insert(menuWith({"new"}), 1), MasterInsert::ListFull);
    EXPECT_EQ(list.insert(menuWith({"e7"}), 1), MasterInsert::AlreadyListed);
    EXPECT_EQ(list.masterListCount, 100);
    EXPECT_EQ(list.write(), manyEntries(100));
}

TEST(MasterList, RemoveShiftsLaterEntriesDown)
{
    MasterList list = readFrom(manyEntries(3));
    // Indices are one-based: 0 and one past the count are refused.
    EXPECT_FALSE(list.remove(0));
    EXPECT_FALSE(list.remove(4));
    ASSERT_TRUE(list.remove(2));
    EXPECT_EQ(describe(list), "e1:d1 ; e3:d3");
    // After the shift the vacated last slot is reset to a default MasterItem.
    EXPECT_EQ(list.masterItems[3], MasterItem{});
    ASSERT_TRUE(list.remove(1));
    ASSERT_TRUE(list.remove(1));
    EXPECT_EQ(list.masterListCount, 0);
    EXPECT_EQ(list.write(), "");
}

TEST(MasterList, InsertIntoGoesToItemPlaceTenOfANamedMenu)
{
    // Description 1 is "sine" and description 8 is "last", so the test sees that the first and
    // last descriptions both land.
    const MasterList list = readFrom(line("sin(", {"sine", "", "", "", "", "", "", "last"}));
    MenuSet set;
    set.menuCount = 1;
    // Place 10 already holds "old" and places 4 to 9 are empty. The insert still goes to place 10,
    // overwriting it and leaving the gap.
    set.menus[1] = menuWith({"a", "b", "c", "", "", "", "", "", "", "old"});

    ASSERT_TRUE(list.insertInto(1, set));
    const ToolbarMenu& menu = set.menus[1];
    EXPECT_EQ(menu.items[3], "c");
    for (int i = 4; i <= 9; ++i)
        EXPECT_EQ(menu.items[i], "") << i;
    EXPECT_EQ(menu.items[10], "sin(");
    EXPECT_EQ(menu.descriptions[10][1], "sine");
    EXPECT_EQ(menu.descriptions[10][8], "last");
    EXPECT_EQ(set.currentItem, 10);

    // There is no master entry 2, so nothing is inserted.
    EXPECT_FALSE(list.insertInto(2, set));
    set.currentItem = 1;
    set.menus[1].title.clear();
    EXPECT_FALSE(list.insertInto(1, set));  // a menu without a name takes nothing
    EXPECT_EQ(set.currentItem, 1);
}

TEST(MasterList, ListOrderIsTheProgramsSortOrderAndItsFirstEntryIsSelected)
{
    // An empty list gives 0 for its first entry and no sorted texts.
    MasterList list;
    EXPECT_EQ(list.firstInListOrder(), 0);
    EXPECT_TRUE(list.sortedTexts().empty());
    list = readFrom(line("sin(") + line("Cos(") + line("cos(") + line("\xBD("));
    // Order is by byte value as std::string compares: upper case before lower case, and 0xBD after
    // every ASCII letter.
    EXPECT_EQ(list.sortedTexts(), (std::vector<std::string>{"Cos(", "cos(", "sin(", "\xBD("}));
    // The result is the array index of the first text in sort order: "Cos(" sits at index 2.
    EXPECT_EQ(list.firstInListOrder(), 2);
}

namespace {

// Reads the whole file in binary so that CR LF and high bytes compare exactly.
std::string fileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(MasterFile, LoadingAMissingFileEmptiesTheListAndSavingWritesItBack)
{
    test::TempFolder folder;
    const auto file = folder / "master.txt";
    MasterList list = readFrom(manyEntries(2));
    // With no file at the path, loading leaves an empty list: the entries are cleared as well as
    // the count set to zero.
    loadMasterFile(list, file);
    EXPECT_EQ(list.masterListCount, 0);
    EXPECT_EQ(list.masterItems[1], MasterItem{});

    list = readFrom(line("sin(", {"sine"}) + line("\x80x"));
    // An empty string from saveMasterFile means success; the file then holds exactly the lines
    // that line() builds.
    EXPECT_EQ(saveMasterFile(list, file), "");
    EXPECT_EQ(fileBytes(file), line("sin(", {"sine"}) + line("\x80x"));
    MasterList loaded;
    loadMasterFile(loaded, file);
    EXPECT_EQ(loaded.masterItems, list.masterItems);

    // Saving an empty list still leaves the file in place, at zero bytes.
    EXPECT_EQ(saveMasterFile(MasterList{}, file), "");
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(std::filesystem::file_size(file), 0u);  // an empty list is an empty file
}

TEST(MasterFile, AFileThatCannotBeWrittenKeepsItsBytesAndTheListStays)
{
    test::TempFolder folder;
    const auto file = folder / "master.txt";
    const std::string before = line("old");
    {
        std::ofstream out(file, std::ios::binary);
        out << before;
    }
    // Only read permissions remain, so the save is expected to fail.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    const MasterList list = readFrom(line("old") + line("new"));
    // A failed save returns a non-empty reason, keeps the old bytes in the file and leaves the
    // list as it was.
    const std::string reason = saveMasterFile(list, file);
    EXPECT_NE(reason, "");
    EXPECT_EQ(fileBytes(file), before);
    EXPECT_EQ(describe(list), "old: ; new:");
}

TEST(MasterList, InsertOutcomesSayWhetherTheFileIsWrittenAndWhatTheUserIsTold)
{
    // Refusals write nothing and say why; the quiet outcomes rewrite the file
    // as every insert does.
    const struct {
        MasterInsert outcome;
        bool refill, write, message;
    } cases[] = {
        {MasterInsert::Added, true, true, false},
        {MasterInsert::AlreadyListed, false, true, false},
        {MasterInsert::EmptyText, false, true, false},
        {MasterInsert::ListFull, false, false, true},
        {MasterInsert::HoldsQuote, false, false, true},
    };
    for (const auto& c : cases) {
        // effectOf maps each outcome to what the caller does. It refills the shown list only for
        // Added, rewrites the file for all but the two refusals, and gives both a message and a
        // detail only for the refusals.
        const MasterInsertEffect effect = effectOf(c.outcome);
        EXPECT_EQ(effect.refillList, c.refill) << static_cast<int>(c.outcome);
        EXPECT_EQ(effect.writeFile, c.write) << static_cast<int>(c.outcome);
        EXPECT_EQ(!effect.message.empty(), c.message) << static_cast<int>(c.outcome);
        EXPECT_EQ(!effect.detail.empty(), c.message) << static_cast<int>(c.outcome);
    }
}

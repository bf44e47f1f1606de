// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/program/generators.h"
#include "core/text/textbuilder.h"
#include "common/testutil.h"

using namespace barwright;
using barwright::test::bytes;

namespace {

// Expected Zentab text of the worked example: a first row of menu titles, then one row per item in
// which each menu's entry is the item text followed by eight ¨ marks with its descriptions between
// them, as in x+y¨a+b¨sum and six more marks. Twelve rows in all, then the store into templib and
// the commands that follow it.
const std::string kZentabWorked = bytes(
    R"x(:():Prgm:[["Alg","Trig"]["x+y¨a+b¨sum¨¨¨¨¨¨","sin¨¨¨¨¨¨¨¨"]["sq¨¨¨¨¨¨¨¨","cos¨cos(x)¨¨¨¨¨¨¨"])x"
    R"x(["",""]["",""]["",""]["",""]["",""]["",""]["",""]["",""]["",""]]»templib:convlib(templib):DelVar templib:DispHome:EndPrgm)x");
// The Standard kind writes only titles and items, so descriptions such as a+b do not appear.
const std::string kStandardWorked =
    R"x(:():Prgm:Custom:Title"Alg":Item"x+y":Item"sq":Title"Trig":Item"sin":Item"cos":EndCustm:CustmOn:EndPrgm)x";
// The EQW kind labels item n of the first menu a followed by n and of the second b followed by n,
// and each label passes the item's first description to ins; sq has none, so its label calls
// ins("").
const std::string kEqwWorked =
    R"x(:():Prgm:Local ins:Define ins(txt)=Prgm:main\sendtext(txt):EndPrgm:Toolbar:Title"Alg":Item"x+y",a1:Item"sq",a2:)x"
    R"x(Title"Trig":Item"sin",b1:Item"cos",b2:EndTBar:Return:Lbl a1:ins("a+b"):return:Lbl a2:ins(""):return:)x"
    R"x(Lbl b1:ins(""):return:Lbl b2:ins("cos(x)"):return:EndPrgm)x";

// With no menus, every matrix row is empty, and Standard and EQW keep only their opening and
// closing commands.
const std::string kZentabEmpty =
    bytes(":():Prgm:[[][][][][][][][][][][][]]»templib:convlib(templib):DelVar templib:DispHome:EndPrgm");
const std::string kStandardEmpty = ":():Prgm:Custom:EndCustm:CustmOn:EndPrgm";
const std::string kEqwEmpty =
    R"x(:():Prgm:Local ins:Define ins(txt)=Prgm:main\sendtext(txt):EndPrgm:Toolbar:EndTBar:Return:EndPrgm)x";

// Each kind paired with its two expected texts; INSTANTIATE_TEST_SUITE_P below feeds these to
// EveryKind.
struct KindCase {
    ToolbarKind kind;
    std::string worked;
    std::string empty;
};

class EveryKind : public ::testing::TestWithParam<KindCase> {};

// Counts the item rows of a Zentab text: every "][" boundary plus the first.
int zentabRows(const std::string& text)
{
    // Counts one row for the opening [[ and one for each ][ after it, stopping at the '\xBB' byte
    // that follows the matrix; the worked example gives 1 + 11 = 12.
    int rows = 0;
    for (std::size_t k = text.find("[["); k != std::string::npos && k < text.find('\xBB'); k = text.find("][", k + 1))
        ++rows;
    return rows;
}

}  // namespace

TEST_P(EveryKind, WorkedExampleAndEmptySetGiveTheirExactTexts)
{
    const KindCase& c = GetParam();
    EXPECT_EQ(buildProgram(test::workedExample(), c.kind), c.worked);
    EXPECT_EQ(buildProgram(MenuSet{}, c.kind), c.empty);
}

// Menu 3 lies past the worked example's count, and currentMenu and currentItem only place the
// editor, so none of them may change any kind's text.
TEST_P(EveryKind, MenusAboveTheCountAndTheEditorPositionAreNeverRead)
{
    const KindCase& c = GetParam();
    MenuSet set = test::workedExample();
    set.menus[3].title = "Leftover";
    set.menus[3].items[1] = "stale";
    set.currentMenu = 3;
    set.currentItem = 9;
    EXPECT_EQ(buildProgram(set, c.kind), c.worked);
}

TEST_P(EveryKind, IsOneLineWithoutLineBreaks)
{
    // A full set whose text holds the high bytes 0x80 and 0xFF; rfind at position 0 checks the
    // prefix, and the last seven characters check the ending.
    const std::string text = buildProgram(test::fullSet(8, 25, 35, 48, "ab\x80\xFF"), GetParam().kind);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(text.rfind(":():Prgm:", 0), 0u);
    EXPECT_EQ(text.substr(text.size() - 7), "EndPrgm");
}

INSTANTIATE_TEST_SUITE_P(Generators, EveryKind,
                         ::testing::Values(KindCase{ToolbarKind::Zentab, kZentabWorked, kZentabEmpty},
                                           KindCase{ToolbarKind::Standard, kStandardWorked, kStandardEmpty},
                                           KindCase{ToolbarKind::Eqw, kEqwWorked, kEqwEmpty}));

TEST(Generators, LongItemsAreCutToEighteenExceptInZentab)
{
    // Standard and EQW cut the 20-character item to its first 18; Zentab keeps all 20, followed by
    // its eight marks.
    MenuSet set;
    set.menuCount = 1;
    set.menus[1].title = "M";
    set.menus[1].items[1] = "abcdefghijklmnopqrst";  // 20 characters
    EXPECT_EQ(generateStandardMenu(set), R"x(:():Prgm:Custom:Title"M":Item"abcdefghijklmnopqr":EndCustm:CustmOn:EndPrgm)x");
    EXPECT_NE(generateEqwToolbar(set).find(R"x(Item"abcdefghijklmnopqr",a1:)x"), std::string::npos);
    EXPECT_NE(generateZentabMatrix(set).find(bytes(R"x(["abcdefghijklmnopqrst¨¨¨¨¨¨¨¨"])x")), std::string::npos);
}

TEST(Generators, AGapInTheItemsKeepsLaterItemsInTheirPlace)
{
    // Item 2 is left empty between items 1 and 3, and item 3 gets a first description.
    MenuSet set;
    set.menuCount = 1;
    set.menus[1].title = "M";
    set.menus[1].items[1] = "one";
    set.menus[1].items[3] = "three";
    set.menus[1].descriptions[3][1] = "3";

    // Standard simply skips the gap, while EQW keeps item 3's label a3, named by number and not by
    // place, so its ins call still carries the description.
    EXPECT_EQ(generateStandardMenu(set), R"x(:():Prgm:Custom:Title"M":Item"one":Item"three":EndCustm:CustmOn:EndPrgm)x");
    EXPECT_NE(generateEqwToolbar(set).find(R"x(Item"one",a1:Item"three",a3:EndTBar)x"), std::string::npos);
    EXPECT_NE(generateEqwToolbar(set).find(R"x(Lbl a3:ins("3"):return:)x"), std::string::npos);
    // Row 3 (item 2) is an empty string, row 4 holds item 3.
    EXPECT_NE(generateZentabMatrix(set).find(bytes(R"x([["M"]["one¨¨¨¨¨¨¨¨"][""]["three¨3¨¨¨¨¨¨¨"][""])x")),
              std::string::npos);
}

TEST(Generators, AMenuWithoutItemsOrNameStillHasItsTitleEntry)
{
    // Menu 1 is named but has no items, and menu 2 has no name but one item. Standard and EQW
    // still write Title"" for menu 2, whose item is labelled b1; Zentab puts an empty string for
    // menu 2 in the title row and one for menu 1 in the item row.
    MenuSet set;
    set.menuCount = 2;
    set.menus[1].title = "Empty";
    // Menu 2 has no name: it still counts, as a set read from a file may.
    set.menus[2].items[1] = "x";
    EXPECT_EQ(generateStandardMenu(set), R"x(:():Prgm:Custom:Title"Empty":Title"":Item"x":EndCustm:CustmOn:EndPrgm)x");
    EXPECT_EQ(generateEqwToolbar(set),
              R"x(:():Prgm:Local ins:Define ins(txt)=Prgm:main\sendtext(txt):EndPrgm:Toolbar:Title"Empty":Title"":Item"x",b1:)x"
              R"x(EndTBar:Return:Lbl b1:ins(""):return:EndPrgm)x");
    EXPECT_EQ(generateZentabMatrix(set).rfind(bytes(R"x(:():Prgm:[["Empty",""]["","x¨¨¨¨¨¨¨¨"])x"), 0), 0u);
}

TEST(Generators, ZentabMatrixHasTwelveRowsTheLastEmptyForEveryMenuCount)
{
    // Rows stay twelve for every count from 1 to kMaxMenus. lastRow is one empty string per menu
    // joined by commas, then ]] and the '\xBB' byte, so for two menus it reads ["",""]]\xBB.
    for (int n = 1; n <= kMaxMenus; ++n) {
        const MenuSet set = test::fullSet(n, 3, 3, 2, "abc");
        const std::string text = generateZentabMatrix(set);
        EXPECT_EQ(zentabRows(text), 12) << n << " menus";
        std::string lastRow = "[";
        for (int m = 1; m <= n; ++m)
            lastRow += m < n ? "\"\"," : "\"\"";
        lastRow += "]]\xBB";
        EXPECT_NE(text.find(lastRow), std::string::npos) << n << " menus";
    }
}

TEST(Generators, LabelsRunThroughLettersAToHAndItemTen)
{
    // Eight menus give labels a to h; c10 and h10 show item ten numbered 10, and no i1 appears
    // since there is no ninth menu.
    const std::string text = generateEqwToolbar(test::fullSet(8, 1, 1, 1, "z"));
    EXPECT_NE(text.find(",a1:"), std::string::npos);
    EXPECT_NE(text.find(",c10:"), std::string::npos);
    EXPECT_NE(text.find("Lbl h10:"), std::string::npos);
    EXPECT_EQ(text.find(",i1:"), std::string::npos);
}

TEST(Generators, UserTextIsCopiedUnchangedQuotesAndHighBytesIncluded)
{
    // A title of high bytes, an item holding double quotes and a description byte of 0xFF are
    // written as they stand, with no escaping of the inner quotes in any kind.
    MenuSet set;
    set.menuCount = 1;
    set.menus[1].title = "\x80\xA8";
    set.menus[1].items[1] = "say \"hi\"";
    set.menus[1].descriptions[1][1] = "\xFF";
    EXPECT_EQ(generateStandardMenu(set),
              ":():Prgm:Custom:Title\"\x80\xA8\":Item\"say \"hi\"\":EndCustm:CustmOn:EndPrgm");
    EXPECT_NE(generateEqwToolbar(set).find("ins(\"\xFF\")"), std::string::npos);
    EXPECT_NE(generateZentabMatrix(set).find("\"say \"hi\"\xA8\xFF\xA8"), std::string::npos);
}

TEST(Generators, OnlyTheFirstDescriptionReachesTheEqwKindAndNoneTheStandardKind)
{
    // A second description of item 1 appears only in Zentab: EQW passes only the first, and
    // Standard drops even the worked example's first description, a+b.
    MenuSet set = test::workedExample();
    set.menus[1].descriptions[1][2] = "only-in-zentab";
    EXPECT_EQ(generateEqwToolbar(set).find("only-in-zentab"), std::string::npos);
    EXPECT_EQ(generateStandardMenu(set).find("a+b"), std::string::npos);
    EXPECT_NE(generateZentabMatrix(set).find("only-in-zentab"), std::string::npos);
}

// Texts are copied in fixed-size moves whose ends overlap: every length up
// to well past the longest box, beside single bytes and fixed pieces,
// comes out whole and in its place. Texts read from a file may be that long.
TEST(TextBuilder, EveryLengthIsCopiedWholeAndInPlace)
{
    // Lengths 0 to 300, each filled with k * 37 + n so that neighbouring bytes and texts of
    // different lengths differ, and a piece copied to the wrong offset or cut short would not
    // match. shorter, a third as long, follows a fixed two-byte piece, and single quote bytes
    // frame the whole.
    for (std::size_t n = 0; n <= 300; ++n) {
        std::string text(n, '\0');
        for (std::size_t k = 0; k < n; ++k)
            text[k] = static_cast<char>(k * 37 + n);
        const std::string shorter = text.substr(0, n / 3);
        // text::build hands its callback a writer and returns what was put, in order; the expected
        // value is the plain concatenation.
        const std::string built = text::build([&](auto& out) {
            out.put('"');
            out.put(text);
            out.put("\xA8,");
            out.put(shorter);
            out.put('"');
        });
        ASSERT_EQ(built, "\"" + text + "\xA8," + shorter + "\"") << "length " << n;
    }
}

TEST(TextBuilder, AssignFillsTheTargetWhateverRoomItHad)
{
    const std::string source(200, 'q');
    // target is filled to room characters and then cleared, so assign meets an empty string that
    // may already own storage of that size. The lengths fall on both sides of 16, 48 and 64 and
    // reach 200.
    for (std::size_t room : {0u, 15u, 48u, 200u}) {
        for (std::size_t n : {0u, 3u, 15u, 16u, 17u, 48u, 49u, 64u, 65u, 200u}) {
            std::string target(room, 'x');
            target.clear();
            text::assign(target, std::string_view(source).substr(0, n));
            ASSERT_EQ(target, source.substr(0, n)) << "room " << room << ", length " << n;
        }
    }
}

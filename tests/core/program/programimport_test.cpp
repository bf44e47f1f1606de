// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/tempfolder.h"
#include "common/testutil.h"
#include "core/text/calccharset.h"
#include "core/program/generators.h"
#include "core/program/programfile.h"
#include "core/program/programimport.h"

using namespace barwright;
using barwright::test::bytes;
namespace fs = std::filesystem;

namespace {

// The three kinds every loop below runs through; each set is generated, imported and compared once
// per kind, so a kind added here is covered by every round-trip and file test.
constexpr ToolbarKind kKinds[] = {ToolbarKind::Zentab, ToolbarKind::Standard, ToolbarKind::Eqw};

// Returns the 128 bytes 0x80 to 0xFF in ascending order, one of each, so that a single text
// carries every byte above ASCII, 0xA8 and 0xBB among them.
std::string allHighBytes()
{
    std::string high;
    // The counter is an int, not a char: a char would wrap before it could pass 0xFF and the loop
    // would never end.
    for (int b = 0x80; b <= 0xFF; ++b)
        high += static_cast<char>(b);
    return high;
}

// The sets every kind must bring back: each with a name for the failure
// message.
struct SetCase {
    // Shown through SCOPED_TRACE, so a failure names the set as well as the kind.
    const char* name;
    MenuSet set;
};

// Builds a fresh list on each call; each case aims at one place where writing and reading a
// program could disagree.
std::vector<SetCase> roundTripSets()
{
    std::vector<SetCase> cases;
    // No menus at all: the generated program must still import, and give back a set whose
    // menuCount is 0.
    cases.push_back({"empty set", MenuSet{}});
    {
        MenuSet s;
        s.menus[1].title = "Only";
        s.menuCount = 1;
        cases.push_back({"one menu without items", s});
    }
    {
        // A menu that exists only through menuCount, with every text empty; the import has to keep
        // the count although no string names the menu.
        MenuSet s;
        s.menuCount = 1;
        cases.push_back({"one menu without a name", s});
    }
    cases.push_back({"worked example", test::workedExample()});
    cases.push_back({"eight full menus", test::fullSet(8, 25, 35, 48, "abcXYZ019")});
    cases.push_back({"every byte 0x80-0xFF", test::largestSet()});
    {
        // Every high byte in one text of each kind of field, the separator
        // and the store character among them.
        MenuSet s;
        // The title, item 1 and descriptions 1 and 8 of item 1 each get all 128 high bytes, so the
        // separator byte 0xA8 sits at both ends of a Zentab cell and the store byte 0xBB sits
        // inside quoted strings.
        s.menus[1].title = allHighBytes();
        s.menus[1].items[1] = allHighBytes();
        s.menus[1].descriptions[1][1] = allHighBytes();
        s.menus[1].descriptions[1][8] = allHighBytes();
        s.menuCount = 1;
        cases.push_back({"all high bytes in one text", s});
    }
    {
        MenuSet s;
        // Typed programs may have blanks around tokens and Zentab cells are divided by ',' (see
        // TypedProgramsAreRead), so texts made of commas and spaces must come back neither trimmed
        // nor split.
        s.menus[1].title = " a , b ";
        s.menus[1].items[1] = ",";
        s.menus[1].items[2] = "  ";
        s.menus[1].items[4] = "x, y ,z";
        s.menus[1].descriptions[4][1] = " , ";
        s.menus[1].descriptions[4][2] = ",,";
        // A nameless second menu whose only item is in slot 10, the last item slot.
        s.menus[2].title = "";
        s.menus[2].items[10] = " last ";
        s.menus[2].descriptions[10][1] = " eq ";
        s.menuCount = 2;
        cases.push_back({"commas and blanks", s});
    }
    {
        MenuSet s;
        // Texts that look like program structure: ':' divides statements in the one-line text,
        // "\r" and "\n" end lines in a typed program, "EndPrgm" and "Lbl a1" are keywords, and
        // "]]\xBBtemplib" reads like the end of a Zentab matrix followed by its store. The
        // importer must take each quoted string whole.
        s.menus[1].title = "a:b";
        s.menus[1].items[1] = "Title:Item";
        s.menus[1].items[2] = "x\ry\nz";
        s.menus[1].descriptions[2][1] = "EndPrgm:Lbl a1";
        s.menus[1].descriptions[2][3] = "]]\xBBtemplib";
        s.menuCount = 1;
        cases.push_back({"statement separators and keywords in texts", s});
    }
    {
        MenuSet s;
        s.menus[1].title = "Sep";
        // The separator byte 0xA8 in the middle of an item, as a whole item, doubled at the end of
        // the description list, and at the start of a description. A cell that is split on it must
        // not be thrown off.
        s.menus[1].items[1] = "a\xA8" "b";
        s.menus[1].items[2] = "\xA8";
        s.menus[1].descriptions[2][8] = "\xA8\xA8";
        s.menus[1].items[3] = "c";
        s.menus[1].descriptions[3][1] = "\xA8" "d";
        s.menuCount = 1;
        cases.push_back({"the Zentab separator in items and descriptions", s});
    }
    {
        MenuSet s;
        s.menus[1].title = "Gaps";
        // Item 3 with items 1 and 2 empty, a description whose item is empty, an item 10 longer
        // than the 18 bytes that Standard and EQW keep, and an empty menu 2 between two others.
        s.menus[1].items[3] = "third";
        s.menus[1].descriptions[3][1] = "eq3";
        s.menus[1].descriptions[5][1] = "no item here";
        s.menus[1].items[10] = "tenth item longer than eighteen";
        s.menus[1].descriptions[10][2] = "d2";
        s.menus[3].title = "Third";
        s.menus[3].items[1] = std::string(200, 'w');  // past any box
        s.menuCount = 3;
        cases.push_back({"gaps, long texts, an empty menu between", s});
    }
    {
        MenuSet s = test::fullSet(8, 25, 35, 48, "q");
        // Each text is exactly kLongestImportedText bytes. One byte more is refused in
        // RefusalsSayWhy.
        s.menus[8].title = std::string(kLongestImportedText, 'T');
        s.menus[8].items[1] = std::string(kLongestImportedText, 'I');
        s.menus[8].descriptions[1][1] = std::string(kLongestImportedText, 'D');
        cases.push_back({"texts as long as a menu-set file holds", s});
    }
    return cases;
}

// Wraps the option name in a std::string so it can be joined with '+' in SCOPED_TRACE, e.g. "std"
// for Standard.
std::string kindName(ToolbarKind kind) { return kindOptionName(kind); }

}  // namespace

// The property: importing what Barwright writes for a set and writing it
// again with the same kind gives the same bytes, from the one-line text and
// from the lines of a program file.
TEST(ProgramImport, EveryKindRoundTripsEverySet)
{
    // The loop compares generated bytes, not sets: Standard and EQW drop descriptions and gaps, so
    // the set read back may differ from c.set while still writing the same program.
    for (const SetCase& c : roundTripSets()) {
        for (ToolbarKind kind : kKinds) {
            SCOPED_TRACE(std::string(c.name) + ", " + kindName(kind));
            const std::string program = buildProgram(c.set, kind);
            // Path one: the one-line text that buildProgram gives, as it would be pasted.
            const ImportedProgram imported = importProgram(program);
            ASSERT_TRUE(imported.accepted) << imported.problem;
            EXPECT_EQ(imported.kind, kind);
            EXPECT_EQ(buildProgram(imported.set, kind), program);
            // Whatever the program, an import starts with menu 1 and item 1 current.
            EXPECT_EQ(imported.set.currentMenu, 1);
            EXPECT_EQ(imported.set.currentItem, 1);

            // Path two: lines to variable data (size word, 0x0D line ends, the 0x16 store byte,
            // the text tail) and back to text through programTextOfVariable. problem is only
            // filled when the result is empty.
            std::string problem;
            const std::optional<std::string> text =
                programTextOfVariable(textProgramVariable(programLines(c.set, kind)), problem);
            ASSERT_TRUE(text) << problem;
            const ImportedProgram fromLines = importProgram(*text);
            ASSERT_TRUE(fromLines.accepted) << fromLines.problem;
            EXPECT_EQ(fromLines.kind, kind);
            EXPECT_EQ(buildProgram(fromLines.set, kind), program);
        }
    }
}

// Each kind carries back what it holds: Zentab all of it, the standard
// menu names and items, EQW names, items and each item's first
// description at its place.
TEST(ProgramImport, EachKindCarriesBackWhatItHolds)
{
    MenuSet set = test::fullSet(3, 25, 35, 48, "abcdefghij");
    // Item 2 of menu 2 and all of its descriptions are cleared, leaving a gap before item 3.
    set.menus[2].items[2].clear();  // a gap: item 3 keeps its place where the kind says so
    for (int d = 1; d <= kDescriptions; ++d)
        set.menus[2].descriptions[2][d].clear();

    // Zentab keeps every text, so whole menus compare equal to the originals.
    const ImportedProgram zentab = importProgram(generateZentabMatrix(set));
    ASSERT_TRUE(zentab.accepted) << zentab.problem;
    EXPECT_EQ(zentab.set.menuCount, 3);
    for (int m = 1; m <= 3; ++m)
        EXPECT_EQ(zentab.set.menus[m], set.menus[m]) << "menu " << m;

    const ImportedProgram standard = importProgram(generateStandardMenu(set));
    ASSERT_TRUE(standard.accepted) << standard.problem;
    const ImportedProgram eqw = importProgram(generateEqwToolbar(set));
    ASSERT_TRUE(eqw.accepted) << eqw.problem;
    for (int m = 1; m <= 3; ++m) {
        SCOPED_TRACE("menu " + std::to_string(m));
        // The expected menus are built by hand from the rules of each kind. Both keep the title.
        // Standard packs the items to the front. EQW keeps each item in its slot, together with
        // only its first description.
        ToolbarMenu std{}, eq{};
        std.title = eq.title = set.menus[m].title;
        int packed = 0;
        for (int i = 1; i <= kEditedItems; ++i) {
            if (set.menus[m].items[i].empty())
                continue;
            // Standard and EQW both keep only the first 18 bytes of an item: for example, "tenth
            // item longer than eighteen" comes back as "tenth item longer ".
            const std::string cut = set.menus[m].items[i].substr(0, 18);
            // The pre-increment numbers the kept items 1, 2, 3…, so with item 2 empty, item 3
            // lands in slot 2.
            std.items[++packed] = cut;  // the custom menu keeps no gaps
            eq.items[i] = cut;
            eq.descriptions[i][1] = set.menus[m].descriptions[i][1];
        }
        EXPECT_EQ(standard.set.menus[m], std);
        EXPECT_EQ(eqw.set.menus[m], eq);
    }
    EXPECT_EQ(standard.set.menuCount, 3);
    EXPECT_EQ(eqw.set.menuCount, 3);
}

// Programs as a user may have typed them on the calculator or in a link
// program: each reads as the program Barwright would write for it.
TEST(ProgramImport, TypedProgramsAreRead)
{
    MenuSet alg;
    alg.menus[1].title = "Alg";
    alg.menus[1].items[1] = "x+y";
    alg.menus[1].items[2] = "sq";
    alg.menuCount = 1;
    // EQW carries one equation per item, its first description; here only item 1 has one.
    MenuSet withEquation = alg;
    withEquation.menus[1].descriptions[1][1] = "a+b";
    MenuSet zentab;
    zentab.menus[1].title = "A";
    zentab.menus[1].items[1] = "x";
    zentab.menus[1].descriptions[1][1] = "1";
    zentab.menus[2].title = "B";
    zentab.menuCount = 2;

    struct Case {
        const char* what;
        std::string program;
        ToolbarKind kind;
        MenuSet means;
    };
    // Each case is compared by the program it would regenerate. Statements a typed text leaves
    // out, such as CustmOn, come back from buildProgram. An EQW item whose label has no Lbl gets
    // an empty equation.
    const std::vector<Case> cases = {
        {"line ends, blanks, no CustmOn", "()\r\nPrgm\r\nCustom\r\n  Title \"Alg\"\r\nItem  \"x+y\" \r\nItem\"sq\"\r\nEndCustm\r\nEndPrgm\r\n",
         ToolbarKind::Standard, alg},
        {"a colon before each line, words in any case", ":()\n:prgm\n:custom\n:title \"Alg\"\n:ITEM \"x+y\":item \"sq\"\n:endcustm\n:custmon\n:endprgm",
         ToolbarKind::Standard, alg},
        {"a program's name before its parameters", "tb()\rPrgm\rCustom\rTitle\"Alg\"\rItem\"x+y\"\rItem\"sq\"\rEndCustm\rEndPrgm",
         ToolbarKind::Standard, alg},
        {"the EQW toolbar spread over lines",
         "()\nPrgm\nLocal ins\nDefine ins( txt ) = Prgm\nmain\\sendtext(txt)\nEndPrgm\nToolbar\nTitle \"Alg\"\n"
         "Item \"x+y\", a1\nItem \"sq\", a2\nEndTBar\nReturn\nLbl a1\nins(\"a+b\")\nreturn\nLbl a2\nins(\"\")\nreturn\nEndPrgm",
         ToolbarKind::Eqw, withEquation},
        {"EQW labels of the user's own, and a label without its Lbl",
         ":():Prgm:Local ins:Define ins(txt)=Prgm:main\\sendtext(txt):EndPrgm:Toolbar:Title\"Alg\":Item\"x+y\",go:"
         "Item\"sq\",Sq:EndTBar:Return:Lbl go:ins(\"a+b\"):return:EndPrgm",
         ToolbarKind::Eqw, withEquation},
        {"a Zentab matrix with blanks, fewer rows and fewer separators",
         bytes(":():Prgm:[ [ \"A\" , \"B\" ] [ \"x¨1\" , \"\" ] ] » templib : convlib( templib ) : DelVar  templib :DispHome:EndPrgm"),
         ToolbarKind::Zentab, zentab},
        {"a Zentab matrix stored with ->", bytes("()\rPrgm\r[[\"A\",\"B\"][\"x¨1\",\"\"]]->templib\rconvlib(templib)\rDelVar templib\rDispHome\rEndPrgm"),
         ToolbarKind::Zentab, zentab},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ImportedProgram imported = importProgram(c.program);
        ASSERT_TRUE(imported.accepted) << imported.problem;
        EXPECT_EQ(imported.kind, c.kind);
        EXPECT_EQ(buildProgram(imported.set, c.kind), buildProgram(c.means, c.kind));
    }
}

// Anything else is refused, with a reason that says what is wrong and, for
// a limit, which menu or item is past it.
TEST(ProgramImport, RefusalsSayWhy)
{
    // Nine Title statements, one past the eight menus; std11 gives eleven items to one menu, one
    // past ten.
    const std::string std9 = [] {
        std::string p = ":():Prgm:Custom:";
        for (int m = 1; m <= 9; ++m)
            p += "Title\"M" + std::to_string(m) + "\":";
        return p + "EndCustm:EndPrgm";
    }();
    const std::string std11 = [] {
        std::string p = ":():Prgm:Custom:Title\"Ten\":";
        for (int i = 1; i <= 11; ++i)
            p += "Item\"i" + std::to_string(i) + "\":";
        return p + "EndCustm:EndPrgm";
    }();
    MenuSet nine = test::fullSet(8, 3, 3, 3, "abc");
    std::string zentab9 = generateZentabMatrix(nine);
    // The first "][" closes the row of menu names, so the insert gives that row a ninth name while
    // every item row keeps eight cells.
    zentab9.insert(zentab9.find("]["), ",\"Ninth\"");  // a ninth name, the rows one short
    MenuSet one;
    one.menus[1].title = "One";
    one.menus[1].items[1] = "x";
    one.menuCount = 1;
    std::string zentabRow12 = generateZentabMatrix(one);
    // Fills the last all-empty row of the matrix; the expected reason counts that row as item 11.
    zentabRow12.replace(zentabRow12.rfind("[\"\"]"), 4, "[\"eleventh\"]");
    std::string tooLong = generateStandardMenu(one);
    // Item "x" becomes one byte longer than kLongestImportedText, which the reason gives as 4096.
    tooLong.replace(tooLong.find("\"x\""), 3, "\"" + std::string(kLongestImportedText + 1, 'x') + "\"");

    struct Case {
        const char* what;
        std::string program;
        std::string reasonHas;
    };
    const std::vector<Case> cases = {
        {"nothing", "  \r\n : ", "no program"},
        {"another program", ":():Prgm:Disp \"hello\":EndPrgm", "not a toolbar program"},
        {"no Prgm", "Custom:Title\"a\":EndCustm", "does not begin with \"()\" and \"Prgm\""},
        {"a string not closed", ":():Prgm:Custom:Title\"Alg:EndCustm:EndPrgm", "not closed"},
        {"nine menus", std9, "Menu 9 (\"M9\") is past the limit"},
        {"eleven items", std11, "Item 11 (\"i11\") of menu 1 (\"Ten\") is past the limit"},
        {"an item before a name", ":():Prgm:Custom:Item\"x\":EndCustm:EndPrgm", "before the first menu name"},
        {"nine Zentab columns", zentab9, "Menu 9 (\"Ninth\") is past the limit"},
        {"an eleventh Zentab item", zentabRow12, "Item 11 (\"eleventh\") of menu 1 (\"One\") is past the limit"},
        {"a number in the matrix", bytes(":():Prgm:[[\"a\"][1]]»templib:convlib(templib):DelVar templib:DispHome:EndPrgm"),
         "other than strings"},
        {"rows of different lengths",
         bytes(":():Prgm:[[\"a\",\"b\"][\"x\"]]»templib:convlib(templib):DelVar templib:DispHome:EndPrgm"),
         "1 strings in row 2 and 2 menu names"},
        {"a text a menu-set file cannot hold", tooLong, "holds at most 4096"},
        {"a line end in a text quoted in the reason", ":():Prgm:Custom:Title\"a\r\nb\"x:EndCustm:EndPrgm",
         "\"Title\"a...\" stands where \"EndCustm\" belongs"},
        {"more after EndPrgm", ":():Prgm:Custom:EndCustm:EndPrgm:Disp 1", "more after \"EndPrgm\""},
        {"no EndPrgm", ":():Prgm:Custom:Title\"a\":EndCustm", "ends where \"EndPrgm\" belongs"},
        {"an EQW item past ten", ":():Prgm:Local ins:Define ins(txt)=Prgm:main\\sendtext(txt):EndPrgm:Toolbar:"
                                 "Title\"A\":Item\"x\",a11:EndTBar:Return:EndPrgm",
         "Item 11 (\"x\") of menu 1 (\"A\") is past the limit"},
        {"an EQW label of no item", ":():Prgm:Local ins:Define ins(txt)=Prgm:main\\sendtext(txt):EndPrgm:Toolbar:"
                                    "Title\"A\":Item\"x\",a1:EndTBar:Return:Lbl b7:ins(\"q\"):return:EndPrgm",
         "\"b7\" belongs to no item"},
        {"an EQW label given twice", ":():Prgm:Local ins:Define ins(txt)=Prgm:main\\sendtext(txt):EndPrgm:Toolbar:"
                                     "Title\"A\":Item\"x\",a1:Item\"y\",a1:EndTBar:Return:EndPrgm",
         "two items jump to the label"},
        {"an EQW label without ins", ":():Prgm:Local ins:Define ins(txt)=Prgm:main\\sendtext(txt):EndPrgm:Toolbar:"
                                     "Title\"A\":Item\"x\",a1:EndTBar:Return:Lbl a1:Disp 1:return:EndPrgm",
         "where ins(\"equation\") belongs"},
    };
    // Each refusal must give a one-line reason and leave an empty set behind; menuCount 0 shows
    // that nothing half-read leaks out.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ImportedProgram imported = importProgram(c.program);
        EXPECT_FALSE(imported.accepted);
        EXPECT_NE(imported.problem.find(c.reasonHas), std::string::npos) << imported.problem;
        EXPECT_EQ(imported.problem.find('\n'), std::string::npos);
        EXPECT_EQ(imported.set.menuCount, 0);
    }
}

TEST(ProgramImport, VariableDataThatHoldsNoProgramTextIsRefused)
{
    const std::string good = textProgramVariable(programLines(test::workedExample(), ToolbarKind::Eqw));
    struct Case {
        const char* what;
        std::string data;
        std::string reasonHas;
    };
    // The byte two from the end is 0x08 in the text form's tail (…08 DC). Zeroing it makes the
    // data look like a tokenized program.
    std::string tokenized = good;
    tokenized[tokenized.size() - 2] = '\x00';  // no longer the text form's tail
    const std::vector<Case> cases = {
        {"empty", "", "too short"},
        {"size past the data", good.substr(0, good.size() - 1), "shorter than its size word"},
        {"tokenized", tokenized, "tokenized"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string problem;
        // An empty optional is the refusal; problem carries the reason.
        EXPECT_FALSE(programTextOfVariable(c.data, problem));
        EXPECT_NE(problem.find(c.reasonHas), std::string::npos) << problem;
    }
}

// Files: a program file as the export writes it, for each model, and a
// text file holding the one-line text; a damaged file is refused.
TEST(ProgramImport, ReadsProgramFilesAndTextFiles)
{
    test::TempFolder folder;
    const MenuSet set = test::largestSet();
    // Each kind is written as a program file for all three extensions and imported back. It is
    // then saved as plain one-line text and read again, so both file forms are covered.
    for (ToolbarKind kind : kKinds) {
        for (const char* ext : {".89p", ".9xp", ".v2p"}) {
            SCOPED_TRACE(kindName(kind) + ext);
            const fs::path file = folder.path() / (std::string("tb") + ext);
            ASSERT_EQ(writeProgramFile(file.string(), "tb", programLines(set, kind)).status, ExportStatus::Written);
            const ImportedProgram imported = importProgramFile(file);
            ASSERT_TRUE(imported.accepted) << imported.problem;
            EXPECT_EQ(imported.kind, kind);
            EXPECT_EQ(buildProgram(imported.set, kind), buildProgram(set, kind));
        }
        const fs::path text = folder.path() / "program.txt";
        std::ofstream(text, std::ios::binary) << buildProgram(set, kind);
        const ImportedProgram fromText = importProgramFile(text);
        ASSERT_TRUE(fromText.accepted) << fromText.problem;
        EXPECT_EQ(buildProgram(fromText.set, kind), buildProgram(set, kind));
    }
    // A text saved as UTF-8 with its byte-order mark (as editors write a
    // program copied from a web page) reads as the characters it shows.
    const auto utf8 = [](std::u16string_view text) {
        std::string out = "\xEF\xBB\xBF";
        for (char16_t c : text) {
            if (c < 0x80) {
                out += static_cast<char>(c);
            } else if (c < 0x800) {
                out += static_cast<char>(0xC0 | (c >> 6));
                out += static_cast<char>(0x80 | (c & 0x3F));
            } else {
                out += static_cast<char>(0xE0 | (c >> 12));
                out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        return out;
    };
    const fs::path marked = folder.path() / "marked.txt";
    const std::string zentab = generateZentabMatrix(set);
    // The calculator bytes are shown as characters, saved as UTF-8, and must import to the very
    // same Zentab matrix.
    std::ofstream(marked, std::ios::binary) << utf8(calcToWindows1252(zentab));
    const ImportedProgram fromUtf8 = importProgramFile(marked);
    ASSERT_TRUE(fromUtf8.accepted) << fromUtf8.problem;
    EXPECT_EQ(generateZentabMatrix(fromUtf8.set), zentab);
    // U+4E2D has no calculator byte, so the text is refused.
    std::ofstream(marked, std::ios::binary) << utf8(u":():Prgm:Custom:Title\"\u4E2D\":EndCustm:EndPrgm");
    EXPECT_FALSE(importProgramFile(marked).accepted);

    // The hand-built file from ASmallFileMatchesTheHandCheckedBytes must import as a Standard
    // program with menu "A" and item "x".
    const ImportedProgram fixture = importProgramFile(fs::path(PROGRAM_FIXTURES) / "one-item.89p");
    ASSERT_TRUE(fixture.accepted) << fixture.problem;
    EXPECT_EQ(fixture.kind, ToolbarKind::Standard);
    EXPECT_EQ(fixture.set.menus[1].title, "A");
    EXPECT_EQ(fixture.set.menus[1].items[1], "x");

    const fs::path damaged = folder.path() / "damaged.89p";
    // A valid TI-89 signature followed by garbage: the importer must refuse it rather than take it
    // as text.
    std::ofstream(damaged, std::ios::binary) << "**TI89**\x01\x00garbage";
    const ImportedProgram refused = importProgramFile(damaged);
    EXPECT_FALSE(refused.accepted);
    EXPECT_NE(refused.problem.find("no calculator program file"), std::string::npos) << refused.problem;

    // A text program under a program file's name is read as the text it is.
    const fs::path misnamed = folder.path() / "text.89p";
    // The importer goes by the content, not by the extension: one-line text inside a .89p name
    // still reads as text.
    std::ofstream(misnamed, std::ios::binary) << generateStandardMenu(set);
    const ImportedProgram fromMisnamed = importProgramFile(misnamed);
    ASSERT_TRUE(fromMisnamed.accepted) << fromMisnamed.problem;
    EXPECT_EQ(generateStandardMenu(fromMisnamed.set), generateStandardMenu(set));

    // A missing path and a folder are both refused with a reason that is not empty.
    const ImportedProgram missing = importProgramFile(folder.path() / "missing.txt");
    EXPECT_FALSE(missing.accepted);
    EXPECT_FALSE(missing.problem.empty());
    const ImportedProgram aFolder = importProgramFile(folder.path());
    EXPECT_FALSE(aFolder.accepted);
    EXPECT_FALSE(aFolder.problem.empty());
}

// Text that came as Windows-1252 (a link program's clipboard) reads back
// as the bytes it was made from, every byte of them.
TEST(ProgramImport, Windows1252TextGivesBackItsBytes)
{
    // Bytes 1 to 255, each once. Byte 0 is left out, as the export refuses NUL in program text.
    std::string every;
    for (int b = 1; b < 256; ++b)
        every += static_cast<char>(b);
    EXPECT_EQ(programBytesFromWindows1252(calcToWindows1252(every)), every);
    // These bytes show as glyphs that Windows-1252 lacks, yet their characters must still map back
    // to the same bytes.
    const std::u16string glyphs = calcToGlyphs("\x80\x8F\xB4");  // calculator glyphs outside Windows-1252
    EXPECT_EQ(programBytesFromWindows1252(glyphs), std::string("\x80\x8F\xB4"));
    // A character with no calculator byte gives an empty optional.
    EXPECT_FALSE(programBytesFromWindows1252(u"\U0001F600"));
}

TEST(ProgramImport, KindNames)
{
    EXPECT_STREQ(kindCaption(ToolbarKind::Zentab), "Zentab Toolbar");
    EXPECT_STREQ(kindCaption(ToolbarKind::Standard), "Std Toolbar");
    EXPECT_STREQ(kindCaption(ToolbarKind::Eqw), "EQW Toolbar");
    // The option name is the short lower-case form, unlike the caption "Std Toolbar".
    EXPECT_STREQ(kindOptionName(ToolbarKind::Standard), "std");
}

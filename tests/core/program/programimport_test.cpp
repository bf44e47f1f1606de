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

constexpr ToolbarKind kKinds[] = {ToolbarKind::Zentab, ToolbarKind::Standard, ToolbarKind::Eqw};

std::string allHighBytes()
{
    std::string high;
    for (int b = 0x80; b <= 0xFF; ++b)
        high += static_cast<char>(b);
    return high;
}

// The sets every kind must bring back: each with a name for the failure
// message.
struct SetCase {
    const char* name;
    MenuSet set;
};

std::vector<SetCase> roundTripSets()
{
    std::vector<SetCase> cases;
    cases.push_back({"empty set", MenuSet{}});
    {
        MenuSet s;
        s.Menus[1].Title = "Only";
        s.MenuCount = 1;
        cases.push_back({"one menu without items", s});
    }
    {
        MenuSet s;
        s.MenuCount = 1;
        cases.push_back({"one menu without a name", s});
    }
    cases.push_back({"worked example", test::workedExample()});
    cases.push_back({"eight full menus", test::fullSet(8, 25, 35, 48, "abcXYZ019")});
    cases.push_back({"every byte 0x80-0xFF", test::largestSet()});
    {
        // Every high byte in one text of each kind of field, the separator
        // and the store character among them.
        MenuSet s;
        s.Menus[1].Title = allHighBytes();
        s.Menus[1].Items[1] = allHighBytes();
        s.Menus[1].Descriptions[1][1] = allHighBytes();
        s.Menus[1].Descriptions[1][8] = allHighBytes();
        s.MenuCount = 1;
        cases.push_back({"all high bytes in one text", s});
    }
    {
        MenuSet s;
        s.Menus[1].Title = " a , b ";
        s.Menus[1].Items[1] = ",";
        s.Menus[1].Items[2] = "  ";
        s.Menus[1].Items[4] = "x, y ,z";
        s.Menus[1].Descriptions[4][1] = " , ";
        s.Menus[1].Descriptions[4][2] = ",,";
        s.Menus[2].Title = "";
        s.Menus[2].Items[10] = " last ";
        s.Menus[2].Descriptions[10][1] = " eq ";
        s.MenuCount = 2;
        cases.push_back({"commas and blanks", s});
    }
    {
        MenuSet s;
        s.Menus[1].Title = "a:b";
        s.Menus[1].Items[1] = "Title:Item";
        s.Menus[1].Items[2] = "x\ry\nz";
        s.Menus[1].Descriptions[2][1] = "EndPrgm:Lbl a1";
        s.Menus[1].Descriptions[2][3] = "]]\xBBtemplib";
        s.MenuCount = 1;
        cases.push_back({"statement separators and keywords in texts", s});
    }
    {
        MenuSet s;
        s.Menus[1].Title = "Sep";
        s.Menus[1].Items[1] = "a\xA8" "b";
        s.Menus[1].Items[2] = "\xA8";
        s.Menus[1].Descriptions[2][8] = "\xA8\xA8";
        s.Menus[1].Items[3] = "c";
        s.Menus[1].Descriptions[3][1] = "\xA8" "d";
        s.MenuCount = 1;
        cases.push_back({"the Zentab separator in items and descriptions", s});
    }
    {
        MenuSet s;
        s.Menus[1].Title = "Gaps";
        s.Menus[1].Items[3] = "third";
        s.Menus[1].Descriptions[3][1] = "eq3";
        s.Menus[1].Descriptions[5][1] = "no item here";
        s.Menus[1].Items[10] = "tenth item longer than eighteen";
        s.Menus[1].Descriptions[10][2] = "d2";
        s.Menus[3].Title = "Third";
        s.Menus[3].Items[1] = std::string(200, 'w');  // past any box
        s.MenuCount = 3;
        cases.push_back({"gaps, long texts, an empty menu between", s});
    }
    {
        MenuSet s = test::fullSet(8, 25, 35, 48, "q");
        s.Menus[8].Title = std::string(kLongestImportedText, 'T');
        s.Menus[8].Items[1] = std::string(kLongestImportedText, 'I');
        s.Menus[8].Descriptions[1][1] = std::string(kLongestImportedText, 'D');
        cases.push_back({"texts as long as a menu-set file holds", s});
    }
    return cases;
}

std::string kindName(ToolbarKind kind) { return KindOptionName(kind); }

}  // namespace

// The property: importing what Barwright writes for a set and writing it
// again with the same kind gives the same bytes, from the one-line text and
// from the lines of a program file.
TEST(ProgramImport, EveryKindRoundTripsEverySet)
{
    for (const SetCase& c : roundTripSets()) {
        for (ToolbarKind kind : kKinds) {
            SCOPED_TRACE(std::string(c.name) + ", " + kindName(kind));
            const std::string program = buildProgram(c.set, kind);
            const ImportedProgram imported = ImportProgram(program);
            ASSERT_TRUE(imported.Accepted) << imported.Problem;
            EXPECT_EQ(imported.Kind, kind);
            EXPECT_EQ(buildProgram(imported.Set, kind), program);
            EXPECT_EQ(imported.Set.CurrentMenu, 1);
            EXPECT_EQ(imported.Set.CurrentItem, 1);

            std::string problem;
            const std::optional<std::string> text =
                ProgramTextOfVariable(TextProgramVariable(ProgramLines(c.set, kind)), problem);
            ASSERT_TRUE(text) << problem;
            const ImportedProgram fromLines = ImportProgram(*text);
            ASSERT_TRUE(fromLines.Accepted) << fromLines.Problem;
            EXPECT_EQ(fromLines.Kind, kind);
            EXPECT_EQ(buildProgram(fromLines.Set, kind), program);
        }
    }
}

// Each kind carries back what it holds: Zentab all of it, the standard
// menu names and items, EQW names, items and each item's first
// description at its place.
TEST(ProgramImport, EachKindCarriesBackWhatItHolds)
{
    MenuSet set = test::fullSet(3, 25, 35, 48, "abcdefghij");
    set.Menus[2].Items[2].clear();  // a gap: item 3 keeps its place where the kind says so
    for (int d = 1; d <= kDescriptions; ++d)
        set.Menus[2].Descriptions[2][d].clear();

    const ImportedProgram zentab = ImportProgram(GenerateZentabMatrix(set));
    ASSERT_TRUE(zentab.Accepted) << zentab.Problem;
    EXPECT_EQ(zentab.Set.MenuCount, 3);
    for (int m = 1; m <= 3; ++m)
        EXPECT_EQ(zentab.Set.Menus[m], set.Menus[m]) << "menu " << m;

    const ImportedProgram standard = ImportProgram(GenerateStandardMenu(set));
    ASSERT_TRUE(standard.Accepted) << standard.Problem;
    const ImportedProgram eqw = ImportProgram(GenerateEqwToolbar(set));
    ASSERT_TRUE(eqw.Accepted) << eqw.Problem;
    for (int m = 1; m <= 3; ++m) {
        SCOPED_TRACE("menu " + std::to_string(m));
        ToolbarMenu std{}, eq{};
        std.Title = eq.Title = set.Menus[m].Title;
        int packed = 0;
        for (int i = 1; i <= kEditedItems; ++i) {
            if (set.Menus[m].Items[i].empty())
                continue;
            const std::string cut = set.Menus[m].Items[i].substr(0, 18);
            std.Items[++packed] = cut;  // the custom menu keeps no gaps
            eq.Items[i] = cut;
            eq.Descriptions[i][1] = set.Menus[m].Descriptions[i][1];
        }
        EXPECT_EQ(standard.Set.Menus[m], std);
        EXPECT_EQ(eqw.Set.Menus[m], eq);
    }
    EXPECT_EQ(standard.Set.MenuCount, 3);
    EXPECT_EQ(eqw.Set.MenuCount, 3);
}

// Programs as a user may have typed them on the calculator or in a link
// program: each reads as the program Barwright would write for it.
TEST(ProgramImport, TypedProgramsAreRead)
{
    MenuSet alg;
    alg.Menus[1].Title = "Alg";
    alg.Menus[1].Items[1] = "x+y";
    alg.Menus[1].Items[2] = "sq";
    alg.MenuCount = 1;
    MenuSet withEquation = alg;
    withEquation.Menus[1].Descriptions[1][1] = "a+b";
    MenuSet zentab;
    zentab.Menus[1].Title = "A";
    zentab.Menus[1].Items[1] = "x";
    zentab.Menus[1].Descriptions[1][1] = "1";
    zentab.Menus[2].Title = "B";
    zentab.MenuCount = 2;

    struct Case {
        const char* what;
        std::string program;
        ToolbarKind kind;
        MenuSet means;
    };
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
        const ImportedProgram imported = ImportProgram(c.program);
        ASSERT_TRUE(imported.Accepted) << imported.Problem;
        EXPECT_EQ(imported.Kind, c.kind);
        EXPECT_EQ(buildProgram(imported.Set, c.kind), buildProgram(c.means, c.kind));
    }
}

// Anything else is refused, with a reason that says what is wrong and, for
// a limit, which menu or item is past it.
TEST(ProgramImport, RefusalsSayWhy)
{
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
    std::string zentab9 = GenerateZentabMatrix(nine);
    zentab9.insert(zentab9.find("]["), ",\"Ninth\"");  // a ninth name, the rows one short
    MenuSet one;
    one.Menus[1].Title = "One";
    one.Menus[1].Items[1] = "x";
    one.MenuCount = 1;
    std::string zentabRow12 = GenerateZentabMatrix(one);
    zentabRow12.replace(zentabRow12.rfind("[\"\"]"), 4, "[\"eleventh\"]");
    std::string tooLong = GenerateStandardMenu(one);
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ImportedProgram imported = ImportProgram(c.program);
        EXPECT_FALSE(imported.Accepted);
        EXPECT_NE(imported.Problem.find(c.reasonHas), std::string::npos) << imported.Problem;
        EXPECT_EQ(imported.Problem.find('\n'), std::string::npos);
        EXPECT_EQ(imported.Set.MenuCount, 0);
    }
}

TEST(ProgramImport, VariableDataThatHoldsNoProgramTextIsRefused)
{
    const std::string good = TextProgramVariable(ProgramLines(test::workedExample(), ToolbarKind::Eqw));
    struct Case {
        const char* what;
        std::string data;
        std::string reasonHas;
    };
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
        EXPECT_FALSE(ProgramTextOfVariable(c.data, problem));
        EXPECT_NE(problem.find(c.reasonHas), std::string::npos) << problem;
    }
}

// Files: a program file as the export writes it, for each model, and a
// text file holding the one-line text; a damaged file is refused.
TEST(ProgramImport, ReadsProgramFilesAndTextFiles)
{
    test::TempFolder folder;
    const MenuSet set = test::largestSet();
    for (ToolbarKind kind : kKinds) {
        for (const char* ext : {".89p", ".9xp", ".v2p"}) {
            SCOPED_TRACE(kindName(kind) + ext);
            const fs::path file = folder.path() / (std::string("tb") + ext);
            ASSERT_EQ(WriteProgramFile(file.string(), "tb", ProgramLines(set, kind)).status, ExportStatus::Written);
            const ImportedProgram imported = ImportProgramFile(file);
            ASSERT_TRUE(imported.Accepted) << imported.Problem;
            EXPECT_EQ(imported.Kind, kind);
            EXPECT_EQ(buildProgram(imported.Set, kind), buildProgram(set, kind));
        }
        const fs::path text = folder.path() / "program.txt";
        std::ofstream(text, std::ios::binary) << buildProgram(set, kind);
        const ImportedProgram fromText = ImportProgramFile(text);
        ASSERT_TRUE(fromText.Accepted) << fromText.Problem;
        EXPECT_EQ(buildProgram(fromText.Set, kind), buildProgram(set, kind));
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
    const std::string zentab = GenerateZentabMatrix(set);
    std::ofstream(marked, std::ios::binary) << utf8(CalcToWindows1252(zentab));
    const ImportedProgram fromUtf8 = ImportProgramFile(marked);
    ASSERT_TRUE(fromUtf8.Accepted) << fromUtf8.Problem;
    EXPECT_EQ(GenerateZentabMatrix(fromUtf8.Set), zentab);
    std::ofstream(marked, std::ios::binary) << utf8(u":():Prgm:Custom:Title\"\u4E2D\":EndCustm:EndPrgm");
    EXPECT_FALSE(ImportProgramFile(marked).Accepted);

    const ImportedProgram fixture = ImportProgramFile(fs::path(PROGRAM_FIXTURES) / "one-item.89p");
    ASSERT_TRUE(fixture.Accepted) << fixture.Problem;
    EXPECT_EQ(fixture.Kind, ToolbarKind::Standard);
    EXPECT_EQ(fixture.Set.Menus[1].Title, "A");
    EXPECT_EQ(fixture.Set.Menus[1].Items[1], "x");

    const fs::path damaged = folder.path() / "damaged.89p";
    std::ofstream(damaged, std::ios::binary) << "**TI89**\x01\x00garbage";
    const ImportedProgram refused = ImportProgramFile(damaged);
    EXPECT_FALSE(refused.Accepted);
    EXPECT_NE(refused.Problem.find("no calculator program file"), std::string::npos) << refused.Problem;

    // A text program under a program file's name is read as the text it is.
    const fs::path misnamed = folder.path() / "text.89p";
    std::ofstream(misnamed, std::ios::binary) << GenerateStandardMenu(set);
    const ImportedProgram fromMisnamed = ImportProgramFile(misnamed);
    ASSERT_TRUE(fromMisnamed.Accepted) << fromMisnamed.Problem;
    EXPECT_EQ(GenerateStandardMenu(fromMisnamed.Set), GenerateStandardMenu(set));

    const ImportedProgram missing = ImportProgramFile(folder.path() / "missing.txt");
    EXPECT_FALSE(missing.Accepted);
    EXPECT_FALSE(missing.Problem.empty());
    const ImportedProgram aFolder = ImportProgramFile(folder.path());
    EXPECT_FALSE(aFolder.Accepted);
    EXPECT_FALSE(aFolder.Problem.empty());
}

// Text that came as Windows-1252 (a link program's clipboard) reads back
// as the bytes it was made from, every byte of them.
TEST(ProgramImport, Windows1252TextGivesBackItsBytes)
{
    std::string every;
    for (int b = 1; b < 256; ++b)
        every += static_cast<char>(b);
    EXPECT_EQ(ProgramBytesFromWindows1252(CalcToWindows1252(every)), every);
    const std::u16string glyphs = CalcToGlyphs("\x80\x8F\xB4");  // calculator glyphs outside Windows-1252
    EXPECT_EQ(ProgramBytesFromWindows1252(glyphs), std::string("\x80\x8F\xB4"));
    EXPECT_FALSE(ProgramBytesFromWindows1252(u"\U0001F600"));
}

TEST(ProgramImport, KindNames)
{
    EXPECT_STREQ(KindCaption(ToolbarKind::Zentab), "Zentab Toolbar");
    EXPECT_STREQ(KindCaption(ToolbarKind::Standard), "Std Toolbar");
    EXPECT_STREQ(KindCaption(ToolbarKind::Eqw), "EQW Toolbar");
    EXPECT_STREQ(KindOptionName(ToolbarKind::Standard), "std");
}

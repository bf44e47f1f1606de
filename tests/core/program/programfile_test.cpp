// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/testutil.h"
#include "core/files/datfile.h"
#include "core/program/generators.h"
#include "core/program/programfile.h"
#include "common/tempfolder.h"

#include <unistd.h>

#include "core/program/tifilesapi.h"

using namespace barwright;
namespace fs = std::filesystem;

namespace {

// What libtifiles' own reader finds in a file.
struct ReadBack {
    int result = -1;
    CalcModel model = CALC_NONE;
    unsigned entries = 0;
    std::string folder, name;
    int type = -1, attr = -1;
    std::string data;
    bool checksumMatches = false;
};

ReadBack readBack(const fs::path& file)
{
    tifiles_library_init();
    ReadBack r;
    FileContent* content = tifiles_content_create_regular(CALC_NONE);
    r.result = tifiles_file_read_regular(file.string().c_str(), content);
    if (r.result != 0)
        return r;  // the reader has already let go of the content
    r.model = content->model;
    r.entries = content->num_entries;
    if (content->num_entries > 0) {
        const VarEntry* e = content->entries[0];
        r.folder = e->folder;
        r.name = e->name;
        r.type = e->type;
        r.attr = e->attr;
        r.data.assign(reinterpret_cast<const char*>(e->data), e->size);
    }
    r.checksumMatches = content->checksum == content->stored_checksum;
    tifiles_content_delete_regular(content);
    return r;
}

std::string fileBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> filesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

MenuSet exampleSet(const std::string& name)
{
    MenuSet set;
    EXPECT_TRUE(readMenuSetFile(fs::path(EXAMPLES_DIR) / name, set)) << name;
    EXPECT_GT(set.menuCount, 0) << name;
    return set;
}

}  // namespace

// ---- the program's lines ----

struct LinesCase {
    ToolbarKind kind;
    std::vector<std::string> lines;
};

class WorkedExampleLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(WorkedExampleLines, OneStatementALine)
{
    EXPECT_EQ(programLines(test::workedExample(), GetParam().kind), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    ProgramLines, WorkedExampleLines,
    ::testing::Values(
        LinesCase{ToolbarKind::Standard,
                  {"()", "Prgm", "Custom", R"(Title"Alg")", R"(Item"x+y")", R"(Item"sq")", R"(Title"Trig")",
                   R"(Item"sin")", R"(Item"cos")", "EndCustm", "CustmOn", "EndPrgm"}},
        LinesCase{ToolbarKind::Eqw,
                  {"()", "Prgm", "Local ins", "Define ins(txt)=Prgm", R"(main\sendtext(txt))", "EndPrgm", "Toolbar",
                   R"(Title"Alg")", R"(Item"x+y",a1)", R"(Item"sq",a2)", R"(Title"Trig")", R"(Item"sin",b1)",
                   R"(Item"cos",b2)", "EndTBar", "Return", "Lbl a1", R"(ins("a+b"))", "return", "Lbl a2",
                   R"(ins(""))", "return", "Lbl b1", R"(ins(""))", "return", "Lbl b2", R"x(ins("cos(x)"))x", "return",
                   "EndPrgm"}},
        // The store arrow is the calculator's byte 0x16 here, not the "»"
        // of the pasted text.
        LinesCase{ToolbarKind::Zentab,
                  {"()", "Prgm",
                   test::bytes(R"x([["Alg","Trig"]["x+y¨a+b¨sum¨¨¨¨¨¨","sin¨¨¨¨¨¨¨¨"]["sq¨¨¨¨¨¨¨¨","cos¨cos(x)¨¨¨¨¨¨¨"])x"
                               R"x(["",""]["",""]["",""]["",""]["",""]["",""]["",""]["",""]["",""]])x") +
                       "\x16templib",
                   "convlib(templib)", "DelVar templib", "DispHome", "EndPrgm"}}));

TEST(ProgramLines, AgreeWithTheOneLineTextForEveryKind)
{
    // Joined by ':' behind a leading ':', with the store arrow spelled as in
    // the pasted text, the lines are the one-line text. (The texts below hold
    // neither ':' nor the two store bytes, so the join can be undone.)
    const std::vector<MenuSet> sets = {MenuSet{}, test::workedExample(),
                                       test::fullSet(8, 25, 35, 48, "ab\x80\xFF"), test::fullSet(3, 1, 0, 2, "q")};
    for (ToolbarKind kind : {ToolbarKind::Zentab, ToolbarKind::Standard, ToolbarKind::Eqw}) {
        for (const MenuSet& set : sets) {
            std::string joined;
            for (const std::string& line : programLines(set, kind))
                joined += ":" + line;
            std::replace(joined.begin(), joined.end(), '\x16', '\xBB');
            EXPECT_EQ(joined, buildProgram(set, kind)) << static_cast<int>(kind) << " menus " << set.menuCount;
        }
    }
}

TEST(ProgramLines, UserTextsAreCopiedByteForByteAndNeverSplit)
{
    // A ':' or a stray '"' in a user text, and the byte that is "»" in the
    // pasted text, stay where they are.
    MenuSet set;
    set.menuCount = 1;
    set.menus[1].title = "a:b";
    set.menus[1].items[1] = "x\"y:z\xBB";
    set.menus[1].descriptions[1][1] = "1:2";

    const std::vector<std::string> standard = programLines(set, ToolbarKind::Standard);
    EXPECT_EQ(standard, (std::vector<std::string>{"()", "Prgm", "Custom", "Title\"a:b\"", "Item\"x\"y:z\xBB\"",
                                                  "EndCustm", "CustmOn", "EndPrgm"}));
    const std::vector<std::string> eqw = programLines(set, ToolbarKind::Eqw);
    EXPECT_NE(std::find(eqw.begin(), eqw.end(), "ins(\"1:2\")"), eqw.end());
    const std::vector<std::string> zentab = programLines(set, ToolbarKind::Zentab);
    ASSERT_EQ(zentab.size(), 7u);
    EXPECT_EQ(zentab[2].rfind("[[\"a:b\"][\"x\"y:z\xBB\xA8" "1:2\xA8", 0), 0u);
    EXPECT_EQ(zentab[2].substr(zentab[2].size() - 8), "\x16templib");
}

// ---- the variable's data ----

TEST(TextProgramVariable, SizeWordLinesAndTail)
{
    struct Case {
        std::vector<std::string> lines;
        std::string data;
    };
    const std::string tail("\x00\x00\x01\x19\xE4\xE5\x00\x00\x08\xDC", 10);
    const Case cases[] = {
        // 2 + 1 + 4 + 1 + 7 text bytes and the 10 bytes after it: 25 = 0x19.
        {{"()", "Prgm", "EndPrgm"}, std::string("\x00\x19", 2) + "()\x0DPrgm\x0D" "EndPrgm" + tail},
        {{"x"}, std::string("\x00\x0B", 2) + "x" + tail},
        // A body of 256 bytes sets the high byte of the size word.
        {{std::string(246, 'a')}, std::string("\x01\x00", 2) + std::string(246, 'a') + tail},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textProgramVariable(c.lines), c.data) << c.lines.front();
}

// ---- names ----

TEST(ProgramNames, TypedNamesAreCheckedAndLowered)
{
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"toolbar", "toolbar"}, {"A", "a"},        {"Menu_2", "menu_2"}, {"abcdefgh", "abcdefgh"},
        {"z9_", "z9_"},         {"", std::nullopt}, {"abcdefghi", std::nullopt}, {"9lives", std::nullopt},
        {"_tb", std::nullopt},  {"a b", std::nullopt}, {"a-b", std::nullopt}, {"a.b", std::nullopt},
        {"caf\xC3\xA9", std::nullopt}, {"tb\\x", std::nullopt},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(calculatorProgramName(typed), expected) << typed;
}

TEST(ProgramNames, TheDefaultComesFromTheSetsFileName)
{
    const std::pair<std::string, std::string> cases[] = {
        {"worked.dat", "worked"},       {"calculus.dat", "calculus"}, {"My Set 2.dat", "myset2"},
        {"/home/u/Alg.Trig.dat", "alg"}, {"C:\\sets\\eqw.dat", "eqw"}, {"verylongname.dat", "verylong"},
        {"2024 menus.dat", "menus"},    {"_x_1.dat", "x_1"},          {"2024.dat", "toolbar"},
        {"", "toolbar"},                {"--.dat", "toolbar"},
    };
    for (const auto& [file, expected] : cases) {
        EXPECT_EQ(defaultProgramName(file), expected) << file;
        EXPECT_EQ(calculatorProgramName(defaultProgramName(file)), expected) << file;
    }
}

TEST(ProgramFiles, TheModelFollowsTheExtension)
{
    const std::pair<std::string, std::optional<CalculatorModel>> cases[] = {
        {"a.89p", CalculatorModel::Ti89},       {"dir.x/A.89P", CalculatorModel::Ti89},
        {"a.9xp", CalculatorModel::Ti92Plus},   {"a.v2p", CalculatorModel::Voyage200},
        {"a.89p.txt", std::nullopt},            {"a.92p", std::nullopt},
        {"a", std::nullopt},                    {"89p", std::nullopt},
    };
    for (const auto& [file, expected] : cases)
        EXPECT_EQ(modelForFileName(file), expected) << file;
}

// ---- files written ----

TEST(ProgramFiles, EachKindOfEachExampleReadsBackForEveryModel)
{
    test::TempFolder folder;
    // A Voyage 200 file carries the TI-92 Plus signature (the two take the
    // same files), so the reader names it a TI-92 Plus file.
    const std::pair<std::string, CalcModel> models[] = {
        {".89p", CALC_TI89}, {".9xp", CALC_TI92P}, {".v2p", CALC_TI92P}};
    for (const std::string example : {"worked.dat", "calculus.dat"}) {
        const MenuSet set = exampleSet(example);
        for (ToolbarKind kind : {ToolbarKind::Zentab, ToolbarKind::Standard, ToolbarKind::Eqw}) {
            for (const auto& [extension, model] : models) {
                const std::string what = example + " kind " + std::to_string(static_cast<int>(kind)) + extension;
                const fs::path file = folder.path() / ("out" + extension);
                const std::vector<std::string> lines = programLines(set, kind);
                const ExportOutcome outcome = writeProgramFile(file.string(), "Tool_1", lines);
                ASSERT_EQ(outcome.status, ExportStatus::Written) << what << ": " << outcome.message;
                EXPECT_EQ(outcome.message, "");

                const ReadBack r = readBack(file);
                ASSERT_EQ(r.result, 0) << what;
                EXPECT_EQ(r.model, model) << what;
                EXPECT_EQ(r.entries, 1u) << what;
                EXPECT_EQ(r.folder, "main") << what;
                EXPECT_EQ(r.name, "tool_1") << what;
                EXPECT_EQ(r.type, 0x12) << what;
                EXPECT_EQ(r.attr, 0) << what;
                EXPECT_EQ(r.data, textProgramVariable(lines)) << what;
                EXPECT_TRUE(r.checksumMatches) << what;
                // The one line of the calculator text starts the data, right
                // after the size word; the tail ends it.
                EXPECT_EQ(r.data.compare(2, 8, "()\x0DPrgm\x0D"), 0) << what;
                EXPECT_EQ(r.data.substr(r.data.size() - 2), "\x08\xDC") << what;
                EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"out" + extension}) << what;
                fs::remove(file);
            }
        }
    }
}

TEST(ProgramFiles, ASmallFileMatchesTheHandCheckedBytes)
{
    // fixtures/one-item.89p, the Std program of one menu "A" with one item
    // "x", named "tb":
    //   0x00  "**TI89**" 01 00          signature of a TI-89 file
    //   0x0A  "main" and 4 zeros        the folder
    //   0x12  "Barwright toolbar program", zero-padded to 40 bytes: comment
    //   0x3A  01 00                     one entry (little-endian)
    //   0x3C  52 00 00 00               its data starts at 0x52
    //   0x40  "tb" and 6 zeros          the program's name
    //   0x48  12 00 00 00               type program, no attributes
    //   0x4C  9C 00 00 00               file size 156 (0x52 + 4 + 68 + 2)
    //   0x50  A5 5A                     end of the header
    //   0x52  00 00 00 00               before every variable
    //   0x56  00 42                     size word: 66 bytes follow
    //   0x58  "()" 0D "Prgm" 0D "Custom" 0D "Title"A"" 0D "Item"x"" 0D
    //         "EndCustm" 0D "CustmOn" 0D "EndPrgm"   the lines (56 bytes)
    //   0x90  00 00 01                  end of text, cursor position
    //   0x93  19 E4 E5 00 00 08 DC      tail of a program not yet tokenized
    //   0x9A  31 15                     checksum: the 68 data bytes from the
    //                                   size word on, summed: 0x1531,
    //                                   little-endian
    // The fixture was put together byte by byte from this table, not by
    // Barwright.
    MenuSet set;
    set.menuCount = 1;
    set.menus[1].title = "A";
    set.menus[1].items[1] = "x";
    test::TempFolder folder;
    const fs::path file = folder.path() / "tb.89p";
    ASSERT_EQ(writeProgramFile(file.string(), "tb", programLines(set, ToolbarKind::Standard)).status,
              ExportStatus::Written);
    EXPECT_EQ(fileBytes(file), fileBytes(fs::path(PROGRAM_FIXTURES) / "one-item.89p"));
}

TEST(ProgramFiles, RefusalsWriteNothing)
{
    struct Case {
        std::string file, name;
        std::vector<std::string> lines;
        ExportStatus status;
        std::string messageHas;
    };
    const std::vector<std::string> fine = programLines(test::workedExample(), ToolbarKind::Standard);
    // Zentab cells of 100-byte texts: far more than a variable's 64 KB.
    const std::vector<std::string> huge = programLines(test::fullSet(8, 100, 100, 100, "ab"), ToolbarKind::Zentab);
    const Case cases[] = {
        {"p.89p", "9lives", fine, ExportStatus::BadName, "a letter first"},
        {"p.89p", "", fine, ExportStatus::BadName, "1 to 8 characters"},
        {"p.89p", "waytoolong", fine, ExportStatus::BadName, "1 to 8 characters"},
        {"p.txt", "tb", fine, ExportStatus::BadExtension, ".89p (TI-89), .9xp (TI-92 Plus) or .v2p (Voyage 200)"},
        {"p.89p", "tb", huge, ExportStatus::TooLarge, "too large"},
        {"p.89p", "tb", {"()", "Prgm", std::string("Title\"a\0b\"", 10), "EndPrgm"}, ExportStatus::NulByte,
         "character 0"},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        const ExportOutcome outcome = writeProgramFile((folder.path() / c.file).string(), c.name, c.lines);
        EXPECT_EQ(outcome.status, c.status) << c.name;
        EXPECT_NE(outcome.message.find(c.messageHas), std::string::npos) << outcome.message;
        EXPECT_EQ(outcome.message.find('\n'), std::string::npos) << outcome.message;
        EXPECT_TRUE(filesIn(folder.path()).empty()) << c.name;
    }
}

TEST(ProgramFiles, AFailedWriteSaysWhyAndLeavesNothingHalfWritten)
{
    const std::vector<std::string> lines = programLines(test::workedExample(), ToolbarKind::Eqw);
    test::TempFolder folder;
    std::ofstream(folder.path() / "plain-file") << "not a folder";
    fs::create_directory(folder.path() / "taken.89p");
    fs::create_directory(folder.path() / "locked");
    fs::permissions(folder.path() / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    const bool lockedHolds = ::access((folder.path() / "locked").string().c_str(), W_OK) != 0;  // not for root

    struct Case {
        fs::path file;
        std::string messageHas;
    };
    std::vector<Case> cases = {
        {folder.path() / "no-such-folder" / "p.89p", "No such file or directory"},
#ifdef _WIN32
        // Windows tells a path through a file as a missing one.
        {folder.path() / "plain-file" / "p.89p", "No such file or directory"},
#else
        {folder.path() / "plain-file" / "p.89p", "Not a directory"},
#endif
        // The file is made beside the name and cannot take its place.
        {folder.path() / "taken.89p", "Cannot write"},
    };
    if (lockedHolds)
        cases.push_back({folder.path() / "locked" / "p.89p", "Permission denied"});
    const std::vector<std::string> before = filesIn(folder.path());
    for (const Case& c : cases) {
        const ExportOutcome outcome = writeProgramFile(c.file.string(), "tb", lines);
        EXPECT_EQ(outcome.status, ExportStatus::CannotWrite) << c.file;
        EXPECT_EQ(outcome.message.rfind("Cannot write " + c.file.string(), 0), 0u) << outcome.message;
        EXPECT_NE(outcome.message.find(c.messageHas), std::string::npos) << outcome.message;
    }
    EXPECT_EQ(filesIn(folder.path()), before);
    EXPECT_TRUE(fs::is_empty(folder.path() / "taken.89p"));
    EXPECT_TRUE(fs::is_empty(folder.path() / "locked"));
    fs::permissions(folder.path() / "locked", fs::perms::owner_all);
}

TEST(ProgramFiles, AnExistingFileIsReplacedWhole)
{
    test::TempFolder folder;
    const fs::path file = folder.path() / "p.9xp";
    std::ofstream(file, std::ios::binary) << std::string(5000, 'z');
    const std::vector<std::string> lines = programLines(test::workedExample(), ToolbarKind::Standard);
    ASSERT_EQ(writeProgramFile(file.string(), "p", lines).status, ExportStatus::Written);
    const ReadBack r = readBack(file);
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.data, textProgramVariable(lines));
    EXPECT_EQ(fs::file_size(file), 82 + 4 + r.data.size() + 2);
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"p.9xp"});
}

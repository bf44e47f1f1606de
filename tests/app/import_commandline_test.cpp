// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/runcommandline.h"
#include "common/tempfolder.h"
#include "common/testutil.h"
#include "core/files/datfile.h"
#include "core/program/generators.h"
#include "core/program/programfile.h"

using namespace barwright;
using barwright::test::Outcome;
using barwright::test::run;
namespace fs = std::filesystem;

namespace {

// Reads the whole file. A file that cannot be opened gives "", because a failed stream yields the
// end iterator at once.
std::string fileBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::string& bytes)
{
    // The temporary ofstream is flushed and closed at the end of the statement.
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace

// --import-program FILE OUT.dat: the .dat written holds the set, so that
// the program printed from it is the program imported, for every kind,
// from a text file and from a program file; the kind goes to stderr.
TEST(ImportCommandLine, WritesTheSetAndTellsTheKind)
{
    test::TempFolder folder;
    // largestSet has eight menus, as the expected messages say.
    const MenuSet set = test::largestSet();
    struct Case {
        ToolbarKind kind;
        const char* told;
    };
    for (const Case& c : {Case{ToolbarKind::Zentab, "Zentab Toolbar (zentab), 8 menus"},
                          Case{ToolbarKind::Standard, "Std Toolbar (std), 8 menus"},
                          Case{ToolbarKind::Eqw, "EQW Toolbar (eqw), 8 menus"}}) {
        // The text form of the program serves both as the reference output and as one of the two
        // inputs.
        const std::string program = buildProgram(set, c.kind);
        const fs::path text = folder.path() / "program.txt";
        const fs::path file = folder.path() / "program.v2p";
        writeBytes(text, program);
        // The same program is also written as a .v2p program file, so that both import paths are
        // exercised.
        ASSERT_EQ(writeProgramFile(file.string(), "tb", programLines(set, c.kind)).status, ExportStatus::Written);
        // Both sources must import to a set that rebuilds the same program text, byte for byte.
        for (const fs::path& from : {text, file}) {
            SCOPED_TRACE(from.filename().string() + " " + c.told);
            const fs::path out = folder.path() / "out.dat";
            const Outcome r = run({"--import-program", from.string(), out.string()});
            EXPECT_EQ(r.code, 0);
            EXPECT_EQ(r.out, "");
            // The kind and the menu count go to stderr after the input path, while stdout stays
            // empty.
            EXPECT_EQ(r.err, "barwright: " + from.string() + ": " + c.told + "\n");
            MenuSet back;
            readMenuSet(fileBytes(out), back);
            EXPECT_EQ(buildProgram(back, c.kind), program);
        }
    }
}

// A refused program: exit 1, one line with the reason, and OUT.dat as it
// was. Wrong arguments: exit 2, nothing written.
TEST(ImportCommandLine, RefusalsAndBadUsage)
{
    test::TempFolder folder;
    const fs::path out = folder.path() / "kept.dat";
    // before holds the bytes of OUT that every refusal below must leave untouched.
    const std::string before = writeMenuSet(test::workedExample());
    writeBytes(out, before);
    const fs::path other = folder.path() / "other.txt";
    writeBytes(other, ":():Prgm:Disp \"hello\":EndPrgm");
    const fs::path nine = folder.path() / "nine.txt";
    // Nine Title entries, one more than the eight-menu limit the expected message reports at Menu
    // 9.
    std::string p = ":():Prgm:Custom:";
    for (int m = 1; m <= 9; ++m)
        p += "Title\"M" + std::to_string(m) + "\":";
    writeBytes(nine, p + "EndCustm:EndPrgm");

    struct Case {
        fs::path program;
        std::string reasonHas;
    };
    const fs::path missing = folder.path() / "missing.89p";
    for (const Case& c : {Case{other, "cannot import " + other.string() + ": This is not a toolbar program"},
                          Case{nine, "cannot import " + nine.string() + ": Menu 9 (\"M9\") is past the limit"},
                          Case{missing, "cannot read " + missing.string() + ": no such file"}}) {
        // Each refused input exits 1 with a one-line reason that begins with the expected text.
        const Outcome r = run({"--import-program", c.program.string(), out.string()});
        EXPECT_EQ(r.code, 1) << c.program;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("barwright: " + c.reasonHas, 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
        EXPECT_EQ(fileBytes(out), before);
    }

    // The program and the set named the wrong way round: the program file
    // is not overwritten.
    const fs::path program = folder.path() / "tb.89p";
    ASSERT_EQ(writeProgramFile(program.string(), "tb", programLines(test::workedExample(), ToolbarKind::Eqw)).status,
              ExportStatus::Written);
    const std::string programBytes = fileBytes(program);
    // With the .dat given as FILE and the .89p as OUT, the run exits 2 with one line and no usage
    // line, and the program file keeps its bytes.
    const Outcome swapped = run({"--import-program", out.string(), program.string()});
    EXPECT_EQ(swapped.code, 2);
    EXPECT_EQ(std::count(swapped.err.begin(), swapped.err.end(), '\n'), 1);
    EXPECT_EQ(fileBytes(program), programBytes);

    // Too few or too many arguments give the message plus the usage line.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--import-program"}, {"--import-program", program.string()},
             {"--import-program", program.string(), out.string(), "extra"}}) {
        const Outcome r = run(args);
        EXPECT_EQ(r.code, 2) << args.size();
        // What was wrong, then the usage line.
        EXPECT_EQ(r.err.rfind("barwright: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find("\nusage: barwright"), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
    }
    // None of the refused runs touched OUT.
    EXPECT_EQ(fileBytes(out), before);

    const Outcome help = run({"--help"});
    EXPECT_NE(help.out.find("--import-program FILE OUT.dat"), std::string::npos);
}

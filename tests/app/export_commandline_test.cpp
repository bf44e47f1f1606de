// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/files/datfile.h"
#include "core/program/generators.h"
#include "core/program/programfile.h"
#include "core/program/tifilesapi.h"
#include "common/runcommandline.h"
#include "common/tempfolder.h"

using namespace barwright;
using barwright::test::Outcome;
using barwright::test::kWorked;
using barwright::test::run;
namespace fs = std::filesystem;

namespace {

// The model, name and data of the one variable in a program file.
struct Variable {
    // Stays CALC_NONE until a read fills in the model from the file.
    CalcModel model = CALC_NONE;
    std::string name;
    std::string data;
};

// Reads a program file with libtifiles and returns its only variable. It returns nullopt if the
// read fails, if the file holds other than one entry, or if the stored checksum differs from the
// computed one.
std::optional<Variable> readVariable(const fs::path& file)
{
    tifiles_library_init();
    // The content is created for no model, and the read sets the model that the file declares.
    FileContent* content = tifiles_content_create_regular(CALC_NONE);
    if (tifiles_file_read_regular(file.string().c_str(), content) != 0)
        return std::nullopt;
    std::optional<Variable> v;
    if (content->num_entries == 1 && content->checksum == content->stored_checksum) {
        const VarEntry* e = content->entries[0];
        // The bytes are copied into a std::string by size before the content is deleted, because e
        // points into that content.
        v = Variable{content->model, e->name, std::string(reinterpret_cast<const char*>(e->data), e->size)};
    }
    // The content is freed whether or not the entry matched; only a failed read returns before
    // this line.
    tifiles_content_delete_regular(content);
    return v;
}

bool isEmptyFolder(const fs::path& folder)
{
    // Used to show that a refused export left nothing behind, not even an empty or partial OUT.
    return fs::is_empty(folder);
}

}  // namespace

TEST(ExportCommandLine, WritesTheKindForTheModelOfTheExtension)
{
    struct Case {
        std::vector<std::string> extra;  // after KIND FILE.dat OUT
        std::string kindName;
        ToolbarKind kind;
        std::string out;
        CalcModel model;
        std::string name;
    };
    const Case cases[] = {
        {{}, "std", ToolbarKind::Standard, "a.89p", CALC_TI89, "worked"},
        {{"--name", "Alg_1"}, "zentab", ToolbarKind::Zentab, "b.9xp", CALC_TI92P, "alg_1"},
        {{"--name", "eqw"}, "eqw", ToolbarKind::Eqw, "C.V2P", CALC_TI92P, "eqw"},  // same signature
    };
    MenuSet set;
    ASSERT_TRUE(readMenuSetFile(kWorked, set));
    for (const Case& c : cases) {
        test::TempFolder folder;
        const fs::path out = folder.path() / c.out;
        std::vector<std::string> args = {"--export-program", c.kindName, kWorked, out.string()};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const Outcome r = run(args);
        EXPECT_EQ(r.code, 0) << c.out << " " << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "");
        const std::optional<Variable> v = readVariable(out);
        ASSERT_TRUE(v.has_value()) << c.out;
        EXPECT_EQ(v->model, c.model) << c.out;
        EXPECT_EQ(v->name, c.name) << c.out;
        // The stored data must equal the kind's program lines, built from the same set read
        // directly, in text-variable form.
        EXPECT_EQ(v->data, textProgramVariable(programLines(set, c.kind))) << c.out;
    }
}

// Cases 0 to 4 are argument errors that end with the usage line. Cases 5 to 7 are an OUT without a
// program extension and names that cannot be program names, each refused in one line with exit 2.
TEST(ExportCommandLine, RefusedArgumentsExitTwoWithOneLine)
{
    test::TempFolder folder;
    const std::string out = (folder.path() / "p.89p").string();
    struct Case {
        std::vector<std::string> args;
        std::string errStarts;
    };
    // Arguments that are no command end in the usage line; names that
    // cannot serve say why in one line.
    const Case cases[] = {
        {{"--export-program", "std", kWorked}, "barwright: --export-program needs OUT"},
        {{"--export-program", "Std", kWorked, out}, "barwright: unknown program kind: Std"},
        {{"--export-program", "std", kWorked, out, "--name"}, "barwright: --name needs NAME"},
        {{"--export-program", "std", kWorked, out, "--nam", "tb"}, "barwright: unknown option: --nam"},
        {{"--export-program", "std", kWorked, out, "--name", "tb", "x"}, "barwright: unexpected argument: x"},
        {{"--export-program", "std", kWorked, (folder.path() / "p.txt").string()}, "barwright: "},
        {{"--export-program", "std", kWorked, out, "--name", "1st"}, "barwright: \"1st\" cannot name a program."},
        {{"--export-program", "std", kWorked, out, "--name", "ninechars"}, "barwright: \"ninechars\""},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        const Outcome r = run(c.args);
        EXPECT_EQ(r.code, 2) << c.args.back();
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind(c.errStarts, 0), 0u) << r.err;
        // usage follows the order of the cases above.
        const bool usage = k < 5;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), usage ? 2 : 1) << r.err;
        EXPECT_EQ(r.err.find("\nusage: barwright") != std::string::npos, usage) << r.err;
        // Even a refused run must create no file in the folder.
        EXPECT_TRUE(isEmptyFolder(folder.path())) << c.args.back();
    }
    // cases[6] is the "1st" name, whose message must also carry the naming rule.
    const Outcome badName = run(cases[6].args);
    EXPECT_NE(badName.err.find(kProgramNameRule), std::string::npos);
}

// Exit 1 comes from a set that cannot be read, or from an OUT whose folder does not exist. The
// writer's own message, with its capital C, is passed through after the prefix.
TEST(ExportCommandLine, UnreadableSetOrUnwritableFileExitsOne)
{
    test::TempFolder folder;
    struct Case {
        std::string set, out, errHas;
    };
    const Case cases[] = {
        {(folder.path() / "missing.dat").string(), (folder.path() / "p.89p").string(), "cannot read"},
        {kWorked, (folder.path() / "no-folder" / "p.89p").string(), "Cannot write"},
    };
    for (const Case& c : cases) {
        const Outcome r = run({"--export-program", "eqw", c.set, c.out});
        EXPECT_EQ(r.code, 1) << c.out;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("barwright: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.errHas), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        // The missing no-folder must not have been created either.
        EXPECT_TRUE(isEmptyFolder(folder.path()));
    }
}

TEST(ExportCommandLine, HelpDescribesIt)
{
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("--export-program KIND FILE.dat OUT [--name NAME]"), std::string::npos);
    EXPECT_NE(help.out.find(".9xp (TI-92 Plus)"), std::string::npos);
}

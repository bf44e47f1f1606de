#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/commandline.h"
#include "generate/generators.h"

using namespace barwright;

namespace {

struct Outcome {
    std::optional<int> code;
    std::string out;
    std::string err;
};

Outcome run(std::vector<std::string> args)
{
    std::ostringstream out, err;
    Outcome r;
    r.code = RunCommandLine(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

const std::string kWorked = std::string(EXAMPLES_DIR) + "/worked.dat";

}  // namespace

TEST(CommandLine, PrintsTheProgramOfEachKindWithoutATrailingNewline)
{
    const Outcome standard = run({"--print-program", "std", kWorked});
    EXPECT_EQ(standard.code, 0);
    EXPECT_EQ(standard.out,
              R"x(:():Prgm:Custom:Title"Alg":Item"x+y":Item"sq":Title"Trig":Item"sin":Item"cos":EndCustm:CustmOn:EndPrgm)x");
    EXPECT_EQ(standard.err, "");

    const Outcome zentab = run({"--print-program", "zentab", kWorked});
    EXPECT_EQ(zentab.code, 0);
    EXPECT_EQ(zentab.out.rfind(":():Prgm:[[\"Alg\",\"Trig\"][\"x+y\xA8" "a+b\xA8sum", 0), 0u);

    const Outcome eqw = run({"--print-program", "eqw", kWorked});
    EXPECT_EQ(eqw.code, 0);
    EXPECT_NE(eqw.out.find("Lbl b2:ins(\"cos(x)\"):return:EndPrgm"), std::string::npos);
}

TEST(CommandLine, AMissingFileGivesTheEmptySetsProgram)
{
    const Outcome r = run({"--print-program", "std", "/no/such/file.dat"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, GenerateStandardMenu(MenuSet{}));
}

TEST(CommandLine, WrongArgumentsPrintOneUsageLineAndExitTwo)
{
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--print-program"}, {"--print-program", "std"}, {"--print-program", "Std", kWorked},
             {"--print-program", "std", kWorked, "extra"}, {"--bogus"}, {"--help", "x"}}) {
        const Outcome r = run(args);
        EXPECT_EQ(r.code, 2) << args[0];
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("usage: barwright", 0), 0u);
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
    }
}

TEST(CommandLine, HelpAndVersion)
{
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("--print-program KIND FILE.dat"), std::string::npos);
    const Outcome version = run({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, std::string("barwright ") + BARWRIGHT_VERSION + "\n");
}

TEST(CommandLine, AnythingElseStartsTheWindows)
{
    EXPECT_FALSE(run({}).code.has_value());
    EXPECT_FALSE(run({"-platform", "offscreen"}).code.has_value());
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "core/program/generators.h"

#if defined(__unix__) || defined(__APPLE__)
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "common/runcommandline.h"

using namespace barwright;
using barwright::test::Outcome;
using barwright::test::kWorked;
using barwright::test::run;

// Each kind is printed from the worked example set. The std case checks the whole output, which
// must end at EndPrgm with no newline after it. The zentab and eqw cases check only a leading
// prefix or an inner fragment.
TEST(CommandLine, PrintsTheProgramOfEachKindWithoutATrailingNewline)
{
    // kWorked is EXAMPLES_DIR/worked.dat, the example set that these tests share as FILE.dat.
    const Outcome standard = run({"--print-program", "std", kWorked});
    EXPECT_EQ(standard.code, 0);
    EXPECT_EQ(standard.out,
              R"x(:():Prgm:Custom:Title"Alg":Item"x+y":Item"sq":Title"Trig":Item"sin":Item"cos":EndCustm:CustmOn:EndPrgm)x");
    EXPECT_EQ(standard.err, "");

    const Outcome zentab = run({"--print-program", "zentab", kWorked});
    EXPECT_EQ(zentab.code, 0);
    // rfind with position 0 can only match at the start, so this asserts that the zentab output
    // begins with the prefix. The literal is split after "\xA8" so that the letters after it are
    // not read as more hex digits of the escape.
    EXPECT_EQ(zentab.out.rfind(":():Prgm:[[\"Alg\",\"Trig\"][\"x+y\xA8" "a+b\xA8sum", 0), 0u);

    const Outcome eqw = run({"--print-program", "eqw", kWorked});
    EXPECT_EQ(eqw.code, 0);
    // Only the tail of the last label has to appear somewhere in the eqw output.
    EXPECT_NE(eqw.out.find("Lbl b2:ins(\"cos(x)\"):return:EndPrgm"), std::string::npos);
}

// A mistyped name must not pass for the empty set's program.
TEST(CommandLine, AMissingFileIsRefusedWithItsName)
{
    // Every kind fails the same way: exit 1, nothing on stdout, and one stderr line that quotes
    // the path as given.
    for (const char* kind : {"std", "zentab", "eqw"}) {
        const Outcome r = run({"--print-program", kind, "/no/such/file.dat"});
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "barwright: cannot read /no/such/file.dat: no such file\n");
    }
    // The export command reads the set the same way. OUT sits in the temp folder only so that the
    // arguments are complete.
    const Outcome r = run({"--export-program", "std", "/no/such/file.dat", ::testing::TempDir() + "/never.89p"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "barwright: cannot read /no/such/file.dat: no such file\n");
}

// One line that says what was wrong, then the usage line.
TEST(CommandLine, WrongArgumentsSayWhatWasWrongThenTheUsageAndExitTwo)
{
    // said is the text expected after "barwright: " on the first stderr line.
    struct Case {
        std::vector<std::string> args;
        std::string said;
    };
    const std::string out = ::testing::TempDir() + "/never.89p";
    // "Std" without FILE still gives the unknown-kind message, not the needs-FILE one, so the kind
    // is judged before the argument count. After --version, even --help counts as an unexpected
    // argument.
    for (const Case& c : std::vector<Case>{
             {{"--print-program"}, "--print-program needs KIND (zentab, std or eqw)"},
             {{"--print-program", "std"}, "--print-program needs FILE.dat"},
             {{"--print-program", "Std", kWorked}, "unknown program kind: Std (use zentab, std or eqw)"},
             {{"--print-program", "Std"}, "unknown program kind: Std (use zentab, std or eqw)"},
             {{"--print-program", "std", kWorked, "extra"}, "unexpected argument: extra"},
             {{"--export-program", "std", kWorked}, "--export-program needs OUT.89p, OUT.9xp or OUT.v2p"},
             {{"--export-program", "std", kWorked, out, "--name"}, "--name needs NAME"},
             {{"--export-program", "std", kWorked, out, "--nam", "tb"}, "unknown option: --nam"},
             {{"--export-program", "std", kWorked, out, "tb"}, "unexpected argument: tb"},
             {{"--export-program", "std", kWorked, out, "--name", "tb", "x"}, "unexpected argument: x"},
             {{"--bogus"}, "unknown option: --bogus"},
             {{"--help", "x"}, "unexpected argument: x"},
             {{"--version", "--help"}, "unexpected argument: --help"}}) {
        const Outcome r = run(c.args);
        EXPECT_EQ(r.code, 2) << c.said;
        EXPECT_EQ(r.out, "");
        // end is the first newline, so the message line is everything before it.
        const std::size_t end = r.err.find('\n');
        ASSERT_NE(end, std::string::npos) << r.err;
        EXPECT_EQ(r.err.substr(0, end), "barwright: " + c.said);
        // rfind from end + 1 returns end + 1 only if the usage line starts right after the message
        // line.
        EXPECT_EQ(r.err.rfind("usage: barwright", end + 1), end + 1) << r.err;
        // Exactly two newlines are allowed: the message line and the usage line.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
    }
}

TEST(CommandLine, HelpAndVersion)
{
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("--print-program KIND FILE.dat"), std::string::npos);
    const Outcome version = run({"--version"});
    EXPECT_EQ(version.code, 0);
    // The version line is the program name, a space, the build's BARWRIGHT_VERSION, and a newline.
    EXPECT_EQ(version.out, std::string("barwright ") + BARWRIGHT_VERSION + "\n");
}

// A code with no value means runCommandLine did not take the arguments as a command, so the caller
// goes on to open the windows. This holds for no arguments, for Qt-style options such as
// -platform, and for bare paths, including ones with spaces.
TEST(CommandLine, AnythingElseStartsTheWindows)
{
    EXPECT_FALSE(run({}).code.has_value());
    EXPECT_FALSE(run({"-platform", "offscreen"}).code.has_value());
    EXPECT_FALSE(run({"sets/work.dat"}).code.has_value());
    EXPECT_FALSE(run({"/home/me/My Sets/trig.dat"}).code.has_value());
}

// In these cases, dash-led arguments are passed over and the first remaining argument is the set
// to open. An empty string opens nothing.
TEST(CommandLine, TheWindowsOpenTheNamedSet)
{
    const struct {
        std::vector<std::string> args;
        std::optional<std::string> file;
    } cases[] = {
        {{}, std::nullopt},
        {{"trig.dat"}, "trig.dat"},
        {{"/home/me/My Sets/trig.dat"}, "/home/me/My Sets/trig.dat"},
        {{"../up.dat"}, "../up.dat"},
        {{"--unknown", "a.dat"}, "a.dat"},
        {{"-x", "first.dat", "second.dat"}, "first.dat"},
        {{""}, std::nullopt},
    };
    // The trace shows the last argument, or "(none)" for the empty list, to tell a failing case
    // apart.
    for (const auto& c : cases)
        EXPECT_EQ(setFileToOpen(c.args), c.file) << (c.args.empty() ? std::string("(none)") : c.args.back());
}

namespace {

// An output whose every write fails, as a full disk or a closed pipe does.
class FailingBuf : public std::streambuf {
protected:
    // overflow returns eof and xsputn returns 0, so every write fails and the ostream sets badbit,
    // which runCommandLine has to notice.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

}  // namespace

// Each of these commands succeeds with stdout output. When that output cannot be written, the run
// must exit 1 with a single stderr line that starts with the fixed prefix.
TEST(CommandLine, OutputThatCannotBeWrittenExitsOneWithOneLine)
{
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--print-program", "zentab", kWorked}, {"--print-program", "eqw", kWorked},
             {"--version"}, {"--help"}}) {
        FailingBuf buf;
        std::ostream out(&buf);
        std::ostringstream err;
        EXPECT_EQ(runCommandLine(args, out, err), 1) << args[0];
        const std::string said = err.str();
        EXPECT_EQ(said.rfind("barwright: cannot write the output: ", 0), 0u) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

#if defined(__unix__) || defined(__APPLE__)
// A pipe no one writes to, or a terminal device, as FILE.dat: refused at
// once with the reason, never waited on.
TEST(CommandLine, DevicesAndPipesAreRefusedWithoutWaiting)
{
    // A fifo left over from an earlier run is unlinked first, because mkfifo fails on an existing
    // path.
    const std::string fifo = ::testing::TempDir() + "/barwright-cli-fifo.dat";
    ::unlink(fifo.c_str());
    // Nothing ever opens this fifo for writing, so a reader that opened it blocking would hang.
    // The test finishing shows the command refuses it by its type.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string link = ::testing::TempDir() + "/barwright-cli-tty.dat";
    ::unlink(link.c_str());
    // The symlink checks that the link is followed and the type of its target, a device, is
    // reported.
    ASSERT_EQ(::symlink("/dev/tty", link.c_str()), 0);
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    for (const Case& c : std::vector<Case>{
             {{"--print-program", "std", fifo}, "it is a pipe, not a file"},
             {{"--print-program", "zentab", "/dev/null"}, "it is a device, not a file"},
             {{"--print-program", "eqw", link}, "it is a device, not a file"},
             {{"--export-program", "std", fifo, ::testing::TempDir() + "/out.89p"}, "it is a pipe, not a file"},
             {{"--print-program", "std", ::testing::TempDir()}, "it is a folder, not a file"},
         }) {
        const Outcome r = run(c.args);
        // args[2] is FILE.dat in every case, and the message must quote it exactly.
        EXPECT_EQ(r.code, 1) << c.args[2];
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "barwright: cannot read " + c.args[2] + ": " + c.reason + "\n");
    }
    ::unlink(fifo.c_str());
    ::unlink(link.c_str());
}
#endif

// With no platform set, either DISPLAY or WAYLAND_DISPLAY is enough. xcb needs DISPLAY, and
// wayland-prefixed platforms need WAYLAND_DISPLAY. offscreen and vnc:... need neither.
TEST(CommandLine, TheWindowsWithoutADisplayAreRefusedWithOneLine)
{
    struct Case {
        std::string platform, display, wayland;
        bool refused;
    };
    for (const Case& c : std::vector<Case>{
             {"", "", "", true},
             {"", ":0", "", false},
             {"", "", "wayland-0", false},
             {"xcb", "", "wayland-0", true},
             {"xcb", ":1", "", false},
             {"wayland", ":1", "", true},
             {"wayland-egl", "", "wayland-1", false},
             {"offscreen", "", "", false},
             {"vnc:size=800x600", "", "", false},
         }) {
        const auto missing = missingDisplay([&c](const char* name) {
            const std::string n = name;
            // Any other variable, and every unset one, reads as "", so empty and unset are treated
            // alike here.
            return n == "QT_QPA_PLATFORM" ? c.platform : n == "DISPLAY" ? c.display : n == "WAYLAND_DISPLAY" ? c.wayland : "";
        });
#if defined(__unix__) && !defined(__APPLE__)
        const std::string what = "[" + c.platform + "|" + c.display + "|" + c.wayland + "]";
        ASSERT_EQ(missing.has_value(), c.refused) << what;
        if (missing) {
            // The refusal is one line ending in a newline, and it names --print-program as a way
            // to work without windows.
            EXPECT_EQ(std::count(missing->begin(), missing->end(), '\n'), 1);
            EXPECT_EQ(missing->back(), '\n');
            EXPECT_NE(missing->find("needs a display"), std::string::npos);
            EXPECT_NE(missing->find("--print-program"), std::string::npos);
        }
#else
        EXPECT_FALSE(missing.has_value());
#endif
    }
}

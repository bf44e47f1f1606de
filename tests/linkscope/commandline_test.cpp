// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "linkscope/commandline.h"

namespace {

// Checks that runCommandLine settles --help, --version and a missing display before any window
// exists, and otherwise hands over. Each case supplies the arguments and the DISPLAY value. It
// also gives the expected return, where no value means no exit code so the window would start,
// plus the exact standard output and a fragment the error output must hold.
struct CommandLineCase {
    const char* name;
    std::vector<std::string> args;
    std::string display;                // DISPLAY
    std::optional<int> code;            // nothing: the window starts
    std::string out, errHolds;          // what is written
};

class LinkscopeCommandLine : public ::testing::TestWithParam<CommandLineCase> {};

}  // namespace

TEST_P(LinkscopeCommandLine, AnswersBeforeAnyWindow)
{
    const CommandLineCase& c = GetParam();
    std::ostringstream out, err;
    // The lookup answers only DISPLAY from the case and gives an empty string for every other
    // name, so the real environment never leaks in.
    const auto code = linkscope::runCommandLine(c.args, out, err, [&c](const char* name) {
        return std::string(name) == "DISPLAY" ? c.display : std::string();
    });
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(out.str(), c.out);
    // An empty fragment demands silence on err. Otherwise the message must contain it and end in a
    // newline, one finished line.
    if (c.errHolds.empty()) {
        EXPECT_EQ(err.str(), "");
    } else {
        EXPECT_NE(err.str().find(c.errHolds), std::string::npos) << err.str();
        EXPECT_EQ(err.str().back(), '\n');
    }
}

// Each case's name field becomes its gtest name.
INSTANTIATE_TEST_SUITE_P(
    Linkscope, LinkscopeCommandLine,
    ::testing::Values(
        CommandLineCase{"VersionNeedsNoDisplay", {"--version"}, "", 0, "linkscope " LINKSCOPE_VERSION "\n", ""},
        CommandLineCase{"HelpNeedsNoDisplay", {"--help"}, "", 0,
                        "usage: linkscope [--help] [--version]\n"
                        "A small browser of calculator sites, with fixed links to them.\n",
                        ""},
        CommandLineCase{"NoDisplayIsOneClearLine", {}, "", 1, "", "needs a display"},
        CommandLineCase{"WithADisplayTheWindowStarts", {}, ":0", std::nullopt, "", ""},
        CommandLineCase{"QtsOwnArgumentsAreLeftToQt", {"-style", "fusion"}, ":0", std::nullopt, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/aboutinfo.h"

#include <gtest/gtest.h>

using namespace about;

namespace {

// Each of the three parts is read as a number, so leading zeros go ("02.00.056" gives "Version
// 2.0.56"). A missing part counts as 0, a fourth part is dropped, an empty version gives 0.0.0,
// and a non-numeric part such as "2.x.1" is shown as written.
TEST(AboutTexts, VersionLine)
{
    const struct {
        const char* version;
        const char* line;
    } cases[] = {
        {"2.0.56", "Version 2.0.56"},   {"1.0.3", "Version 1.0.3"},     {"02.00.056", "Version 2.0.56"},
        {"10.20.300", "Version 10.20.300"}, {"2.0", "Version 2.0.0"}, {"2.0.56.7", "Version 2.0.56"},
        {"", "Version 0.0.0"},          {"2.x.1", "Version 2.x.1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(versionLine(c.version), c.line) << c.version;
}

// " for Windows" becomes " for " plus the system name, or is removed when the name is empty. A
// description without that phrase, or an empty one, comes back unchanged.
TEST(AboutTexts, DescriptionNamesTheRunningSystem)
{
    const std::string barwright =
        "Barwright for Windows was developed to enable the user to quickly create, load, save and trade menus for "
        "the TI-89 and TI-92 Calculator. ";
    const std::string linkscope =
        "Barwright for Windows was developed to enable the user to quickly navigate to all the major TI sites. ";
    const struct {
        std::string description;
        const char* system;
        std::string shown;
    } cases[] = {
        {barwright, "Windows", barwright},
        {barwright, "Linux",
         "Barwright for Linux was developed to enable the user to quickly create, load, save and trade menus for "
         "the TI-89 and TI-92 Calculator. "},
        {linkscope, "macOS",
         "Barwright for macOS was developed to enable the user to quickly navigate to all the major TI sites. "},
        {linkscope, "", "Barwright was developed to enable the user to quickly navigate to all the major TI sites. "},
        {"A tool for calculators. ", "Linux", "A tool for calculators. "},
        {"", "Linux", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(descriptionForSystem(c.description, c.system), c.shown) << c.system << ": " << c.description;
}

// Only Linux and Windows builds check a name; on other systems this test body is empty.
TEST(AboutTexts, RunningSystemIsNamed)
{
#if defined(__linux__)
    EXPECT_EQ(runningSystemName(), "Linux");
#elif defined(_WIN32)
    EXPECT_EQ(runningSystemName(), "Windows");
#endif
}

}  // namespace

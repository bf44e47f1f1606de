// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/screen/screenrule.h"

using namespace barwright;

// The rule is strictly greater than: 11500 twips is still a small screen, and only 11501 and above
// count as large.
TEST(ScreenRule, MoreThan11500TwipsHighIsLarge)
{
    struct Case { int twips; bool large; };
    for (const Case c : {Case{0, false}, Case{11499, false}, Case{11500, false}, Case{11501, true}, Case{15360, true}})
        EXPECT_EQ(isLargeScreen(c.twips), c.large) << c.twips;
}

// Each case expects exactly one of the two start-up entries, so the entries split screens at the
// same 11500-twip line as isLargeScreen.
TEST(ScreenRule, StartupLeavesTheDescriptionsEntryOnlyToSmallScreensAndTheToolsEntryOnlyToLargeOnes)
{
    struct Case {
        int twips;
        bool descriptions;
        bool tools;
    };
    // Both sides of the boundary are checked, along with the extremes of 0 and 15360 twips.
    for (const Case c : {Case{11500, true, false}, Case{11501, false, true}, Case{0, true, false},
                         Case{15360, false, true}}) {
        const StartupEntries e = startupEntriesFor(c.twips);
        EXPECT_EQ(e.viewDescriptions, c.descriptions) << c.twips;
        EXPECT_EQ(e.toggleAllTools, c.tools) << c.twips;
    }
}

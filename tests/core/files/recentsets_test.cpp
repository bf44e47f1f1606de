// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/recentsets.h"

#include <gtest/gtest.h>

using namespace barwright;

namespace {

using List = std::vector<std::string>;

// One row of the table: the stored list, the path just used, and the list withRecentSet must
// return; name becomes the test's name suffix.
struct RecentCase {
    const char* name;
    List before;
    std::string path;
    List after;
};

class WithRecentSetTest : public testing::TestWithParam<RecentCase> {};

TEST_P(WithRecentSetTest, PutsThePathFirstOnceAndKeepsSix)
{
    const RecentCase& c = GetParam();
    // c.before is const here, so the answer can only come back as the returned list, which is
    // compared whole, order included.
    EXPECT_EQ(withRecentSet(c.before, c.path), c.after);
}

// LongStoredListIsCut traces the limit: of eight stored entries, "3" moves to the front and the
// rest keep their order, giving 3,1,2,4,5,6 once cut to six; StoredTwiceKeptOnce shows a repeated
// "1" and an empty entry dropped from the stored list.
INSTANTIATE_TEST_SUITE_P(
    Cases, WithRecentSetTest,
    testing::Values(
        RecentCase{"FirstOfAll", {}, "/a/x.dat", {"/a/x.dat"}},
        RecentCase{"NewGoesFirst", {"/a/x.dat", "/a/y.dat"}, "/b/z.dat", {"/b/z.dat", "/a/x.dat", "/a/y.dat"}},
        RecentCase{"KnownMovesUp", {"/a/x.dat", "/a/y.dat", "/a/z.dat"}, "/a/z.dat",
                   {"/a/z.dat", "/a/x.dat", "/a/y.dat"}},
        RecentCase{"AlreadyFirstStays", {"/a/x.dat", "/a/y.dat"}, "/a/x.dat", {"/a/x.dat", "/a/y.dat"}},
        RecentCase{"SameNameOtherFolderIsAnother", {"/a/x.dat"}, "/b/x.dat", {"/b/x.dat", "/a/x.dat"}},
        RecentCase{"OldestFallsOff", {"1", "2", "3", "4", "5", "6"}, "7", {"7", "1", "2", "3", "4", "5"}},
        RecentCase{"LongStoredListIsCut", {"1", "2", "3", "4", "5", "6", "7", "8"}, "3", {"3", "1", "2", "4", "5", "6"}},
        RecentCase{"StoredTwiceKeptOnce", {"1", "2", "1", ""}, "3", {"3", "1", "2"}},
        RecentCase{"EmptyPathAddsNothing", {"1", "", "2"}, "", {"1", "2"}}),
    [](const testing::TestParamInfo<RecentCase>& info) { return std::string(info.param.name); });

}  // namespace

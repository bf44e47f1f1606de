// SPDX-License-Identifier: GPL-3.0-or-later
#include "linkscope/browserrules.h"

#include <gtest/gtest.h>

#include <vector>

#include "linkscope/endpoints.h"
#include "testendpoints.h"

using namespace linkscope;

namespace {

TEST(Endpoints, EachLinkIsItsSiteWithItsPathAndQueryAsTheyStand)
{
    const struct {
        Link link;
        const char* address;
    } cases[] = {
        {Link::StartPage, "http://maker.test/ti/"},
        {Link::Search, "http://maker.test"},
        {Link::Barwright, "http://maker.test/zentab/tbmaker.htm"},
        {Link::TiCalculators, "http://edu.test/student/coll/prd/product.html"},
        {Link::TiOrg, "http://community.test/"},
        {Link::TiChat, "http://maker.test/chatfiles/chatroom.asp"},
        {Link::Eqw, "http://uni.test/~u/ti/eqw.htm"},
        {Link::Zentab, "http://maker.test/zentab/"},
        {Link::MasterProgramList, "http://uni.test/~u/ti/beta/MPL.htm"},
        {Link::TipList, "http://uni.test/~u/ti/tips.pdf"},
        {Link::MathClub, "http://mathclub.test/mathclub/"},
        {Link::BarwrightUpdate, "http://maker.test/zentab/downloads.htm"},
        {Link::Board1,
         "http://discuss.test/cgi-bin/discuss/sdbmessage.cgi?databasetoopen=calculators&topicarea=TI-89/92+Plus&do_2=1"},
        {Link::Board2, "http://boards.test/ftimath67664frm1"},
        {Link::BoardToc, "http://maker.test/zentab/zentab_toc.htm"},
        {Link::Faq1, "http://faq1.test/"},
        {Link::Faq2, "http://edu.test/student/hs/res/faqs.html"},
        {Link::Faq3, "http://faq2.test/faq/"},
        {Link::Faq4, "http://community.test/help/faq/"},
    };
    const Endpoints endpoints = browsertest::hostsPerSite();
    for (const auto& c : cases)
        EXPECT_EQ(addressOf(endpoints, c.link), c.address);
}

TEST(Endpoints, TheShippedSitesAreWebAddresses)
{
    for (const std::string& site : defaultEndpoints()) {
        const bool web = site.rfind("http://", 0) == 0 || site.rfind("https://", 0) == 0;
        EXPECT_TRUE(web) << site;
        EXPECT_GT(site.size(), std::string("https://").size()) << site;
    }
    const std::string university = defaultEndpoints()[static_cast<std::size_t>(Site::UniversityPages)];
    EXPECT_EQ(university.back(), '/') << "its links are paths relative to a home folder";
}

TEST(Cycles, DiscussionBoardsThreeThenAgain)
{
    int toggle = 1;
    std::vector<Link> opened;
    for (int i = 0; i < 4; ++i)
        opened.push_back(nextBoard(toggle));
    EXPECT_EQ(opened, (std::vector<Link>{Link::Board1, Link::Board2, Link::BoardToc, Link::Board1}));
    EXPECT_EQ(toggle, 2);
}

TEST(Cycles, FaqSitesFourThenAgain)
{
    int toggle = 1;
    std::vector<Link> opened;
    for (int i = 0; i < 5; ++i)
        opened.push_back(nextFaq(toggle));
    EXPECT_EQ(opened, (std::vector<Link>{Link::Faq1, Link::Faq2, Link::Faq3, Link::Faq4, Link::Faq1}));
    EXPECT_EQ(toggle, 2);
}

TEST(Layout, KeepsItsMarginsAndNeverGoesNegative)
{
    const struct {
        int width, height;
        BrowserLayout expected;
    } cases[] = {
        {6540, 5130, {5720, 6440, 4055}},  // the design size
        {19200, 12000, {18380, 19100, 10925}},
        {820, 1075, {0, 720, 0}},  // the smallest that fits
        {819, 1074, {0, 719, 0}},
        {100, 100, {0, 0, 0}},
        {0, 0, {0, 0, 0}},
        {-300, -50, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const BrowserLayout got = layoutFor(c.width, c.height);
        EXPECT_EQ(got.addressWidth, c.expected.addressWidth) << c.width << "x" << c.height;
        EXPECT_EQ(got.browserWidth, c.expected.browserWidth) << c.width << "x" << c.height;
        EXPECT_EQ(got.browserHeight, c.expected.browserHeight) << c.width << "x" << c.height;
    }
}

TEST(SafeBrowsing, FollowsOnlyWebAndEngineAddresses)
{
    const struct {
        const char* scheme;
        bool followed;
    } cases[] = {
        {"http", true},     {"https", true},    {"HTTP", true},       {"about", true},
        {"chrome-error", true}, {"file", false}, {"mailto", false},   {"javascript", false},
        {"ftp", false},     {"data", false},    {"ms-settings", false}, {"", false},
        {"httpx", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(followsScheme(c.scheme), c.followed) << c.scheme;
}

}  // namespace

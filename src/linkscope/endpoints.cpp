// SPDX-License-Identifier: GPL-3.0-or-later
#include "linkscope/endpoints.h"

namespace linkscope {

// The table is built on the first call only; later calls return the same object. Sites not set
// here keep whatever an Endpoints starts with.
const Endpoints& defaultEndpoints()
{
    // Hosts under the reserved .example domain stand where the site that was
    // once meant no longer exists.
    static const Endpoints endpoints = [] {
        Endpoints e;
        e[static_cast<std::size_t>(Site::Maker)] = "http://barwright.example";
        e[static_cast<std::size_t>(Site::TiEducation)] = "http://education.ti.com";
        e[static_cast<std::size_t>(Site::TiDiscussion)] = "http://discuss.ti-boards.example";
        e[static_cast<std::size_t>(Site::Community)] = "http://www.ticalc.org";
        e[static_cast<std::size_t>(Site::FirstFaq)] = "http://calcfaq.example";
        e[static_cast<std::size_t>(Site::SecondFaq)] = "http://calcsite.example";
        e[static_cast<std::size_t>(Site::UniversityPages)] = "http://www.university.example/~calcfan/";
        e[static_cast<std::size_t>(Site::MathClub)] = "http://mathclub.university.example";
        e[static_cast<std::size_t>(Site::MessageBoards)] = "http://boards.example";
        return e;
    }();
    return endpoints;
}

namespace {

// One link's address: the site's base, then the path, then the query when it is not empty.
struct LinkAddress {
    Link link;
    Site site;
    const char* path;
    const char* query;
};

// Paths and queries exactly as the links need them. University paths are
// relative to the person's home folder.
constexpr LinkAddress kLinks[] = {
    {Link::StartPage, Site::Maker, "/ti/", ""},
    {Link::Search, Site::Maker, "", ""},
    {Link::Barwright, Site::Maker, "/zentab/tbmaker.htm", ""},
    {Link::TiCalculators, Site::TiEducation, "/student/coll/prd/product.html", ""},
    {Link::TiOrg, Site::Community, "/", ""},
    {Link::TiChat, Site::Maker, "/chatfiles/chatroom.asp", ""},
    {Link::Eqw, Site::UniversityPages, "ti/eqw.htm", ""},
    {Link::Zentab, Site::Maker, "/zentab/", ""},
    {Link::MasterProgramList, Site::UniversityPages, "ti/beta/MPL.htm", ""},
    {Link::TipList, Site::UniversityPages, "ti/tips.pdf", ""},
    {Link::MathClub, Site::MathClub, "/mathclub/", ""},
    {Link::BarwrightUpdate, Site::Maker, "/zentab/downloads.htm", ""},
    {Link::Board1, Site::TiDiscussion, "/cgi-bin/discuss/sdbmessage.cgi",
     "databasetoopen=calculators&topicarea=TI-89/92+Plus&do_2=1"},
    {Link::Board2, Site::MessageBoards, "/ftimath67664frm1", ""},
    {Link::BoardToc, Site::Maker, "/zentab/zentab_toc.htm", ""},
    {Link::Faq1, Site::FirstFaq, "/", ""},
    {Link::Faq2, Site::TiEducation, "/student/hs/res/faqs.html", ""},
    {Link::Faq3, Site::SecondFaq, "/faq/", ""},
    {Link::Faq4, Site::Community, "/help/faq/", ""},
};

}  // namespace

// A linear scan that returns on the first entry for the link. The base and path are joined with
// nothing between them. So the university site's base, which ends in a slash, takes paths without
// a leading one, and Search, whose path is empty, is the site's base alone. A link with no entry
// gives an empty string.
std::string addressOf(const Endpoints& endpoints, Link link)
{
    for (const LinkAddress& entry : kLinks) {
        if (entry.link != link)
            continue;
        std::string address = endpoints[static_cast<std::size_t>(entry.site)] + entry.path;
        // Only a non-empty query adds the question mark; Board1 is the only entry with one.
        if (*entry.query)
            address += std::string("?") + entry.query;
        return address;
    }
    return {};
}

}  // namespace linkscope

// SPDX-License-Identifier: GPL-3.0-or-later
// Every web address Linkscope knows: the sites, and the fixed links as
// paths and queries on them.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace linkscope {

enum class Site : std::size_t {
    Maker,          // the maker's own site: start page, search, chat
    TiEducation,    // the calculator maker's education site
    TiDiscussion,   // the calculator maker's discussion-board server
    Community,      // a calculator community site
    FirstFaq,       // a calculator FAQ site
    SecondFaq,      // a second calculator site with a FAQ section
    UniversityPages,  // a person's calculator pages on a university server
    MathClub,       // a university's math club server
    MessageBoards,  // a hosted message-board service
    Count
};

// Each site as scheme and host (and, for the university pages, the person's
// home folder, ending in "/"). Tests point these at 127.0.0.1.
using Endpoints = std::array<std::string, static_cast<std::size_t>(Site::Count)>;

// The sites Linkscope visits.
const Endpoints& defaultEndpoints();

enum class Link {
    StartPage,
    Search,
    Barwright,
    TiCalculators,
    TiOrg,
    TiChat,
    Eqw,
    Zentab,
    MasterProgramList,
    TipList,
    MathClub,
    BarwrightUpdate,
    Board1,
    Board2,
    BoardToc,
    Faq1,
    Faq2,
    Faq3,
    Faq4,
};

// The link's address: its site, then its path and query as they stand
// (nothing is encoded or decoded on the way).
std::string addressOf(const Endpoints& endpoints, Link link);

}  // namespace linkscope

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "linkscope/endpoints.h"

namespace browsertest {

// Every site on a host of its own, so a link sent to the wrong site shows.
inline linkscope::Endpoints hostsPerSite()
{
    using linkscope::Site;
    linkscope::Endpoints e;
    e[static_cast<std::size_t>(Site::Maker)] = "http://maker.test";
    e[static_cast<std::size_t>(Site::TiEducation)] = "http://edu.test";
    e[static_cast<std::size_t>(Site::TiDiscussion)] = "http://discuss.test";
    e[static_cast<std::size_t>(Site::Community)] = "http://community.test";
    e[static_cast<std::size_t>(Site::FirstFaq)] = "http://faq1.test";
    e[static_cast<std::size_t>(Site::SecondFaq)] = "http://faq2.test";
    e[static_cast<std::size_t>(Site::UniversityPages)] = "http://uni.test/~u/";
    e[static_cast<std::size_t>(Site::MathClub)] = "http://mathclub.test";
    e[static_cast<std::size_t>(Site::MessageBoards)] = "http://boards.test";
    return e;
}

}  // namespace browsertest

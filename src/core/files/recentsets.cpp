// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/recentsets.h"

namespace barwright {

// The new path leads and the earlier names follow in their old order. Empty names and repeated
// names are dropped. For example, ["a","b","a"] with path "c" gives ["c","a","b"].
std::vector<std::string> withRecentSet(const std::vector<std::string>& recent, const std::string& path)
{
    std::vector<std::string> kept;
    if (!path.empty())
        kept.push_back(path);
    for (const std::string& earlier : recent) {
        // The cap is checked before each earlier name, so a full list of six ends the loop early.
        if (kept.size() >= kRecentSetsKept)
            break;
        if (earlier.empty() || earlier == path)
            continue;
        bool twice = false;
        for (const std::string& k : kept)
            twice = twice || k == earlier;
        if (!twice)
            kept.push_back(earlier);
    }
    return kept;
}

}  // namespace barwright

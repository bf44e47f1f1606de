// SPDX-License-Identifier: GPL-3.0-or-later
// The recent sets of the File menu: the menu-set files last opened or saved,
// newest first, each named by its full path.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace barwright {

// How many recent sets the File menu offers.
inline constexpr std::size_t kRecentSetsKept = 6;

// `recent` after `path` was opened or saved: `path` first, its earlier place
// in the list gone, empty names dropped, at most kRecentSetsKept entries.
std::vector<std::string> withRecentSet(const std::vector<std::string>& recent, const std::string& path);

}  // namespace barwright

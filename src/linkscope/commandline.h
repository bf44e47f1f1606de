// SPDX-License-Identifier: GPL-3.0-or-later
// What Linkscope's command line asks before any window is made.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace linkscope {

// --version and --help are answered on `out`; without a display (see
// about::displayFound, `env` giving the environment) one line on `err` says
// that the browser needs one. Returns the exit code when the program should
// end there, nothing when the window may start; other arguments are left to
// Qt.
std::optional<int> runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                                  const std::function<std::string(const char*)>& env);

}  // namespace linkscope

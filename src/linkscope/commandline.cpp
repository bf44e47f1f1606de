// SPDX-License-Identifier: GPL-3.0-or-later
#include "linkscope/commandline.h"

#include "about/display.h"

namespace linkscope {

// Arguments are scanned in order, and the first --version, --help or -h decides. For example,
// "--help --version" prints the help. Both are answered before the display check, so they work
// without one. They return 0, a missing display returns 1, and anything else returns nothing so
// the window may start.
std::optional<int> runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                                  const std::function<std::string(const char*)>& env)
{
    for (const std::string& arg : args) {
        if (arg == "--version") {
            out << "linkscope " << LINKSCOPE_VERSION << '\n';
            return 0;
        }
        if (arg == "--help" || arg == "-h") {
            out << "usage: linkscope [--help] [--version]\n"
                   "A small browser of calculator sites, with fixed links to them.\n";
            return 0;
        }
    }
    if (!about::displayFound(env)) {
        err << "linkscope: the browser needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set\n";
        return 1;
    }
    return std::nullopt;
}

}  // namespace linkscope

// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/display.h"

namespace about {

bool displayFound(const std::function<std::string(const char*)>& env)
{
#if defined(__unix__) && !defined(__APPLE__)
    const std::string platform = env("QT_QPA_PLATFORM");
    const bool x11 = env("DISPLAY") != "";
    const bool wayland = env("WAYLAND_DISPLAY") != "";
    // This is a prefix test, so a platform name with options after it, such as "xcb:...", still
    // counts as that platform.
    if (platform.rfind("xcb", 0) == 0)
        return x11;
    if (platform.rfind("wayland", 0) == 0)
        return wayland;
    if (!platform.empty())
        return true;  // offscreen, vnc, eglfs, ...: no display server needed
    // With no platform named, Qt may use either display server, so one of the two is enough.
    return x11 || wayland;
#else
    (void)env;
    return true;
#endif
}

}  // namespace about

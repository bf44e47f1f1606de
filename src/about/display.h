// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the windows of either program can start: on Linux and the BSDs
// they need an X or Wayland display unless Qt is told to draw elsewhere.
#pragma once

#include <functional>
#include <string>

namespace about {

// `env` gives an environment variable's value, empty when it is not set.
// Without a display Qt would end the program with an abort; each program
// says instead what it can do without one.
bool displayFound(const std::function<std::string(const char*)>& env);

}  // namespace about

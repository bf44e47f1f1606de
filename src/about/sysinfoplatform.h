// SPDX-License-Identifier: GPL-3.0-or-later
// The registry and the program starter of the running system.
#pragma once

#include <memory>

#include "about/sysinfo.h"

namespace about {

// On Windows the system registry, opened read-only; elsewhere a
// DesktopRegistry over the installed desktop system-information programs.
std::unique_ptr<Registry> systemRegistry();

// Starts programs as programs (never through a shell or a command line to be
// split), detached.
std::unique_ptr<ProgramStarter> systemProgramStarter();

}  // namespace about

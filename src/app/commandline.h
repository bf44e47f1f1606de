// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line mode of barwright: prints a program, or writes it as a
// program file, without any window.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace barwright {

// `args` are the arguments after the program name. Returns the exit code
// when the arguments ask for command-line work (--print-program,
// --export-program, --import-program, --help, --version, or an unknown --option), nothing when the windows should start.
// Output that cannot be written (a full disk, a closed pipe) exits 1 with
// one line on `err`; so does a FILE.dat that does not exist ("no such
// file"), cannot be read, or is a device or a pipe. Arguments that are no
// command (an unknown option, a wrong kind, a missing or extra argument)
// exit 2 with a line that says what was wrong, then the usage line.
std::optional<int> runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The menu-set file the windows open at start-up (`barwright FILE.dat`, or
// the file a desktop entry passes): the first of `args` (the arguments left
// once Qt has taken its own) that is not an option; nothing when there is
// none.
std::optional<std::string> setFileToOpen(const std::vector<std::string>& args);

// The windows need a display. On a system whose windows come from X11 or
// Wayland, the one-line message (ending in a line end) when the
// environment names none; nothing when the windows can start. `env` gives
// an environment variable's value, empty when it is not set.
std::optional<std::string> missingDisplay(const std::function<std::string(const char*)>& env);

}  // namespace barwright

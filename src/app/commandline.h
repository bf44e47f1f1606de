// The command-line mode of barwright: prints a program, or writes it as a
// program file, without any window.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace barwright {

// `args` are the arguments after the program name. Returns the exit code
// when the arguments ask for command-line work (--print-program,
// --export-program, --help, --version, or an unknown --option), nothing when the windows should start.
std::optional<int> RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace barwright

// SPDX-License-Identifier: GPL-3.0-or-later
// Names of menu-set files. Every menu-set file lives in the current
// directory and is named by a bare file name.
#pragma once

#include <string>

namespace barwright {

// The part of a name before its first "." (all of it when it holds none).
std::string nameBeforeFirstDot(const std::string& name);

// The file a typed name saves to: the name cut before its first ".", then
// ".dat". "abc.txt" saves to "abc.dat"; ".x" to ".dat".
std::string datFileNameFor(const std::string& typed);

// Empty when `name` is a plain file name in the current directory;
// otherwise why it is not, as a phrase for a message ("it holds a path
// separator"). Names are UTF-8.
std::string fileNameProblem(const std::string& name);

}  // namespace barwright

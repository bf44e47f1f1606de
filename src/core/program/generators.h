// SPDX-License-Identifier: GPL-3.0-or-later
// The three calculator programs built from a menu set. Each is one line of
// calculator statements joined by colons, in calculator bytes.
#pragma once

#include <string>
#include <vector>

#include "core/menuset/menuset.h"

namespace barwright {

enum class ToolbarKind { Zentab = 0, Standard = 1, Eqw = 2 };

// Reads Menus 1..MenuCount only; never the editor position.
std::string generateZentabMatrix(const MenuSet& set);
std::string generateStandardMenu(const MenuSet& set);
std::string generateEqwToolbar(const MenuSet& set);
std::string buildProgram(const MenuSet& set, ToolbarKind kind);

// The same program as the calculator's program editor holds it: one
// statement a line, without the colons that join them in the one-line text,
// the first line the parameter list "()", the second "Prgm", the last
// "EndPrgm". The store operation is the calculator's store arrow (byte
// 0x16) here; user texts are copied byte for byte and never split, whatever
// they hold (':' or '"' included).
std::vector<std::string> programLines(const MenuSet& set, ToolbarKind kind);

// What the program box holds before the first rebuild.
inline constexpr const char* kNoMenuEntered = "No Menu Entered";

}  // namespace barwright

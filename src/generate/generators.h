// The three calculator programs built from a menu set. Each is one line of
// calculator statements joined by colons, in calculator bytes.
#pragma once

#include <string>

#include "editor/menuset.h"

namespace barwright {

enum class ToolbarKind { Zentab = 0, Standard = 1, Eqw = 2 };

// Reads Menus 1..MenuCount only; never the editor position.
std::string GenerateZentabMatrix(const MenuSet& set);
std::string GenerateStandardMenu(const MenuSet& set);
std::string GenerateEqwToolbar(const MenuSet& set);
std::string GenerateProgram(const MenuSet& set, ToolbarKind kind);

// What the program box holds before the first rebuild.
inline constexpr const char* kNoMenuEntered = "No Menu Entered";

}  // namespace barwright

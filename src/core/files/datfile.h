// SPDX-License-Identifier: GPL-3.0-or-later
// The menu-set (.dat) file: for each menu, a line with its quoted name and
// ten lines of nine quoted fields (an item and its eight descriptions), every
// line ended by CR LF. Texts are written unchanged, without escapes.
#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <string_view>

#include "core/menuset/menuset.h"

namespace barwright {

// The bytes of the file for menus 1..MenuCount.
std::string writeMenuSet(const MenuSet& set);

// Reads menus into set.Menus, menu 1 first, and sets MenuCount to the number
// of menus read whole (at most eight; anything after the eighth is ignored).
// The fields of a menu cut short stay in its record, uncounted. Other
// records and the editor position are not touched.
void readMenuSet(std::istream& in, MenuSet& set);
// The same on the file's bytes in memory.
void readMenuSet(std::string_view bytes, MenuSet& set);

// ReadMenuSet on a file. A file that cannot be opened, and anything that
// is not a regular file (a device, a pipe, a folder, or a link to one),
// reads as no menus, without waiting. Returns whether the file was read.
bool readMenuSetFile(const std::filesystem::path& path, MenuSet& set);

}  // namespace barwright

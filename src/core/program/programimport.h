// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a toolbar program back into a menu set: the inverse of the three
// generators. A program comes as the one-line text the generators write, as
// the lines of a program file (one statement a line, lines ended by 0x0D),
// or as a user typed it on the calculator (blanks around separators, ':' or
// line ends between statements, a custom menu without CustmOn).
//
// What comes back is what the kind carries: menu names and items in every
// kind, all eight descriptions in the Zentab matrix, the first (the
// equation) in the EQW toolbar, none in the standard menu. For every set S
// and kind K whose texts hold no double quote, importing buildProgram(S,
// K) is accepted as kind K, and generating K from the imported set gives
// the same bytes again.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/menuset/menuset.h"
#include "core/program/generators.h"

namespace barwright {

struct ImportedProgram {
    bool accepted = false;
    ToolbarKind kind = ToolbarKind::Zentab;
    MenuSet set;          // menus 1..MenuCount; the editor stands on menu 1, item 1
    std::string problem;  // why the program was refused: one line for the user
};

// Reads the program held in `program` (calculator bytes).
ImportedProgram importProgram(std::string_view program);

// The program's text inside a program variable's data as WriteProgramFile
// stores it (size word, lines separated by 0x0D, the tail of a program in
// text form); nothing, with `problem` set, when the data holds no program
// text.
std::optional<std::string> programTextOfVariable(std::string_view data, std::string& problem);

// Reads a file holding a program: a calculator program file (.89p, .9xp,
// .v2p: a file that begins with a calculator file's signature), read with
// libtifiles, or else a text file holding the program's bytes.
ImportedProgram importProgramFile(const std::filesystem::path& path);

// Windows-1252 text (a program copied from a text that is not ours) back to
// calculator bytes; a character outside Windows-1252 is looked up among the
// calculator's glyphs. Nothing when a character has no byte at all.
std::optional<std::string> programBytesFromWindows1252(std::u16string_view text);

// The kind as the buttons name it ("Zentab Toolbar", "Std Toolbar", "EQW
// Toolbar") and as the command line names it ("zentab", "std", "eqw").
const char* kindCaption(ToolbarKind kind);
const char* kindOptionName(ToolbarKind kind);

// A text a menu-set file can carry back whole: longer ones are refused.
inline constexpr std::size_t kLongestImportedText = 4096;

// The largest file read as a program's text.
inline constexpr std::size_t kLongestProgramFile = 1 << 20;

}  // namespace barwright

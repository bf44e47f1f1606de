// SPDX-License-Identifier: GPL-3.0-or-later
// The palette lists: which file each of the six lists reads and how, how it
// is laid out, and what a selection in it puts on the clipboard. The windows
// show the entries and move the copied text to the clipboard; the rules are
// here.
#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace barwright {

// The six list boxes: three in the main window's panels, one in each
// floating palette window.
enum class PaletteList {
    MainSymbols,     // the main window's symbol panel
    MainCommands,    // the main window's all-commands panel
    MainCustom,      // the main window's custom-command panel
    SymbolsWindow,   // the floating symbols window
    CommandsWindow,  // the floating commands window
    CustomWindow,    // the floating custom-commands window
};

enum class PaletteFile { Symbols, Commands, Custom };

// Lines: every line is an entry. Fields: quoted-field text, every field is
// an entry whatever line it stands on.
enum class ListLayout { Lines, Fields };

struct PaletteListRule {
    PaletteFile file;
    ListLayout layout;
    int columns;            // columns the list lays its entries out in
    bool sorted;            // kept in list order (CompareListText), else file order
    bool appends;           // reading appends to what the list holds; otherwise it empties the list first
    bool copiesByPosition;  // a selection copies the character 33 + its 0-based row, not the entry
};

const PaletteListRule& ruleOf(PaletteList list);

// "symbols.txt", "commands.txt", "custom.txt".
const char* fileNameOf(PaletteFile file);

// The tooltip of the palette lists and panels.
inline constexpr std::string_view kPaletteTooltip =
    "1. Click on symbol or command to insert 2. Position pointer to location to insert 3. Ctrl 'V' to insert";

// Where the list files are looked for: the working folder (the current
// folder of the program), and the folder of the data files that come with
// the program ("data" beside the program).
struct PaletteFolders {
    std::filesystem::path working;
    std::filesystem::path shipped;
};

// The shipped folder of a program that lies in `programFolder`: "data"
// beside it (the build tree, a folder unpacked as is), else, for a program
// installed into PREFIX/bin, PREFIX/share/barwright when that exists.
std::filesystem::path shippedFolderBeside(const std::filesystem::path& programFolder);

// The file a list reads. "custom.txt" is always the working folder's. The
// symbol and command files, which the program only reads, are the working
// folder's when it has them and otherwise the shipped copies, so a first
// start in an empty folder shows full palettes.
std::filesystem::path paletteFilePath(PaletteFile file, const PaletteFolders& folders);

// The entries of a list file. A file that cannot be opened gives none; a
// read that fails (a line or field over the readers' bound among them)
// ends the reading with the entries read before it.
std::vector<std::string> readListEntries(std::istream& in, ListLayout layout);
std::vector<std::string> readListFile(const std::filesystem::path& path, ListLayout layout);

// Puts `entry` into a sorted list at its place in list order, after any
// equal entries. Returns its row.
int insertSorted(std::vector<std::string>& entries, std::string entry);

// Reads the list's file into `entries` as that list does: empties it first
// or appends, and keeps sorted lists sorted.
void fillPaletteList(PaletteList list, const PaletteFolders& folders, std::vector<std::string>& entries);

// What a selection of `row` (0-based; -1 for none) in `list` puts on the
// clipboard, as calculator bytes; nothing when nothing is to be copied (no
// entry at that row, or a row of the main window's symbol list whose
// character code would pass 255).
std::optional<std::string> paletteCopyText(PaletteList list, const std::vector<std::string>& entries, int row);

}  // namespace barwright

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/palettes/palettelists.h"

#include "core/files/regularfile.h"

#include <algorithm>
#include <system_error>

#include "core/text/listorder.h"
#include "core/files/fieldreader.h"
#include "core/files/linereader.h"

namespace barwright {
namespace {

// The character the main window's symbol list copies for row 0.
constexpr int kFirstSymbolCode = 33;

// The longest list file read whole; a longer one (no list Barwright
// writes) is read as a stream.
constexpr std::size_t kWholeListLimit = 1 << 20;

// Moves each entry out of the reader's `next` calls until it returns false, so a reader that stops
// on a failure still hands back every entry read before it.
template <typename Reader, typename Input>
std::vector<std::string> readAll(Input& in)
{
    Reader reader(in);
    std::vector<std::string> entries;
    std::string entry;
    while (reader.next(entry))
        entries.push_back(entry);
    return entries;
}

}  // namespace

const PaletteListRule& ruleOf(PaletteList list)
{
    using enum PaletteFile;
    using enum ListLayout;
    // Fields in order: file, layout, columns, sorted, appends, copiesByPosition. Only the main
    // symbol list copies by position, only the two custom lists are sorted, and only the two
    // command lists append.
    static const PaletteListRule mainSymbols{Symbols, Lines, 12, false, false, true};
    static const PaletteListRule mainCommands{Commands, Fields, 4, false, true, false};
    static const PaletteListRule mainCustom{Custom, Lines, 3, true, false, false};
    static const PaletteListRule symbolsWindow{Symbols, Lines, 12, false, false, false};
    static const PaletteListRule commandsWindow{Commands, Fields, 8, false, true, false};
    static const PaletteListRule customWindow{Custom, Lines, 3, true, false, false};
    switch (list) {
    case PaletteList::MainSymbols: return mainSymbols;
    case PaletteList::MainCommands: return mainCommands;
    case PaletteList::MainCustom: return mainCustom;
    case PaletteList::SymbolsWindow: return symbolsWindow;
    case PaletteList::CommandsWindow: return commandsWindow;
    case PaletteList::CustomWindow: return customWindow;
    }
    // Reached only for a value outside the enumerators; it falls back to the main symbol list's
    // rule.
    return mainSymbols;
}

const char* fileNameOf(PaletteFile file)
{
    switch (file) {
    case PaletteFile::Symbols: return "symbols.txt";
    case PaletteFile::Commands: return "commands.txt";
    case PaletteFile::Custom: return "custom.txt";
    }
    return "";
}

std::filesystem::path shippedFolderBeside(const std::filesystem::path& programFolder)
{
    std::error_code ec;
    const std::filesystem::path beside = programFolder / "data";
    if (std::filesystem::is_directory(beside, ec))
        return beside;
    // For a program in PREFIX/bin this is PREFIX/share/barwright, for example /usr/bin gives
    // /usr/share/barwright. It is taken only when the folder's name is "bin" and the folder
    // exists; otherwise "data" is returned even if it does not exist.
    const std::filesystem::path installed = programFolder.parent_path() / "share" / "barwright";
    if (programFolder.filename() == "bin" && std::filesystem::is_directory(installed, ec))
        return installed;
    return beside;
}

std::filesystem::path paletteFilePath(PaletteFile file, const PaletteFolders& folders)
{
    const std::filesystem::path own = folders.working / fileNameOf(file);
    // The custom list is written back, so it never falls back to a shipped copy. An empty shipped
    // folder means there is nothing to fall back to.
    if (file == PaletteFile::Custom || folders.shipped.empty())
        return own;
    std::error_code ec;
    // symlink_status counts a link whose target is missing as present, so such a link in the
    // working folder still hides the shipped file.
    if (std::filesystem::exists(std::filesystem::symlink_status(own, ec)))
        return own;
    return folders.shipped / fileNameOf(file);
}

std::vector<std::string> readListEntries(std::istream& in, ListLayout layout)
{
    return layout == ListLayout::Lines ? readAll<LineReader>(in) : readAll<FieldReader>(in);
}

std::vector<std::string> readListFile(const std::filesystem::path& path, ListLayout layout)
{
    // A pipe or a device in the file's place is no list: reading it could
    // wait for ever.
    // Read with the system's own calls, not a C++ file stream: a stream sets
    // up the C++ library's locales, half a megabyte that nothing else in
    // the program needs.
    std::vector<std::string> entries;
    bool streamed = false;
    std::string bytes;
    // Files up to kWholeListLimit come back in `bytes`. A longer one is passed to the callback as
    // a stream and parsed there, and `streamed` records that this happened.
    const ReadOutcome outcome = readRegularFile(path, bytes, kWholeListLimit, [&](std::istream& in) {
        entries = readListEntries(in, layout);
        streamed = true;
    });
    // Any outcome other than Read or ReadError, such as a file that cannot be opened, returns the
    // still empty list.
    if (streamed || (outcome != ReadOutcome::Read && outcome != ReadOutcome::ReadError))
        return entries;
    // A read that failed part-way gives the entries before the failure.
    std::string_view view(bytes);
    return layout == ListLayout::Lines ? readAll<LineReader>(view) : readAll<FieldReader>(view);
}

int insertSorted(std::vector<std::string>& entries, std::string entry)
{
    // upper_bound needs `entries` already in listTextLess order. It places an equal entry after
    // its equals: inserting "b" into {"a", "b"} returns row 2.
    const auto at = std::upper_bound(entries.begin(), entries.end(), entry,
                                     [](const std::string& a, const std::string& b) { return listTextLess(a, b); });
    const auto row = at - entries.begin();
    entries.insert(at, std::move(entry));
    return static_cast<int>(row);
}

void fillPaletteList(PaletteList list, const PaletteFolders& folders, std::vector<std::string>& entries)
{
    const PaletteListRule& rule = ruleOf(list);
    // Appending lists keep what they held, so each fill adds the file's entries again after them.
    if (!rule.appends)
        entries.clear();
    std::vector<std::string> read = readListFile(paletteFilePath(rule.file, folders), rule.layout);
    for (std::string& entry : read) {
        if (rule.sorted)
            insertSorted(entries, std::move(entry));
        else
            entries.push_back(std::move(entry));
    }
}

std::optional<std::string> paletteCopyText(PaletteList list, const std::vector<std::string>& entries, int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= entries.size())
        return std::nullopt;
    if (ruleOf(list).copiesByPosition) {
        // Row 0 gives code 33. Row 222 gives 255, the last one copied, and row 223 gives 256,
        // which copies nothing.
        const int code = kFirstSymbolCode + row;
        if (code > 255)
            return std::nullopt;
        return std::string(1, static_cast<char>(code));
    }
    return entries[static_cast<std::size_t>(row)];
}

}  // namespace barwright

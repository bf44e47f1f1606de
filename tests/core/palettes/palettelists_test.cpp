// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>

#include <optional>
#if defined(__unix__) || defined(__APPLE__)
#include <sys/stat.h>
#endif
#include <vector>

#include "core/editscreen/masterlist.h"
#include "core/palettes/palettelists.h"
#include "common/tempfolder.h"

using namespace barwright;
using barwright::test::TempFolder;
using barwright::test::writeBytes;
using Entries = std::vector<std::string>;

namespace {

// A working folder with the three list files, and a shipped folder with
// other contents for the two read-only ones.
class PaletteFolder : public ::testing::Test {
protected:
    // The working and shipped copies differ so that each test can tell which was read;
    // commands.txt is one comma-separated line whose quoted field keeps its trailing space, and
    // custom.txt is deliberately unsorted.
    void SetUp() override
    {
        writeBytes(work_ / "symbols.txt", "!\r\n\"\r\nzz\r\n");
        writeBytes(work_ / "commands.txt", "ClrHome,\"DelVar \",Disp\r\n");
        writeBytes(work_ / "custom.txt", "b\r\nDisp \r\nA\r\na\r\n");
        writeBytes(shipped_ / "symbols.txt", "shipped symbol\r\n");
        writeBytes(shipped_ / "commands.txt", "shipped,command\r\n");
        writeBytes(shipped_ / "custom.txt", "shipped custom\r\n");
    }

    PaletteFolders folders() const { return {work_.path(), shipped_.path()}; }

    TempFolder work_;
    TempFolder shipped_;
};

// before is the list's contents ahead of the call; after is what fillPaletteList must leave in it.
struct FillCase {
    const char* name;
    PaletteList list;
    Entries before;
    Entries after;
};

class FillLists : public PaletteFolder, public ::testing::WithParamInterface<FillCase> {};

}  // namespace

TEST_P(FillLists, ReadTheirFileAsTheListDoes)
{
    Entries entries = GetParam().before;
    fillPaletteList(GetParam().list, folders(), entries);
    EXPECT_EQ(entries, GetParam().after);
}

// Symbol and custom lists are emptied before filling, while command lists append; custom comes out
// sorted with letters compared ignoring case, so "Disp " follows "b", and the capital "A" comes
// before "a".
INSTANTIATE_TEST_SUITE_P(
    PaletteLists, FillLists,
    ::testing::Values(
        FillCase{"MainSymbolsEmptyFirst", PaletteList::MainSymbols, {"old"}, {"!", "\"", "zz"}},
        FillCase{"SymbolsWindowEmptiesFirst", PaletteList::SymbolsWindow, {"old"}, {"!", "\"", "zz"}},
        FillCase{"MainCommandsAppendInFileOrder", PaletteList::MainCommands, {"old"}, {"old", "ClrHome", "DelVar ", "Disp"}},
        FillCase{"CommandsWindowAppends", PaletteList::CommandsWindow, {}, {"ClrHome", "DelVar ", "Disp"}},
        FillCase{"MainCustomEmptiesAndSorts", PaletteList::MainCustom, {"old"}, {"A", "a", "b", "Disp "}},
        FillCase{"CustomWindowEmptiesAndSorts", PaletteList::CustomWindow, {"zzz"}, {"A", "a", "b", "Disp "}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaletteFolder, AMissingFileGivesAnEmptyListOrLeavesAnAppendedOneAsItWas)
{
    for (const char* name : {"symbols.txt", "commands.txt", "custom.txt"}) {
        std::filesystem::remove(work_ / name);
        std::filesystem::remove(shipped_ / name);
    }
    // With no file in either folder, the lists that empty first end empty; MainCommands appends
    // nothing and keeps "old".
    for (PaletteList list : {PaletteList::MainSymbols, PaletteList::SymbolsWindow, PaletteList::MainCustom,
                             PaletteList::CustomWindow}) {
        Entries entries{"old"};
        fillPaletteList(list, folders(), entries);
        EXPECT_EQ(entries, Entries{}) << static_cast<int>(list);
    }
    Entries commands{"old"};
    fillPaletteList(PaletteList::MainCommands, folders(), commands);
    EXPECT_EQ(commands, Entries{"old"});
}

TEST_F(PaletteFolder, AFolderInPlaceOfAFileReadsAsNothing)
{
    std::filesystem::remove(work_ / "custom.txt");
    std::filesystem::create_directory(work_ / "custom.txt");
    // A directory under the file's name reads as an empty list in both layouts rather than
    // failing.
    EXPECT_EQ(readListFile(work_ / "custom.txt", ListLayout::Lines), Entries{});
    EXPECT_EQ(readListFile(work_ / "custom.txt", ListLayout::Fields), Entries{});
}

TEST_F(PaletteFolder, AListFileOverAMegabyteIsReadToItsEnd)
{
    // Longer than any list Barwright writes: read as a stream, not whole.
    Entries written;
    std::string bytes;
    // Adds entries of about 100 bytes until the text passes 1 MiB (1u << 20 = 1048576 bytes), some
    // ten thousand lines.
    for (int k = 0; bytes.size() <= (1u << 20); ++k) {
        written.push_back("entry " + std::to_string(k) + std::string(90, '.'));
        bytes += written.back() + "\r\n";
    }
    std::ofstream(work_ / "custom.txt", std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_EQ(readListFile(work_ / "custom.txt", ListLayout::Lines), written);
    const Entries small{"a", "b"};
    // A short file read after the long one checks that a plain small read still works.
    std::ofstream(work_ / "custom.txt", std::ios::binary | std::ios::trunc) << "a\r\nb\r\n";
    EXPECT_EQ(readListFile(work_ / "custom.txt", ListLayout::Lines), small);
}

struct SourceCase {
    const char* name;
    PaletteFile file;
    bool inWorkingFolder;
    bool shippedCopyRead;
};

class WhichFileIsRead : public PaletteFolder, public ::testing::WithParamInterface<SourceCase> {};

// Each case deletes the working copy or not, and names which folder paletteFilePath must return.
TEST_P(WhichFileIsRead, TheWorkingFoldersOrElseTheShippedCopy)
{
    const std::string name = fileNameOf(GetParam().file);
    if (!GetParam().inWorkingFolder)
        std::filesystem::remove(work_ / name);
    const std::filesystem::path expected = GetParam().shippedCopyRead ? shipped_ / name : work_ / name;
    EXPECT_EQ(paletteFilePath(GetParam().file, folders()), expected);
}

// Symbols and commands fall back to the shipped copy when the working one is missing; custom
// points at the working folder both when it is missing and when it is present, since it is the
// user's own file.
INSTANTIATE_TEST_SUITE_P(
    PaletteLists, WhichFileIsRead,
    ::testing::Values(SourceCase{"SymbolsPresent", PaletteFile::Symbols, true, false},
                      SourceCase{"SymbolsMissing", PaletteFile::Symbols, false, true},
                      SourceCase{"CommandsPresent", PaletteFile::Commands, true, false},
                      SourceCase{"CommandsMissing", PaletteFile::Commands, false, true},
                      SourceCase{"CustomIsTheUsersOwnEvenWhenMissing", PaletteFile::Custom, false, false},
                      SourceCase{"CustomPresent", PaletteFile::Custom, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaletteFolder, AnEmptyWorkingFileIsReadNotReplacedByTheShippedOne)
{
    // An empty file still exists, so it is read as an empty list and the shipped copy is not used.
    writeBytes(work_ / "symbols.txt", "");
    Entries entries{"old"};
    fillPaletteList(PaletteList::SymbolsWindow, folders(), entries);
    EXPECT_EQ(entries, Entries{});
}

TEST_F(PaletteFolder, AFirstStartInAnEmptyFolderShowsTheShippedLists)
{
    TempFolder empty;
    const PaletteFolders fresh{empty.path(), shipped_.path()};
    Entries symbols, commands, custom;
    fillPaletteList(PaletteList::MainSymbols, fresh, symbols);
    fillPaletteList(PaletteList::MainCommands, fresh, commands);
    fillPaletteList(PaletteList::MainCustom, fresh, custom);
    EXPECT_EQ(symbols, Entries{"shipped symbol"});
    EXPECT_EQ(commands, (Entries{"shipped", "command"}));
    // Custom stays empty though shipped_ has a custom.txt, matching
    // CustomIsTheUsersOwnEvenWhenMissing.
    EXPECT_EQ(custom, Entries{});
}

struct CopyCase {
    const char* name;
    PaletteList list;
    int row;
    std::optional<std::string> copied;
};

class SelectionCopies : public ::testing::TestWithParam<CopyCase> {};

namespace {

// 224 entries: one more than the codes 33..255 hold.
Entries longSymbolList()
{
    // Three fixed entries, then e3, e4, ... up to index 223, so the texts differ from the codes
    // their rows map to.
    Entries entries{"!", "\"", "other"};
    while (entries.size() < 224)
        entries.push_back("e" + std::to_string(entries.size()));
    // Row 222 is the last code, 33 + 222 = 255, so this entry matches the byte that row copies.
    entries[222] = "\xFF";
    return entries;
}

}  // namespace

TEST_P(SelectionCopies, WhatTheListSays)
{
    // paletteCopyText returns nullopt when there is nothing to copy: no selection, a row past the
    // end, or a MainSymbols row past code 255.
    EXPECT_EQ(paletteCopyText(GetParam().list, longSymbolList(), GetParam().row), GetParam().copied);
}

// MainSymbols copies the character whose code is 33 plus the row, not the row's text: row 2 holds
// "other" but copies "#" (code 35), and row 223 would be code 256, so it copies nothing; every
// other list copies the text.
INSTANTIATE_TEST_SUITE_P(
    PaletteLists, SelectionCopies,
    ::testing::Values(
        CopyCase{"MainSymbolsFirstRow", PaletteList::MainSymbols, 0, "!"},
        CopyCase{"MainSymbolsCopyByPositionNotText", PaletteList::MainSymbols, 2, "#"},
        CopyCase{"MainSymbolsLastCode", PaletteList::MainSymbols, 222, "\xFF"},
        CopyCase{"MainSymbolsPastCode255CopiesNothing", PaletteList::MainSymbols, 223, std::nullopt},
        CopyCase{"MainSymbolsNoSelection", PaletteList::MainSymbols, -1, std::nullopt},
        CopyCase{"SymbolsWindowCopiesTheText", PaletteList::SymbolsWindow, 2, "other"},
        CopyCase{"SymbolsWindowPast255StillCopies", PaletteList::SymbolsWindow, 223, "e223"},
        CopyCase{"MainCommandsText", PaletteList::MainCommands, 1, "\""},
        CopyCase{"CommandsWindowText", PaletteList::CommandsWindow, 2, "other"},
        CopyCase{"MainCustomText", PaletteList::MainCustom, 0, "!"},
        CopyCase{"CustomWindowText", PaletteList::CustomWindow, 5, "e5"},
        CopyCase{"PastTheEnd", PaletteList::CustomWindow, 224, std::nullopt},
        CopyCase{"NoSelection", PaletteList::CommandsWindow, -1, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PaletteLists, SortedInsertKeepsListOrderAndPlacesEqualTextsAfter)
{
    Entries entries;
    // Each text goes after every equal one already present; case is ignored first and, between
    // texts that differ only in case, the capital comes first; the empty text leads and "\x80"
    // ends the list.
    for (const char* text : {"b", "B", "a", "", "\x80", "b", " a"})
        insertSorted(entries, text);
    EXPECT_EQ(entries, (Entries{"", " a", "a", "B", "b", "b", "\x80"}));
    // Two "b" already sit at 4 and 5 after the loop, so a third lands at 6; "A" goes before "a",
    // at 2.
    EXPECT_EQ(insertSorted(entries, "b"), 6);
    EXPECT_EQ(insertSorted(entries, "A"), 2);
}

// Where the shipped lists are found from the program's folder: "data"
// beside the program in the build tree; PREFIX/share/barwright once
// installed into PREFIX/bin; "data" beside it when neither exists.
TEST(PaletteLists, TheShippedFolderOfABuiltAndOfAnInstalledProgram)
{
    struct Case {
        const char* name;
        std::vector<const char*> folders;  // made below the temporary folder
        const char* program;
        const char* shipped;
    };
    // In these cases share/barwright is used only when the program sits in a folder named bin, and
    // a data folder beside the program wins over it; otherwise data beside the program is the
    // answer, even if it is missing.
    for (const Case& c : std::vector<Case>{
             {"build tree", {"build/data"}, "build", "build/data"},
             {"installed", {"usr/bin", "usr/share/barwright"}, "usr/bin", "usr/share/barwright"},
             {"installed with data beside", {"usr/bin/data", "usr/share/barwright"}, "usr/bin", "usr/bin/data"},
             {"installed without share", {"usr/bin"}, "usr/bin", "usr/bin/data"},
             {"not a bin folder", {"opt/tool", "opt/share/barwright"}, "opt/tool", "opt/tool/data"},
         }) {
        TempFolder root;
        for (const char* f : c.folders)
            std::filesystem::create_directories(root / f);
        // shippedFolderBeside takes the program's folder, not the program file.
        EXPECT_EQ(shippedFolderBeside(root / c.program), root / c.shipped) << c.name;
    }
}

#if defined(__unix__) || defined(__APPLE__)
// A pipe or a device where a list file or master.txt should be reads as an
// empty list at once: a pipe no one writes to would otherwise hold start-up
// for ever.
TEST(ListFiles, PipesAndDevicesReadAsEmptyWithoutWaiting)
{
    TempFolder folder;
    // A FIFO with no writer: opening it for reading would block, so the read must come back empty
    // without waiting on it.
    ASSERT_EQ(::mkfifo((folder / "symbols.txt").c_str(), 0600), 0);
    // /dev/zero never ends, so reading it whole would not finish.
    std::filesystem::create_symlink("/dev/zero", folder / "master.txt");
    // A link to the FIFO checks that the type is taken from what the link points at.
    std::filesystem::create_symlink(folder / "symbols.txt", folder / "custom.txt");
    for (const char* name : {"symbols.txt", "custom.txt", "master.txt"}) {
        EXPECT_TRUE(readListFile(folder / name, ListLayout::Lines).empty()) << name;
        EXPECT_TRUE(readListFile(folder / name, ListLayout::Fields).empty()) << name;
        MasterList master;
        // Starts with one entry so the test sees loadMasterFile reset the count to 0 rather than
        // leave it.
        master.masterListCount = 1;
        master.masterItems[1].text = "kept?";
        loadMasterFile(master, folder / name);
        EXPECT_EQ(master.masterListCount, 0) << name;
    }
}
#endif

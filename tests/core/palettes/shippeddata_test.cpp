// SPDX-License-Identifier: GPL-3.0-or-later
// The list files that come with the program.
#include <gtest/gtest.h>

#include <set>

#include "core/text/calccharset.h"
#include "core/palettes/palettelists.h"
#include "common/tempfolder.h"

using namespace barwright;
using barwright::test::readBytes;

namespace {

const std::filesystem::path kData = DATA_DIR;

}  // namespace

TEST(ShippedData, EverySymbolRowCopiesTheCharacterItShows)
{
    const std::string bytes = readBytes(kData / "symbols.txt");
    EXPECT_EQ(bytes.size(), 669u);
    std::vector<std::string> entries;
    fillPaletteList(PaletteList::MainSymbols, {kData, {}}, entries);
    ASSERT_EQ(entries.size(), 223u);
    for (int row = 0; row < 223; ++row) {
        // The main window copies by position, the symbols window by text:
        // both must give the one character the row shows.
        EXPECT_EQ(paletteCopyText(PaletteList::MainSymbols, entries, row), entries[static_cast<std::size_t>(row)])
            << row;
        EXPECT_EQ(paletteCopyText(PaletteList::SymbolsWindow, entries, row), entries[static_cast<std::size_t>(row)])
            << row;
    }
    // Every line ends with CR LF.
    std::string rebuilt;
    for (const auto& entry : entries)
        rebuilt += entry + "\r\n";
    EXPECT_EQ(rebuilt, bytes);
}

TEST(ShippedData, CommandsAreReadWholeAsDistinctCalculatorNames)
{
    const std::string bytes = readBytes(kData / "commands.txt");
    std::vector<std::string> entries;
    fillPaletteList(PaletteList::CommandsWindow, {kData, {}}, entries);
    ASSERT_FALSE(entries.empty());

    // Every field was read: as many as the file has separators.
    std::size_t separators = 0;
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        if (bytes[k] == ',')
            ++separators;
        if (bytes[k] == '\n') {
            ++separators;
            ASSERT_GT(k, 0u);
            EXPECT_EQ(bytes[k - 1], '\r') << "line ends are CR LF";
        }
    }
    EXPECT_EQ(bytes.back(), '\n');
    EXPECT_EQ(entries.size(), separators);

    std::set<std::string> seen;
    for (const std::string& name : entries) {
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(name.find(' '), std::string::npos) << name;
        EXPECT_TRUE(seen.insert(name).second) << "listed twice: " << name;
        EXPECT_EQ(calcFromGlyphs(calcToGlyphs(name)), std::optional<std::string>(name)) << name;
    }
    // The commands the generated programs are made of are all offered.
    for (const char* name : {"Toolbar", "Title", "Item", "EndTBar", "Custom", "EndCustm", "Disp", "\x12" "DMS",
                             "\xA8(", "\x16"})
        EXPECT_TRUE(seen.count(name)) << name;
}

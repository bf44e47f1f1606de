// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "core/editor/menucommands.h"
#include "core/screen/screenrule.h"

using namespace barwright;

namespace {

// What a user finds on the edit screen, entry by entry (nullopt: as it was).
struct EditScreenCase {
    MenuCommand command;
    std::optional<bool> entering;
    std::optional<bool> leavingSmall;  // a screen of 11500 twips or less
    std::optional<bool> leavingLarge;  // more than 11500 twips
};

const EditScreenCase kEditScreenCases[] = {
    {MenuCommand::New, false, true, true},
    {MenuCommand::Open, false, true, true},
    {MenuCommand::Save, false, true, true},
    {MenuCommand::SaveAs, false, true, true},
    {MenuCommand::ImportProgram, false, true, true},
    {MenuCommand::ChangeFolder, false, true, true},
    {MenuCommand::RecentSets, false, true, true},
    {MenuCommand::Exit, false, true, true},
    {MenuCommand::Previous, false, true, true},
    {MenuCommand::Next, false, true, true},
    {MenuCommand::ViewDescriptions, false, true, false},
    {MenuCommand::ViewSymbols, false, true, true},
    {MenuCommand::ViewAllCommands, false, true, true},
    {MenuCommand::ViewCustomCommands, false, true, true},
    {MenuCommand::EditScreenToggle, true, true, true},
    {MenuCommand::ToggleAllTools, false, false, true},
    {MenuCommand::Preview, std::nullopt, std::nullopt, std::nullopt},
    {MenuCommand::CopyToClipboard, false, true, true},
    {MenuCommand::ExportProgram, false, true, true},
    {MenuCommand::ImportClipboard, false, true, true},
    {MenuCommand::OnlineHelp, std::nullopt, std::nullopt, std::nullopt},
    {MenuCommand::UserGuide, std::nullopt, std::nullopt, std::nullopt},
    {MenuCommand::About, false, true, true},
};

std::string captionOf(MenuCommand command)
{
    return std::string(menuCommandEntry(command).caption);
}

}  // namespace

TEST(MenuCommands, EnteringTheEditScreenLeavesOnlyTheWayBackHelpAndThePreview)
{
    for (const EditScreenCase& c : kEditScreenCases)
        EXPECT_EQ(enabledOnEnteringEditScreen(c.command), c.entering) << captionOf(c.command);
}

TEST(MenuCommands, LeavingTheEditScreenFollowsTheScreensHeightAtItsBoundary)
{
    // 11500 twips is still a small screen; one twip more is a large one.
    const struct {
        int height;
        bool large;
    } heights[] = {{0, false}, {9000, false}, {kLargeScreenTwips, false}, {kLargeScreenTwips + 1, true}, {20000, true}};
    for (const auto& h : heights)
        for (const EditScreenCase& c : kEditScreenCases) {
            EXPECT_EQ(enabledOnLeavingEditScreen(c.command, h.height), h.large ? c.leavingLarge : c.leavingSmall)
                << captionOf(c.command) << " at " << h.height << " twips";
            // Leaving puts every entry it touches back as start-up had it.
            if (const auto leaving = enabledOnLeavingEditScreen(c.command, h.height))
                EXPECT_EQ(*leaving, enabledAtStartUp(c.command, h.height)) << captionOf(c.command);
        }
}

TEST(MenuCommands, EveryCommandHasOneEntryWithItsOwnNameAndKey)
{
    std::set<MenuCommand> commands;
    std::set<std::string_view> names;
    std::set<std::string_view> keys;
    for (const MenuCommandEntry& entry : kMenuCommands) {
        EXPECT_TRUE(commands.insert(entry.command).second) << entry.caption;
        EXPECT_TRUE(names.insert(entry.objectName).second) << entry.objectName;
        EXPECT_FALSE(entry.caption.empty());
        if (!entry.shortcut.empty())
            EXPECT_TRUE(keys.insert(entry.shortcut).second) << entry.shortcut << " is on two entries";
        EXPECT_EQ(&menuCommandEntry(entry.command), &entry);
    }
    // Every command the rules above speak of is in the menu bar.
    EXPECT_EQ(commands.size(), std::size(kEditScreenCases));
    for (const EditScreenCase& c : kEditScreenCases)
        EXPECT_TRUE(commands.count(c.command)) << captionOf(c.command);
}

TEST(MenuCommands, EntriesComeMenuByMenuInTheMenuBarsOrder)
{
    // The window adds the entries in the table's order: one menu's entries
    // must stand together, the menus left to right.
    for (std::size_t i = 1; i < std::size(kMenuCommands); ++i)
        EXPECT_LE(static_cast<int>(kMenuCommands[i - 1].menu), static_cast<int>(kMenuCommands[i].menu))
            << kMenuCommands[i].caption;
    for (const MenuTitleEntry& title : kMenuTitles)
        EXPECT_TRUE(std::any_of(std::begin(kMenuCommands), std::end(kMenuCommands),
                                [&](const MenuCommandEntry& e) { return e.menu == title.title; }))
            << title.caption << " has no entry";
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>

#include "core/screen/screenrule.h"
#include "core/editscreen/menuentries.h"

using namespace barwright;

namespace {

// nullopt: not touched.
struct EntryCase {
    // The entry under test; the name labels failures.
    MenuEntry entry;
    const char* name;
    // Each column holds the state a switch sets. nullopt means the switch leaves that entry as it
    // is, as for Online Help in all three columns.
    std::optional<bool> entering;
    std::optional<bool> leavingSmall;  // a screen of 11500 twips or less
    std::optional<bool> leavingLarge;  // more than 11500 twips
};

// Entering sets every entry false except the screen toggle, which is set true, and help, which is
// left alone. Leaving sets them true, except View Descriptions on a large screen and Toggle All
// Tools on a small one.
const EntryCase kCases[] = {
    {MenuEntry::New, "New", false, true, true},
    {MenuEntry::Open, "Open", false, true, true},
    {MenuEntry::SaveAs, "Save As", false, true, true},
    {MenuEntry::Exit, "Exit", false, true, true},
    {MenuEntry::Previous, "Previous", false, true, true},
    {MenuEntry::Next, "Next", false, true, true},
    {MenuEntry::ViewDescriptions, "View Descriptions", false, true, false},
    {MenuEntry::ViewSymbols, "View Symbols", false, true, true},
    {MenuEntry::ViewAllCommands, "View All Commands", false, true, true},
    {MenuEntry::ViewCustomCommands, "View Custom Commands", false, true, true},
    {MenuEntry::EditScreenToggle, "Toggle - Main / Edit Menu Screens", true, true, true},
    {MenuEntry::ToggleAllTools, "Toggle - Open / Close All Tools", false, false, true},
    {MenuEntry::CopyToClipboard, "Copy to Clipboard", false, true, true},
    {MenuEntry::OnlineHelp, "Online Help / Linkscope", std::nullopt, std::nullopt, std::nullopt},
    {MenuEntry::About, "About", false, true, true},
};

}  // namespace

TEST(EditScreenEntries, EnteringTurnsOffAllButTheWayBackAndHelp)
{
    for (const EntryCase& c : kCases)
        EXPECT_EQ(EntryOnEntering(c.entry), c.entering) << c.name;
}

TEST(EditScreenEntries, LeavingFollowsTheScreensHeightAtItsBoundary)
{
    // 11500 twips is still a small screen; one twip more is a large one.
    const struct {
        int height;
        bool large;
    } heights[] = {{0, false}, {9000, false}, {kLargeScreenTwips, false}, {kLargeScreenTwips + 1, true}, {20000, true}};
    for (const auto& h : heights)
        for (const EntryCase& c : kCases)
            EXPECT_EQ(EntryOnLeaving(c.entry, h.height), h.large ? c.leavingLarge : c.leavingSmall)
                << c.name << " at " << h.height << " twips";
}

TEST(EditScreenEntries, EveryEntryIsListedOnce)
{
    // The window switches the entries by walking this list.
    EXPECT_EQ(std::size(kMenuEntries), std::size(kCases));
    // Equal sizes plus exactly one match for each case mean kMenuEntries holds every table entry
    // once and nothing else.
    for (const EntryCase& c : kCases)
        EXPECT_EQ(std::count(std::begin(kMenuEntries), std::end(kMenuEntries), c.entry), 1) << c.name;
}

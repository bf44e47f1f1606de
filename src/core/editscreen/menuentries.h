// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu entries while the edit screen shows: which are
// turned off on entering and how leaving turns them on again. Two entries
// follow the screen's height on leaving, as they do at start-up: a large
// screen has its palettes as windows, so "View Descriptions" stays off and
// "Toggle - Open / Close All Tools" comes back; a small screen the other
// way round.
#pragma once

#include <optional>

namespace barwright {

enum class MenuEntry {
    New,
    Open,
    SaveAs,
    Exit,
    Previous,
    Next,
    ViewDescriptions,
    ViewSymbols,
    ViewAllCommands,
    ViewCustomCommands,
    EditScreenToggle,
    ToggleAllTools,
    CopyToClipboard,
    OnlineHelp,
    About,
};

inline constexpr MenuEntry kMenuEntries[] = {
    MenuEntry::New,          MenuEntry::Open,           MenuEntry::SaveAs,
    MenuEntry::Exit,         MenuEntry::Previous,       MenuEntry::Next,
    MenuEntry::ViewDescriptions, MenuEntry::ViewSymbols, MenuEntry::ViewAllCommands,
    MenuEntry::ViewCustomCommands, MenuEntry::EditScreenToggle, MenuEntry::ToggleAllTools,
    MenuEntry::CopyToClipboard, MenuEntry::OnlineHelp,  MenuEntry::About,
};

// Whether `entry` is enabled once the edit screen has been entered; nothing
// when entering leaves the entry as it was.
std::optional<bool> EntryOnEntering(MenuEntry entry);

// Whether `entry` is enabled once the edit screen has been left on a screen
// `screenHeightTwips` high; nothing when leaving does not touch it.
std::optional<bool> EntryOnLeaving(MenuEntry entry, int screenHeightTwips);

}  // namespace barwright

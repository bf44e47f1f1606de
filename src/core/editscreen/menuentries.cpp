// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/editscreen/menuentries.h"

#include "core/screen/screenrule.h"

namespace barwright {

// Entering turns every entry off except two: the edit-screen toggle stays on, and online help is
// left as it was.
std::optional<bool> EntryOnEntering(MenuEntry entry)
{
    switch (entry) {
    case MenuEntry::EditScreenToggle:
        return true;  // the way back
    case MenuEntry::OnlineHelp:
        return std::nullopt;
    default:
        return false;
    }
}

std::optional<bool> EntryOnLeaving(MenuEntry entry, int screenHeightTwips)
{
    // One lookup serves both height-dependent entries, so leaving gives them the start-up state;
    // every other entry but online help comes back on.
    const StartupEntries sized = StartupEntriesFor(screenHeightTwips);
    switch (entry) {
    case MenuEntry::ViewDescriptions:
        return sized.ViewDescriptions;
    case MenuEntry::ToggleAllTools:
        return sized.ToggleAllTools;
    case MenuEntry::OnlineHelp:
        return std::nullopt;
    default:
        return true;
    }
}

}  // namespace barwright

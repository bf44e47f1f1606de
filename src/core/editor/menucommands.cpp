// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/editor/menucommands.h"

#include <algorithm>
#include <cstdlib>

#include "core/screen/screenrule.h"

namespace barwright {

// Linear search of the constant table. It aborts instead of returning a reference to nothing when
// a command has no entry.
const MenuCommandEntry& menuCommandEntry(MenuCommand command)
{
    const auto* found = std::find_if(std::begin(kMenuCommands), std::end(kMenuCommands),
                                     [command](const MenuCommandEntry& entry) { return entry.command == command; });
    if (found == std::end(kMenuCommands))
        std::abort();  // every command has its entry
    return *found;
}

// Only the two height-dependent entries consult startupEntriesFor; every other command is on at
// start-up.
bool enabledAtStartUp(MenuCommand command, int screenHeightTwips)
{
    const StartupEntries sized = startupEntriesFor(screenHeightTwips);
    switch (command) {
    case MenuCommand::ViewDescriptions:
        return sized.viewDescriptions;
    case MenuCommand::ToggleAllTools:
        return sized.toggleAllTools;
    default:
        return true;
    }
}

std::optional<bool> enabledOnEnteringEditScreen(MenuCommand command)
{
    // Off gives false and WayBack gives true. Untouched gives nothing, so the caller leaves that
    // entry alone.
    switch (menuCommandEntry(command).whileEditScreenShows) {
    case WhileEditScreenShows::Off:
        return false;
    case WhileEditScreenShows::WayBack:
        return true;
    case WhileEditScreenShows::Untouched:
        break;
    }
    return std::nullopt;
}

// Leaving restores the start-up value, not the value held before entering. EditScreenToggle
// (WayBack) reaches the default branch of enabledAtStartUp and so comes back on.
std::optional<bool> enabledOnLeavingEditScreen(MenuCommand command, int screenHeightTwips)
{
    if (menuCommandEntry(command).whileEditScreenShows == WhileEditScreenShows::Untouched)
        return std::nullopt;
    return enabledAtStartUp(command, screenHeightTwips);
}

}  // namespace barwright

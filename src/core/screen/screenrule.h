// SPDX-License-Identifier: GPL-3.0-or-later
// Which start-up and View-menu path a screen takes: a screen more than
// 11500 twips high is large (the palettes float as their own windows), one
// of 11500 twips or less is small (they are panels of the main window).
#pragma once

namespace barwright {

inline constexpr int kLargeScreenTwips = 11500;

constexpr bool isLargeScreen(int screenHeightTwips)
{
    return screenHeightTwips > kLargeScreenTwips;
}

// The View entries that start-up leaves enabled: a large screen has its
// palettes as windows, so no Description panel needs choosing; a small one
// has no palette windows to open or close.
struct StartupEntries {
    bool viewDescriptions;
    bool toggleAllTools;
};

constexpr StartupEntries startupEntriesFor(int screenHeightTwips)
{
    const bool large = isLargeScreen(screenHeightTwips);
    return {!large, large};
}

}  // namespace barwright

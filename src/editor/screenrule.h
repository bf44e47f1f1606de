// Which start-up and View-menu path a screen takes: a screen more than
// 11500 twips high is large (the palettes float as their own windows), one
// of 11500 twips or less is small (they are panels of the main window).
#pragma once

namespace barwright {

inline constexpr int kLargeScreenTwips = 11500;

constexpr bool IsLargeScreen(int screenHeightTwips)
{
    return screenHeightTwips > kLargeScreenTwips;
}

}  // namespace barwright

// SPDX-License-Identifier: GPL-3.0-or-later
// Window geometry is laid out in twips: 1440 to the inch.
#pragma once

namespace barwright {

inline constexpr int kTwipsPerInch = 1440;

// Twips to pixels at `dpi` dots per inch, rounded to the nearest pixel.
constexpr int twipsToPixels(int twips, int dpi)
{
    const long long scaled = static_cast<long long>(twips) * dpi;
    const long long half = kTwipsPerInch / 2;
    return static_cast<int>(scaled >= 0 ? (scaled + half) / kTwipsPerInch
                                        : -((-scaled + half) / kTwipsPerInch));
}

// Pixels at `dpi` dots per inch to twips.
constexpr int pixelsToTwips(int pixels, int dpi)
{
    return dpi > 0 ? static_cast<int>(static_cast<long long>(pixels) * kTwipsPerInch / dpi) : 0;
}

}  // namespace barwright

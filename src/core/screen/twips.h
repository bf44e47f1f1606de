// SPDX-License-Identifier: GPL-3.0-or-later
// Window geometry is laid out in twips: 1440 to the inch. Both programs
// convert with these (Linkscope includes this header and links nothing).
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

// Pixels at `dpi` dots per inch to twips, rounded to the nearest twip (0
// when the resolution is not known).
constexpr int pixelsToTwips(int pixels, int dpi)
{
    if (dpi <= 0)
        return 0;
    const long long scaled = static_cast<long long>(pixels) * kTwipsPerInch;
    return static_cast<int>(scaled >= 0 ? (scaled + dpi / 2) / dpi : -((-scaled + dpi / 2) / dpi));
}

}  // namespace barwright

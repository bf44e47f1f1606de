// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/screen/twips.h"

using namespace barwright;

// A twip is 1/1440 inch, so pixels are twips * dpi / 1440, rounded to the nearest; for example,
// 720 * 120 / 1440 = 60 exactly.
TEST(Twips, ConvertToTheNearestPixel)
{
    EXPECT_EQ(twipsToPixels(1440, 96), 96);  // an inch
    EXPECT_EQ(twipsToPixels(720, 120), 60);
    EXPECT_EQ(twipsToPixels(9210, 96), 614);  // 613.9
    // 7 * 96 / 1440 is about 0.47 and rounds down, while 8 twips give about 0.53 and round up to
    // 1.
    EXPECT_EQ(twipsToPixels(7, 96), 0);       // 0.47
    EXPECT_EQ(twipsToPixels(8, 96), 1);       // 0.53
    EXPECT_EQ(twipsToPixels(0, 144), 0);
    EXPECT_EQ(twipsToPixels(-15, 96), -1);
}

// The reverse is pixels * 1440 / dpi, rounded; for example, 1 * 1440 / 136 is about 10.59, which
// gives 11.
TEST(Twips, PixelsConvertToTheNearestTwip)
{
    EXPECT_EQ(pixelsToTwips(96, 96), 1440);
    EXPECT_EQ(pixelsToTwips(1024, 96), 15360);
    EXPECT_EQ(pixelsToTwips(1, 144), 10);
    EXPECT_EQ(pixelsToTwips(1, 136), 11);  // 10.59
    EXPECT_EQ(pixelsToTwips(1, 150), 10);  // 9.6
    // A dpi of zero yields 0 twips instead of dividing by zero.
    EXPECT_EQ(pixelsToTwips(800, 0), 0);   // no resolution known
    // There and back lands on the same pixel.
    for (const int dpi : {72, 96, 120, 144, 192})
        for (int px = 0; px < 2000; px += 37)
            EXPECT_EQ(twipsToPixels(pixelsToTwips(px, dpi), dpi), px) << px << " px at " << dpi << " dpi";
}

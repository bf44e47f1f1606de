// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's two screen fonts, drawn pixel by pixel: the small
// proportional font of toolbar tabs and the status line, and the medium
// 6 x 8 font of menus and the home screen. Glyphs are keyed by calculator
// byte; a byte we do not draw shows as a hollow box.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace barwright {

enum class CalcFontSize { Small, Medium };

inline constexpr int kCalcGlyphMaxRows = 8;

// One glyph: `width` columns, rows top to bottom. Bit (width - 1 - x) of
// rows[y] is the pixel at column x, row y; row 0 is the top of the cell.
struct CalcGlyphBitmap {
    int width = 0;
    std::array<std::uint8_t, kCalcGlyphMaxRows> rows{};
    bool drawn = false;  // false: the fallback box stands in for the byte

    bool pixel(int x, int y) const
    {
        return x >= 0 && x < width && y >= 0 && y < kCalcGlyphMaxRows &&
               ((rows[static_cast<std::size_t>(y)] >> (width - 1 - x)) & 1u) != 0;
    }
};

// Height of a font's cell in pixels: small 6 (5 plus one row of descender),
// medium 8 (7 plus one).
int calcFontHeight(CalcFontSize size);

// The glyph of a byte; the fallback box when the font has none.
const CalcGlyphBitmap& calcFontGlyph(CalcFontSize size, unsigned char byte);

// Pixels a glyph moves the pen: its width plus one blank column in the
// small font, always 6 in the medium font.
int calcGlyphAdvance(CalcFontSize size, unsigned char byte);

// Width of a text in pixels, without the blank column after the last glyph.
int calcTextWidth(std::string_view text, CalcFontSize size);

// How many leading bytes of a text fit in `maxWidth` pixels, cut after a
// whole glyph.
std::size_t calcTextFit(std::string_view text, CalcFontSize size, int maxWidth);

}  // namespace barwright

// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator fonts: which bytes are drawn, what stands in for the rest,
// and how texts are measured and cut.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/preview/calcfont.h"

using namespace barwright;

namespace {

const CalcFontSize kSizes[] = {CalcFontSize::Small, CalcFontSize::Medium};

std::string name(CalcFontSize size)
{
    return size == CalcFontSize::Small ? "small" : "medium";
}

std::vector<unsigned char> printableAscii()
{
    std::vector<unsigned char> bytes;
    for (int b = 0x20; b <= 0x7E; ++b)
        bytes.push_back(static_cast<unsigned char>(b));
    return bytes;
}

// A glyph's pixels as text, to compare glyphs and to show them in failures.
std::string picture(const CalcGlyphBitmap& glyph)
{
    std::string out;
    for (int y = 0; y < kCalcGlyphMaxRows; ++y) {
        for (int x = 0; x < glyph.width; ++x)
            out += glyph.pixel(x, y) ? '#' : '.';
        out += '|';
    }
    return out;
}

}  // namespace

TEST(CalcFont, EveryPrintableAsciiByteIsDrawnAndNoTwoLookAlike)
{
    for (CalcFontSize size : kSizes) {
        std::map<std::string, unsigned char> seen;
        for (unsigned char b : printableAscii()) {
            const CalcGlyphBitmap& glyph = calcFontGlyph(size, b);
            EXPECT_TRUE(glyph.drawn) << name(size) << " font lacks '" << b << "'";
            if (b == ' ')
                continue;
            const auto [it, fresh] = seen.emplace(picture(glyph), b);
            EXPECT_TRUE(fresh) << name(size) << " font draws '" << b << "' like '" << it->second << "'";
        }
    }
}

// The symbols a menu of calculator commands holds.
TEST(CalcFont, MenuSymbolsAreDrawnInTheMenuFont)
{
    const struct {
        unsigned char byte;
        const char* what;
    } symbols[] = {
        {0x80, "alpha"},  {0x84, "Delta"}, {0x88, "theta"},     {0x8C, "pi"},
        {0x8E, "Sigma"},  {0x93, "Omega"}, {0x96, "e"},         {0x97, "imaginary i"},
        {0x9C, "<="},     {0x9D, "!="},    {0x9E, ">="},        {0x9F, "angle"},
        {0xA8, "root"},   {0xAD, "minus"}, {0xB0, "degree"},    {0xB2, "squared"},
        {0xB4, "inverse"}, {0xB9, "superscript one"},
        {0xBB, "store"},  {0xBC, "partial"}, {0xBD, "integral"}, {0xBE, "infinity"},
        {0x16, "arrow"},  {0xE9, "e acute"}, {0xFC, "u umlaut"},
    };
    std::map<std::string, const char*> seen;
    for (const auto& s : symbols) {
        const CalcGlyphBitmap& glyph = calcFontGlyph(CalcFontSize::Medium, s.byte);
        EXPECT_TRUE(glyph.drawn) << s.what;
        const auto [it, fresh] = seen.emplace(picture(glyph), s.what);
        EXPECT_TRUE(fresh) << s.what << " looks like " << it->second;
        for (unsigned char b : printableAscii())
            EXPECT_NE(picture(glyph), picture(calcFontGlyph(CalcFontSize::Medium, b)))
                << s.what << " looks like '" << b << "'";
    }
}

// A byte without a glyph shows as a hollow box: a frame with a light inside.
TEST(CalcFont, UndrawnBytesShowAHollowBox)
{
    for (CalcFontSize size : kSizes) {
        for (unsigned char b : {0x00, 0x0D, 0xA4, 0xC0}) {
            const CalcGlyphBitmap& glyph = calcFontGlyph(size, b);
            EXPECT_FALSE(glyph.drawn) << name(size) << " " << int(b);
            const int h = calcFontHeight(size) - 1;  // the box sits on the baseline
            ASSERT_GE(glyph.width, 3);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < glyph.width; ++x) {
                    const bool edge = y == 0 || y == h - 1 || x == 0 || x == glyph.width - 1;
                    EXPECT_EQ(glyph.pixel(x, y), edge) << name(size) << " " << int(b) << " at " << x << "," << y;
                }
        }
    }
}

// No glyph reaches below its font's cell, or past five columns in the
// medium font's six-column cell.
TEST(CalcFont, GlyphsStayInTheirCell)
{
    for (CalcFontSize size : kSizes)
        for (int b = 0; b < 256; ++b) {
            const CalcGlyphBitmap& glyph = calcFontGlyph(size, static_cast<unsigned char>(b));
            if (size == CalcFontSize::Medium) {
                EXPECT_LE(glyph.width, 5) << b;
            }
            for (int y = calcFontHeight(size); y < kCalcGlyphMaxRows; ++y)
                for (int x = 0; x < glyph.width; ++x)
                    EXPECT_FALSE(glyph.pixel(x, y)) << name(size) << " " << b << " row " << y;
        }
}

TEST(CalcFont, WidthsAndCuts)
{
    const struct {
        const char* text;
        CalcFontSize size;
        int maxWidth;
        int width;          // of the whole text
        std::size_t fits;   // leading bytes that fit in maxWidth
    } cases[] = {
        {"", CalcFontSize::Medium, 0, 0, 0},
        {"A", CalcFontSize::Medium, 5, 5, 1},
        {"AB", CalcFontSize::Medium, 10, 11, 1},   // 6 + 5
        {"AB", CalcFontSize::Medium, 11, 11, 2},
        {"ABC", CalcFontSize::Medium, 4, 17, 0},
        {"il", CalcFontSize::Small, 3, 3, 2},      // 1 + gap + 1
        {"ilM", CalcFontSize::Small, 8, 9, 2},     // the M (5 wide) does not fit
        {"ilM", CalcFontSize::Small, 9, 9, 3},
        {"\x8C\x8C", CalcFontSize::Medium, 11, 11, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calcTextWidth(c.text, c.size), c.width) << c.text;
        EXPECT_EQ(calcTextFit(c.text, c.size, c.maxWidth), c.fits) << c.text << " in " << c.maxWidth;
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/calccharset.h"

#include <array>
#include <cstdint>
#include <unordered_map>

// libticonv's header uses the C99 keyword and forgets its own charset header.
#define restrict __restrict
extern "C" {
#include <ticonv.h>
#include <charset.h>
}
#undef restrict

namespace barwright {
namespace {

// Windows-1252 for 0x80..0x9F; the rest of the code page is Latin-1. The
// five holes read as the C1 control of the same number.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t cp1252(unsigned char b)
{
    return (b >= 0x80 && b <= 0x9F) ? kCp1252High[b - 0x80] : static_cast<char16_t>(b);
}

std::uint32_t key(char16_t a, char16_t b = 0)
{
    return (static_cast<std::uint32_t>(a) << 16) | b;
}

struct Tables {
    std::array<std::u16string, 256> glyph;
    std::unordered_map<std::uint32_t, unsigned char> calc;     // glyph -> byte
    std::unordered_map<std::uint32_t, unsigned char> windows;  // cp1252 -> byte

    Tables()
    {
        for (int b = 0; b < 256; ++b) {
            const unsigned long v = ti9x_charset[b];
            std::u16string g;
            if (v > 0xFFFF) {
                char16_t hi = static_cast<char16_t>(v >> 16);
                const char16_t lo = static_cast<char16_t>(v & 0xFFFF);
                // Two entries of the table carry a mistyped high surrogate
                // (0xD875 for 0xD835, the mathematical letters): mend it so
                // the exponent E and the imaginary i show as such.
                if (hi == 0xD875)
                    hi = 0xD835;
                g = {hi, lo};
                calc[key(hi, lo)] = static_cast<unsigned char>(b);
            } else {
                const char16_t c = static_cast<char16_t>(v);
                calc[key(c)] = static_cast<unsigned char>(b);
                // Controls the table leaves as controls are shown as their
                // control pictures (U+2400 + code); both read back.
                if (c < 0x20 && c == b) {
                    g = {static_cast<char16_t>(0x2400 + b)};
                    calc[key(g[0])] = static_cast<unsigned char>(b);
                } else {
                    g = {c};
                }
            }
            glyph[b] = g;
            windows[key(cp1252(static_cast<unsigned char>(b)))] = static_cast<unsigned char>(b);
        }
        // 0xB4 is the calculator's superscript minus one (sin⁻¹), which the
        // table gives as its Windows-1252 reading, the acute accent. Both
        // read back as 0xB4.
        glyph[0xB4] = u"\u207B\u00B9";
        calc[key(u'\u207B', u'\u00B9')] = 0xB4;
    }
};

const Tables& tables()
{
    static const Tables t;
    return t;
}

}  // namespace

std::u16string_view calcGlyph(unsigned char byte)
{
    return tables().glyph[byte];
}

std::u16string calcToGlyphs(std::string_view bytes)
{
    const Tables& t = tables();
    std::u16string out;
    out.reserve(bytes.size());
    for (char c : bytes)
        out += t.glyph[static_cast<unsigned char>(c)];
    return out;
}

namespace {

// The calculator's two-unit glyph that starts at text[k], if one does.
// A single unit's key has a zero low half, so a U+0000 behind it must not
// be taken for the second unit.
const unsigned char* pairAt(const Tables& t, std::u16string_view text, std::size_t k)
{
    if (k + 1 >= text.size() || text[k + 1] == 0)
        return nullptr;
    const auto it = t.calc.find(key(text[k], text[k + 1]));
    return it == t.calc.end() ? nullptr : &it->second;
}

}  // namespace

std::optional<std::string> calcFromGlyphs(std::u16string_view text)
{
    const Tables& t = tables();
    std::string out;
    out.reserve(text.size());
    for (std::size_t k = 0; k < text.size();) {
        // Two-unit glyphs (a surrogate pair, a letter and its combining
        // mark) come first.
        if (const unsigned char* byte = pairAt(t, text, k)) {
            out += static_cast<char>(*byte);
            k += 2;
            continue;
        }
        if (auto it = t.calc.find(key(text[k])); it != t.calc.end())
            out += static_cast<char>(it->second);
        else if (auto w = t.windows.find(key(text[k])); w != t.windows.end())
            out += static_cast<char>(w->second);
        else
            return std::nullopt;
        ++k;
    }
    return out;
}

CalcGlyphSpan calcGlyphAt(std::u16string_view text, std::size_t pos)
{
    if (pos >= text.size())
        return {text.size(), text.size()};
    const Tables& t = tables();
    std::size_t k = 0;
    for (;;) {
        const std::size_t end = k + (pairAt(t, text, k) ? 2 : 1);
        if (end > pos)
            return {k, end};
        k = end;
    }
}

std::u16string calcToWindows1252(std::string_view bytes)
{
    std::u16string out;
    out.reserve(bytes.size());
    for (char c : bytes)
        out += cp1252(static_cast<unsigned char>(c));
    return out;
}

}  // namespace barwright

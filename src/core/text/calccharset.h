// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator character set. Calculator text is held as bytes; these
// functions give the glyphs the calculator shows for them (as UTF-16), turn
// typed or pasted characters back into bytes, and give the Windows-1252
// reading of the bytes that goes to the clipboard.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace barwright {

// The glyphs of the calculator's TI-89 / TI-92 Plus character set, one or two
// UTF-16 units per byte. Control codes that the calculator table leaves as
// controls are shown as their Unicode control pictures, so every byte is
// visible and comes back unchanged from CalcFromGlyphs.
std::u16string calcToGlyphs(std::string_view bytes);

// Typed or pasted characters to calculator bytes: each character is looked
// up in the calculator table first, then in Windows-1252. Returns nothing
// when a character is in neither: such text is refused, never mangled.
std::optional<std::string> calcFromGlyphs(std::u16string_view text);

// The Windows-1252 reading of the bytes. The five bytes Windows-1252 leaves
// undefined read as the C1 control of the same number, as Windows reads them.
std::u16string calcToWindows1252(std::string_view bytes);

// Where the calculator characters of a text lie, read as CalcFromGlyphs
// reads it (a unit it would refuse counts as a character of its own): the
// units [start, end) of the character that covers unit `pos`; at or past
// the end, the empty span there. A key that deletes or passes over one
// character takes these units together.
struct CalcGlyphSpan {
    std::size_t start = 0;
    std::size_t end = 0;
    bool operator==(const CalcGlyphSpan&) const = default;
};
CalcGlyphSpan calcGlyphAt(std::u16string_view text, std::size_t pos);

// The glyph of one byte (one or two UTF-16 units).
std::u16string_view calcGlyph(unsigned char byte);

}  // namespace barwright

// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator character set both ways: every byte string survives the
// glyphs, and any typed text either is refused or becomes bytes whose
// glyphs read back as the same bytes.
#include <string>

#include "core/text/calccharset.h"
#include "fuzzinput.h"

using namespace barwright;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    const std::u16string glyphs = calcToGlyphs(bytes);
    const std::optional<std::string> back = calcFromGlyphs(glyphs);
    fuzz::check(back.has_value() && *back == bytes, "bytes did not survive their glyphs");
    fuzz::check(glyphs.size() >= bytes.size() && glyphs.size() <= 2 * bytes.size(), "glyph count out of range");
    fuzz::check(calcToWindows1252(bytes).size() == bytes.size(), "Windows-1252 reading not one unit a byte");

    // The same bytes read as UTF-16 units, as typed or pasted text.
    std::u16string typed;
    for (std::size_t k = 0; k + 1 < size; k += 2)
        typed += static_cast<char16_t>(data[k] | (data[k + 1] << 8));
    if (const std::optional<std::string> fromTyped = calcFromGlyphs(typed)) {
        const std::optional<std::string> again = calcFromGlyphs(calcToGlyphs(*fromTyped));
        fuzz::check(again.has_value() && *again == *fromTyped, "typed text's bytes did not survive their glyphs");
    }
    return 0;
}

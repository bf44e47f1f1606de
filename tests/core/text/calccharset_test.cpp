// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "core/text/calccharset.h"

using namespace barwright;

namespace {

// Builds the bytes 0 to 255 in order, NUL included, since appending a char keeps the zero byte in
// the string.
std::string allBytes()
{
    std::string s;
    for (int b = 0; b < 256; ++b)
        s += static_cast<char>(b);
    return s;
}

}  // namespace

// Every byte must map to one or two UTF-16 units, differ from every other byte's glyph, and
// convert back to itself. Any clash would make calcFromGlyphs unable to tell two bytes apart.
TEST(CalcCharset, EveryByteShowsAGlyphThatReadsBackAsThatByte)
{
    std::set<std::u16string> seen;
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        const std::u16string glyph = calcToGlyphs(one);
        ASSERT_GE(glyph.size(), 1u) << b;
        ASSERT_LE(glyph.size(), 2u) << b;
        // The set's insert returns false for a glyph already seen, which marks a duplicate.
        EXPECT_TRUE(seen.insert(glyph).second) << "two bytes share the glyph of " << b;
        const auto back = calcFromGlyphs(glyph);
        ASSERT_TRUE(back.has_value()) << b;
        EXPECT_EQ(*back, one) << b;
        // No control character reaches a text box.
        EXPECT_FALSE(glyph.size() == 1 && (glyph[0] < 0x20 || glyph[0] == 0x7F)) << b;
    }
    // A whole string of all 256 bytes, two-unit glyphs among them.
    const auto back = calcFromGlyphs(calcToGlyphs(allBytes()));
    // Converting the whole string at once checks that two-unit glyphs are not split or merged with
    // their neighbours.
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, allBytes());
}

struct GlyphCase {
    unsigned char byte;
    std::u16string glyph;
};

class KnownGlyphs : public ::testing::TestWithParam<GlyphCase> {};

// Each case converts a single byte and compares it with the exact expected units.
TEST_P(KnownGlyphs, ShowTheCalculatorsCharacter)
{
    EXPECT_EQ(calcToGlyphs(std::string(1, static_cast<char>(GetParam().byte))), GetParam().glyph);
}

// The cases cover single units, a surrogate pair (U+1D5A4), an x with the combining overline
// U+0305, the two-unit pair U+207B U+00B9, and control pictures standing in for bytes 0x00 and
// 0x0D.
INSTANTIATE_TEST_SUITE_P(CalcCharset, KnownGlyphs,
                         ::testing::Values(GlyphCase{0x41, u"A"}, GlyphCase{0x80, u"\u03B1"},      // α
                                           GlyphCase{0x8C, u"\u03C0"},                             // π
                                           GlyphCase{0xA8, u"\u221A"},                             // √
                                           GlyphCase{0xBB, u"\u00BB"},                             // »
                                           GlyphCase{0xBD, u"\u222B"},                             // ∫
                                           GlyphCase{0x16, u"\u2192"},                             // →
                                           GlyphCase{0x95, u"\U0001D5A4"},                         // exponent E
                                           GlyphCase{0x97, u"\U0001D48A"},                         // imaginary i
                                           GlyphCase{0x9A, u"x\u0305"},                            // x mean
                                           GlyphCase{0xB4, u"\u207B\u00B9"},                      // inverse
                                           GlyphCase{0xB9, u"\u00B9"},                             // superscript 1
                                           GlyphCase{0x00, u"\u2400"}, GlyphCase{0x0D, u"\u240D"}));

// A bytes value of nullopt means the whole typed text is refused, with no partial result.
struct TypedCase {
    const char* name;
    std::u16string typed;
    std::optional<std::string> bytes;
};

class TypedText : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedText, BecomesBytesOrIsRefused)
{
    EXPECT_EQ(calcFromGlyphs(GetParam().typed), GetParam().bytes);
}

// The calculator table is consulted before Windows-1252: √ gives 0xA8, and so does ¨, through
// Windows-1252. U+2026 is 0x85 in Windows-1252 but the table claims it for 0xA0. U+207B counts
// only when U+00B9 follows it, while U+00B9 alone is byte 0xB9. Empty text gives an empty string,
// not a refusal.
INSTANTIATE_TEST_SUITE_P(
    CalcCharset, TypedText,
    ::testing::Values(
        TypedCase{"Ascii", u"x+y", std::string("x+y")},
        TypedCase{"CalculatorTableFirst", u"\u221A(x)", std::string("\xA8(x)")},
        TypedCase{"ThenWindows1252", u"\u20AC\u00A8", std::string("\x80\xA8")},
        TypedCase{"EllipsisIsTheCalculatorsOwn", u"\u2026", std::string("\xA0")},
        TypedCase{"ControlTypedRaw", u"a\tb", std::string("a\tb")},
        TypedCase{"OverlinedXIsOneByte", u"x\u0305y", std::string("\x9Ay")},
        TypedCase{"InverseIsOneByte", u"sin\u207B\u00B9(", std::string("sin\xB4(")},
        TypedCase{"AcuteIsTheInverseToo", u"sin\u00B4(", std::string("sin\xB4(")},
        TypedCase{"SuperscriptOneAloneIsItsOwn", u"x\u00B9", std::string("x\xB9")},
        TypedCase{"LoneSuperscriptMinusRefused", u"x\u207B", std::nullopt},
        TypedCase{"LoneCombiningMarkRefused", u"\u0305", std::nullopt},
        TypedCase{"CjkRefused", u"ab\u4E2D", std::nullopt},
        TypedCase{"EmojiRefused", u"\U0001F600", std::nullopt},
        TypedCase{"LoneSurrogateRefused", std::u16string(1, char16_t(0xD835)), std::nullopt},
        TypedCase{"Empty", u"", std::string()}),
    [](const auto& info) { return std::string(info.param.name); });

// Each byte is read as Windows-1252. The five undefined positions map to the code points of the
// same number, and NUL stays in place, so the length remains 3.
TEST(CalcCharset, ClipboardGetsTheWindows1252Reading)
{
    EXPECT_EQ(calcToWindows1252("\x80\xA8\xBB"), u"\u20AC\u00A8\u00BB");
    EXPECT_EQ(calcToWindows1252("\x81\x8D\x8F\x90\x9D"), u"\u0081\u008D\u008F\u0090\u009D");
    EXPECT_EQ(calcToWindows1252(std::string("a\0z", 3)), std::u16string(u"a\0z", 3));

    // Pasting what was copied gives the bytes back, except for the one
    // character the calculator table claims for another byte: 0x85 copies
    // as "…", which the calculator writes as 0xA0.
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        const std::u16string copied = calcToWindows1252(one);
        const auto pasted = calcFromGlyphs(copied);
        ASSERT_TRUE(pasted.has_value()) << b;
        // U+2026 is the one glyph that calcFromGlyphs resolves through the calculator table, so
        // 0x85 pastes back as 0xA0.
        if (b == 0x85)
            EXPECT_EQ(*pasted, "\xA0");
        else
            EXPECT_EQ(*pasted, one) << b;
    }
}

// A typed U+0000 is the calculator's byte 0, wherever it stands: a text is
// read whole or refused, never shortened.
struct NulCase {
    std::u16string typed;
    std::string bytes;
};

class TypedNul : public ::testing::TestWithParam<NulCase> {};

TEST_P(TypedNul, IsKeptAsByteZero)
{
    const auto bytes = calcFromGlyphs(GetParam().typed);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, GetParam().bytes);
}

// NUL is tested alone, last, after a multi-unit glyph (α becomes 0x80) and doubled, and must never
// cut the text short.
INSTANTIATE_TEST_SUITE_P(CalcCharset, TypedNul,
                         ::testing::Values(NulCase{std::u16string(1, u'\0'), std::string(1, '\0')},
                                           NulCase{std::u16string(u"a\0", 2), std::string("a\0", 2)},
                                           NulCase{std::u16string(u"\u03B1\0x", 3), std::string("\x80\0x", 3)},
                                           NulCase{std::u16string(u"\0\0", 2), std::string(2, '\0')}));

// A key that deletes or passes over one character takes the units of its
// glyph together: both of a two-unit glyph (the overlined x is an x and a
// combining mark, ⁻¹ a minus and a one, the exponent E a surrogate pair),
// one of anything else.
struct GlyphSpanCase {
    // The span is the half-open unit range [start, end) of the glyph that covers pos.
    const char* name;
    std::u16string text;
    std::size_t pos;
    CalcGlyphSpan span;
};

class GlyphSpans : public ::testing::TestWithParam<GlyphSpanCase> {};

TEST_P(GlyphSpans, FollowTheCalculatorsCharacters)
{
    EXPECT_EQ(calcGlyphAt(GetParam().text, GetParam().pos), GetParam().span);
}

// A position at or past the end gives the empty span at the text's size. Inside a pair, either
// unit gives the whole pair: in "sin⁻¹(", pos 4 gives {3, 5}. An overline without an x before it,
// a minus without a ¹ after it, or an x followed by NUL each take one unit.
INSTANTIATE_TEST_SUITE_P(
    CalcCharset, GlyphSpans,
    ::testing::Values(GlyphSpanCase{"Empty", u"", 0, {0, 0}},
                      GlyphSpanCase{"Plain", u"ab", 1, {1, 2}},
                      GlyphSpanCase{"AtTheEnd", u"ab", 2, {2, 2}},
                      GlyphSpanCase{"PastTheEnd", u"ab", 9, {2, 2}},
                      GlyphSpanCase{"OverlinedXFromItsStart", u"ax\u0305b", 1, {1, 3}},
                      GlyphSpanCase{"OverlinedXFromItsMark", u"ax\u0305b", 2, {1, 3}},
                      GlyphSpanCase{"AfterOverlinedX", u"ax\u0305b", 3, {3, 4}},
                      GlyphSpanCase{"InverseFromItsOne", u"sin\u207B\u00B9(", 4, {3, 5}},
                      GlyphSpanCase{"ExponentE", u"1\U0001D5A43", 2, {1, 3}},
                      GlyphSpanCase{"TwoPairsInARow", u"x\u0305y\u0305", 3, {2, 4}},
                      GlyphSpanCase{"LoneMarkIsItsOwn", u"a\u0305\u0305", 2, {2, 3}},
                      GlyphSpanCase{"LoneOneIsItsOwn", u"\u207B\u207B\u00B9", 0, {0, 1}},
                      GlyphSpanCase{"NulIsNoSecondUnit", std::u16string(u"x\0", 2), 0, {0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ios>
#include <sstream>
#include <streambuf>
#include <vector>

#include "palettes/fieldreader.h"

using barwright::BufferFieldReader;
using barwright::FieldReader;

namespace {

// Every field `reader` gives through next(), read as `Field`.
template <class Field, class Reader>
std::vector<std::string> nextFields(Reader& reader)
{
    std::vector<std::string> fields;
    Field field;
    while (reader.next(field))
        fields.emplace_back(field);
    return fields;
}

std::vector<std::string> readStream(const std::string& input)
{
    std::istringstream in(input);
    FieldReader reader(in);
    return nextFields<std::string>(reader);
}

std::vector<std::string> readBuffer(std::string_view input)
{
    BufferFieldReader reader(input);
    return nextFields<std::string_view>(reader);
}

std::vector<std::string> readBufferEach(std::string_view input)
{
    BufferFieldReader reader(input);
    std::vector<std::string> fields;
    reader.each([&fields](std::string_view field) {
        fields.emplace_back(field);
        return true;
    });
    return fields;
}

// The fields of `input` as the stream reader gives them, checked to be the
// same from the reader of bytes in memory, field by field and all at once.
std::vector<std::string> readAll(const std::string& input)
{
    std::vector<std::string> fields = readStream(input);
    EXPECT_EQ(readBuffer(input), fields) << "the reader of bytes in memory differs";
    EXPECT_EQ(readBufferEach(input), fields) << "each() differs";
    return fields;
}

struct FieldCase {
    const char* name;
    std::string input;
    std::vector<std::string> fields;
};

class FieldReaderCases : public ::testing::TestWithParam<FieldCase> {};

}  // namespace

TEST_P(FieldReaderCases, ReadsTheFields)
{
    EXPECT_EQ(readAll(GetParam().input), GetParam().fields);
}

INSTANTIATE_TEST_SUITE_P(
    FieldReader, FieldReaderCases,
    ::testing::Values(
        FieldCase{"Empty", "", {}},
        FieldCase{"CommandLine", "ClrHome,\"DelVar \",Disp", {"ClrHome", "DelVar ", "Disp"}},
        FieldCase{"QuotedKeepsCommasAndBlanks", "\" a, b \"", {" a, b "}},
        FieldCase{"EmptyQuoted", "\"\",\"\"\r\n", {"", ""}},
        FieldCase{"TwoCommasGiveAnEmptyField", "a,,b", {"a", "", "b"}},
        FieldCase{"EmptyLineGivesAnEmptyField", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        FieldCase{"FinalLineEndGivesNoExtraField", "a\r\n", {"a"}},
        FieldCase{"CommaBeforeLineEnd", "a,\r\nb", {"a", "", "b"}},
        FieldCase{"LoneCrAndLoneLfEndLines", "a\nb\rc", {"a", "b", "c"}},
        FieldCase{"BlanksAroundUnquotedFieldDropped", "  a b  ,  c", {"a b", "c"}},
        FieldCase{"BlanksBeforeQuotedFieldSkipped", "  \"x\"  ,y", {"x", "y"}},
        FieldCase{"TextAfterClosingQuotePassedOver", "\"ab\"cd\",e\r\nf", {"ab", "e", "f"}},
        FieldCase{"QuotedFieldMaySpanLines", "\"a\r\nb\",c", {"a\r\nb", "c"}},
        FieldCase{"UnterminatedQuoteFails", "a,\"bc", {"a"}},
        FieldCase{"HighBytesAndNulKept", std::string("\"\x80\0\xFF\"", 5), {std::string("\x80\0\xFF", 3)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FieldReader, AFieldOverTheLimitEndsTheReading)
{
    const std::string longField(FieldReader::kMaxFieldBytes + 1, 'x');
    EXPECT_EQ(readAll("a," + longField + ",b"), std::vector<std::string>{"a"});
    EXPECT_EQ(readAll("a,\"" + longField + "\",b"), std::vector<std::string>{"a"});
    const std::string atLimit(FieldReader::kMaxFieldBytes, 'x');
    EXPECT_TRUE(readAll("\"" + atLimit + "\"," + atLimit) == (std::vector<std::string>{atLimit, atLimit}));
}

TEST(FieldReader, AFailedReadStaysFailed)
{
    std::istringstream in("\"open");
    FieldReader reader(in);
    std::string field = "before";
    EXPECT_FALSE(reader.next(field));
    EXPECT_EQ(field, "");
    EXPECT_FALSE(reader.next(field));
}

// The reader of bytes in memory lists quotes ahead, 64 bytes and a block at
// a time, and hands over to the general reader at the first field it does
// not read itself: every field length around those sizes and the bound, at
// every place against them, in well-formed and awkward company, reads as
// the stream reader reads it.
TEST(BufferFieldReader, ReadsAsTheStreamReaderAcrossWordsBlocksAndTheBound)
{
    const std::vector<std::size_t> lengths = {0, 1, 15, 16, 17, 31, 32, 33, 47, 48, 49, 63, 64, 65, 127, 2047, 2048, 2049, 4095, 4096, 4097};
    const std::vector<std::string> endings = {",", "\r\n", "\n", "\r", "x,", " ,", "\"", ""};
    const std::vector<std::size_t> leads = {0, 1, 30, 62, 63, 2040, 2047};
    for (std::size_t lead : leads) {
        for (std::size_t length : lengths) {
            for (const std::string& ending : endings) {
                // Filler fields up to `lead` bytes, the field under test,
                // then fields that read well again.
                std::string input;
                while (input.size() + 3 <= lead)
                    input += "\"\",";
                input.append(lead - input.size(), ' ');
                std::string text(length, 'a');
                for (std::size_t k = 0; k < length; k += 7)
                    text[k] = static_cast<char>(0x80 + k % 100);
                input += "\"" + text + "\"" + ending + "\"next\",\"last\"\r\n";
                SCOPED_TRACE("lead " + std::to_string(lead) + ", length " + std::to_string(length) + ", ending \"" + ending + "\"");
                readAll(input);
            }
        }
    }
}

TEST(BufferFieldReader, LongRunsWithoutQuotesEndAtTheBound)
{
    // An open quote and no close for a megabyte, quotes in their thousands,
    // and files where every field is read by the general reader.
    const std::string noClose = "\"" + std::string(1u << 20, 'x');
    EXPECT_TRUE(readAll(noClose).empty());
    // A run of quotes is an empty field and then no delimiter in reach.
    EXPECT_TRUE(readAll(std::string(100000, '"')).empty());
    std::string passedOver;
    for (int k = 0; k < 20000; ++k)
        passedOver += "\"x\"\"y\",";
    EXPECT_EQ(readAll(passedOver), std::vector<std::string>(20000, "x"));
    std::string blanks;
    for (int k = 0; k < 2000; ++k)
        blanks += " \"f\",";
    EXPECT_EQ(readAll(blanks).size(), 2000u);
}

TEST(BufferFieldReader, EachStopsWhenTheVisitorSaysSoAndGoesOnWithNext)
{
    const std::string input = "\"a\",\"b\", c ,\"d\"\r\n\"e\"";
    BufferFieldReader reader(input);
    std::vector<std::string> seen;
    reader.each([&seen](std::string_view field) {
        seen.emplace_back(field);
        return seen.size() < 2;
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
    std::string_view field;
    ASSERT_TRUE(reader.next(field));
    EXPECT_EQ(field, "c");
    reader.each([&seen](std::string_view f) {
        seen.emplace_back(f);
        return true;
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "d", "e"}));
    EXPECT_FALSE(reader.next(field));
}

namespace {

// Hands out its text, then throws, as a stream with a read error may.
class ThrowingBuf : public std::streambuf {
public:
    explicit ThrowingBuf(std::string text) : text_(std::move(text)) {}

protected:
    std::streamsize xsgetn(char* to, std::streamsize n) override
    {
        if (given_)
            throw std::ios_base::failure("read error");
        given_ = true;
        const auto k = std::min<std::streamsize>(n, static_cast<std::streamsize>(text_.size()));
        std::copy_n(text_.data(), k, to);
        return k;
    }

private:
    std::string text_;
    bool given_ = false;
};

}  // namespace

TEST(FieldReader, AReadErrorEndsTheReadingAfterTheFieldsBeforeIt)
{
    // The reader looks two fields' bound ahead: the error comes when the
    // fields of the first read run short of that.
    std::string text;
    for (int k = 0; k < 3000; ++k)
        text += "\"a\",";
    ThrowingBuf buf(text);
    std::istream in(&buf);
    FieldReader reader(in);
    std::string field;
    int read = 0;
    while (reader.next(field)) {
        ASSERT_EQ(field, "a");
        ++read;
    }
    EXPECT_GT(read, 0);
    EXPECT_LT(read, 3000);
    EXPECT_EQ(field, "");
    EXPECT_FALSE(reader.next(field));
}

// Both quote listers find every quote, in order, in whole 64-byte words
// from any start, whatever the density: none, a few, every byte.
TEST(QuoteLists, NarrowAndWideListEveryQuoteOfTheWholeWords)
{
    namespace ql = barwright::quotelist;
    std::uint32_t seed = 12345;
    const auto random = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (unsigned density : {0u, 1u, 5u, 30u, 100u}) {  // quotes in a hundred bytes
        std::string bytes(1000, 'x');
        for (char& c : bytes)
            if (random() % 100 < density)
                c = '"';
        for (std::size_t start : {0u, 1u, 63u, 100u}) {
            std::vector<std::size_t> expected = {7};  // one listed before
            const std::size_t end = start + (bytes.size() - start) / 64 * 64;
            for (std::size_t k = start; k < end; ++k)
                if (bytes[k] == '"')
                    expected.push_back(k);
            for (bool wide : {false, true}) {
                if (wide && !ql::WideQuotesWork())
                    continue;
                std::vector<std::size_t> quotes(bytes.size() + 8, 0);
                quotes[0] = 7;
                std::size_t at = start;
                const std::size_t count = wide ? ql::ListQuotesWide(bytes.data(), at, bytes.size(), quotes.data(), 1)
                                               : ql::ListQuotesNarrow(bytes.data(), at, bytes.size(), quotes.data(), 1);
                quotes.resize(count);
                EXPECT_EQ(quotes, expected) << (wide ? "wide" : "narrow") << ", density " << density << ", start " << start;
                EXPECT_EQ(at, end);
            }
        }
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <ios>
#include <sstream>
#include <streambuf>
#include <vector>

#include "core/files/fieldreader.h"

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

template <class Field>
std::vector<std::string> readBytes(std::string_view input)
{
    FieldReader reader(input);
    return nextFields<Field>(reader);
}

// The fields of `input` read from memory into strings `group` at a time,
// each string holding a text of its own before, as a set's do.
std::vector<std::string> readBytesInGroups(std::string_view input, std::size_t group)
{
    FieldReader reader(input);
    std::vector<std::string> fields;
    std::vector<std::string> texts(group);
    std::vector<std::string*> targets(group);
    while (true) {
        for (std::size_t k = 0; k < group; ++k) {
            texts[k] = "earlier text " + std::to_string(k);
            targets[k] = &texts[k];
        }
        const std::size_t read = reader.next(targets);
        fields.insert(fields.end(), texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(read));
        for (std::size_t k = read; k < group; ++k)
            EXPECT_EQ(texts[k], "earlier text " + std::to_string(k)) << "a string past the failed read changed";
        if (read < group)
            return fields;
    }
}

// The fields of `input` as the stream reader gives them, checked to be the
// same when read from the bytes in memory, one by one as views or as
// strings, or many strings at a time.
std::vector<std::string> readAll(const std::string& input)
{
    std::vector<std::string> fields = readStream(input);
    EXPECT_EQ(readBytes<std::string_view>(input), fields) << "the reader of bytes in memory differs";
    EXPECT_EQ(readBytes<std::string>(input), fields) << "the reader of bytes in memory into strings differs";
    for (std::size_t group : {2, 91})
        EXPECT_EQ(readBytesInGroups(input, group), fields) << "reading " << group << " strings at a time differs";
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

// Every field length around the bound, at places around the stream
// reader's chunk, in well-formed and awkward company, reads the same from
// memory as from a stream.
TEST(FieldReader, ReadsTheSameFromMemoryAsFromAStreamAroundTheBound)
{
    const std::vector<std::size_t> lengths = {0, 1, 17, 64, 2048, 4095, 4096, 4097};
    const std::vector<std::string> endings = {",", "\r\n", "\n", "\r", "x,", " ,", "\"", ""};
    const std::vector<std::size_t> leads = {0, 1, 63, 8000, 16383, 16384};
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

TEST(FieldReader, LongRunsWithoutQuotesEndAtTheBound)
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

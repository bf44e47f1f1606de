// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string_view>
#include <vector>

#include "core/files/linereader.h"

using barwright::LineReader;

namespace {

// Collects every line the stream-based reader gives until next() returns false.
std::vector<std::string> readAll(const std::string& input)
{
    std::istringstream in(input);
    LineReader reader(in);
    std::vector<std::string> lines;
    std::string line;
    while (reader.next(line))
        lines.push_back(line);
    return lines;
}

// The same lines from the bytes already in memory (how the lists are read
// at start-up).
std::vector<std::string> readAllInMemory(const std::string& input)
{
    // The braces matter here: with parentheses this line would declare a function rather than
    // build a reader over the bytes in memory.
    LineReader reader{std::string_view(input)};
    std::vector<std::string> lines;
    std::string line;
    while (reader.next(line))
        lines.push_back(line);
    return lines;
}

// An input, and the lines that both the stream reader and the memory reader must give for it.
struct LineCase {
    const char* name;
    std::string input;
    std::vector<std::string> lines;
};

class LineReaderCases : public ::testing::TestWithParam<LineCase> {};

// An endless stream of one byte, which counts how much the reader took.
class EndlessBuf : public std::streambuf {
public:
    // The same 64 KiB chunk is handed out again at every underflow, so the stream never ends.
    // consumed grows by 65536 each time.
    explicit EndlessBuf(char c) : chunk_(65536, c) {}
    std::size_t consumed = 0;

protected:
    int_type underflow() override
    {
        consumed += chunk_.size();
        setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
        return traits_type::to_int_type(chunk_[0]);
    }

private:
    std::string chunk_;
};

}  // namespace

// Each case is checked against both readers, which must agree with the expected lines.
TEST_P(LineReaderCases, ReadsTheLines)
{
    EXPECT_EQ(readAll(GetParam().input), GetParam().lines);
    EXPECT_EQ(readAllInMemory(GetParam().input), GetParam().lines);
}

// CR LF, a lone LF and a lone CR each end one line. LF CR is two line ends, and CR CR LF is a lone
// CR followed by a CR LF, so each of these gives an empty line between. A final line end adds no
// entry, but a second one adds an empty entry. Blanks, commas, quotes, NUL and high bytes stay as
// text.
INSTANTIATE_TEST_SUITE_P(
    LineReader, LineReaderCases,
    ::testing::Values(
        LineCase{"Empty", "", {}},
        LineCase{"ThreeSymbols", "!\r\n\"\r\n#\r\n", {"!", "\"", "#"}},
        LineCase{"LastLineWithoutLineEnd", "a\r\nb", {"a", "b"}},
        LineCase{"FinalLineEndGivesNoExtraEntry", "a\r\n", {"a"}},
        LineCase{"OnlyALineEndIsOneEmptyEntry", "\r\n", {""}},
        LineCase{"EmptyLineIsAnEmptyEntry", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        LineCase{"TwoFinalLineEndsGiveOneEmptyEntry", "a\r\n\r\n", {"a", ""}},
        LineCase{"BlanksKept", "  Disp \r\n \r\n", {"  Disp ", " "}},
        LineCase{"CommasAndQuotesAreText", "a,\"b\",c\r\n", {"a,\"b\",c"}},
        LineCase{"LoneLf", "a\nb\n", {"a", "b"}},
        LineCase{"LoneCr", "a\rb\r", {"a", "b"}},
        LineCase{"LfCrIsTwoLineEnds", "a\n\rb", {"a", "", "b"}},
        LineCase{"CrCrLf", "a\r\r\nb", {"a", "", "b"}},
        LineCase{"HighBytesAndNulKept", std::string("\x80\0\xFF\r\n\x7F", 6), {std::string("\x80\0\xFF", 3), "\x7F"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineReader, LineEndsOnTheEdgeOfAReadStayOneLineEnd)
{
    // The reader takes its input in chunks of 16384 bytes; put the CR of a
    // CR LF at each place around the edge of the first.
    for (std::size_t crAt : {16382u, 16383u, 16384u}) {
        std::string input;
        std::vector<std::string> expected;
        // Whole 999-byte lines plus CR LF (1001 bytes each) fill the input up to crAt. A line of
        // z's then pads it so that its CR lands exactly at crAt. For crAt 16383, sixteen lines
        // fill 16016 bytes and the z line is 367 bytes long.
        while (input.size() + 1001 <= crAt) {
            input += std::string(999, 'y') + "\r\n";
            expected.push_back(std::string(999, 'y'));
        }
        const std::string last(crAt - input.size(), 'z');
        input += last + "\r\nend";
        expected.push_back(last);
        expected.push_back("end");
        // The case only tests the edge if the CR really sits at crAt.
        ASSERT_EQ(input[crAt], '\r');
        EXPECT_EQ(readAll(input), expected) << crAt;
    }
}

// A line of exactly kMaxLineBytes is read. One byte more ends the reading, dropping that line and
// everything after it, whether or not more input follows. The memory reader keeps the same bound.
TEST(LineReader, ALineOverTheBoundEndsTheReading)
{
    const std::string atBound(LineReader::kMaxLineBytes, 'x');
    const std::string over(LineReader::kMaxLineBytes + 1, 'x');
    EXPECT_EQ(readAll("a\r\n" + atBound + "\r\nb"), (std::vector<std::string>{"a", atBound, "b"}));
    EXPECT_EQ(readAll("a\r\n" + over + "\r\nb"), std::vector<std::string>{"a"});
    EXPECT_EQ(readAll("a\r\n" + over), std::vector<std::string>{"a"});
    EXPECT_EQ(readAllInMemory("a\r\n" + atBound + "\r\nb"), (std::vector<std::string>{"a", atBound, "b"}));
    EXPECT_EQ(readAllInMemory("a\r\n" + over + "\r\nb"), std::vector<std::string>{"a"});
}

TEST(LineReader, AFileWithoutLineEndsIsNotReadToItsEnd)
{
    EndlessBuf buf('x');
    std::istream in(&buf);
    LineReader reader(in);
    // The line starts non-empty to show that a failed read clears it. A second call still fails,
    // so the reader stays failed.
    std::string line = "before";
    EXPECT_FALSE(reader.next(line));
    EXPECT_EQ(line, "");
    EXPECT_FALSE(reader.next(line));
    // One chunk of the reader and one of the stream at most.
    EXPECT_LE(buf.consumed, 2u * 65536u);
}

// A stream already in a failed state yields no lines, even though it holds text.
TEST(LineReader, AStreamThatCannotBeReadGivesNothing)
{
    std::istringstream in("a\r\nb");
    in.setstate(std::ios::failbit);
    LineReader reader(in);
    std::string line;
    EXPECT_FALSE(reader.next(line));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/stat.h>
#endif

#include "core/files/datfile.h"
#include "core/files/regularfile.h"
#include "common/testutil.h"

using namespace barwright;

namespace {

bool sameRecords(const MenuSet& a, const MenuSet& b)
{
    if (a.menuCount != b.menuCount)
        return false;
    for (int m = 1; m <= kMenuRecords; ++m)
        if (!(a.menus[m] == b.menus[m]))
            return false;
    return true;
}

// The set the bytes read into, read from a stream and from memory: the two
// readers must agree, on every record.
MenuSet readString(const std::string& data)
{
    std::istringstream in(data);
    MenuSet streamed;
    readMenuSet(in, streamed);
    MenuSet inMemory;
    readMenuSet(std::string_view(data), inMemory);
    EXPECT_TRUE(sameRecords(streamed, inMemory)) << "reading from memory differs from reading a stream";
    return inMemory;
}

std::string emptyItemLine()
{
    std::string line = "\"\"";
    for (int d = 0; d < 8; ++d)
        line += ",\"\"";
    return line + "\r\n";
}

// A stream of `size` bytes repeating `pattern`, made as it is read, which
// counts how much the reader took.
class PatternBuf : public std::streambuf {
public:
    PatternBuf(std::string pattern, std::size_t size) : pattern_(std::move(pattern)), left_(size) {}
    std::size_t consumed = 0;

protected:
    int_type underflow() override
    {
        if (left_ == 0)
            return traits_type::eof();
        chunk_.clear();
        while (chunk_.size() < 65536 && chunk_.size() < left_)
            chunk_ += pattern_;
        if (chunk_.size() > left_)
            chunk_.resize(left_);
        left_ -= chunk_.size();
        consumed += chunk_.size();
        setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
        return traits_type::to_int_type(chunk_[0]);
    }

private:
    std::string pattern_;
    std::string chunk_;
    std::size_t left_;
};

}  // namespace

TEST(DatFile, TheCalcExampleIsExactly290Bytes)
{
    MenuSet set;
    set.menuCount = 1;
    set.menus[1].title = "Calc";
    set.menus[1].items[1] = "x";
    set.menus[1].descriptions[1][1] = "y";

    std::string expected = "\x22\x43\x61\x6C\x63\x22\x0D\x0A";
    expected += "\x22\x78\x22\x2C\x22\x79\x22";
    for (int k = 0; k < 7; ++k)
        expected += "\x2C\x22\x22";
    expected += "\x0D\x0A";
    for (int i = 0; i < 9; ++i)
        expected += emptyItemLine();

    const std::string written = writeMenuSet(set);
    EXPECT_EQ(written.size(), 290u);
    EXPECT_EQ(written, expected);

    const MenuSet back = readString(written);
    EXPECT_EQ(back.menuCount, 1);
    EXPECT_EQ(back.menus[1], set.menus[1]);
}

TEST(DatFile, SizesFollowTheTexts)
{
    EXPECT_EQ(emptyItemLine().size(), 28u);
    MenuSet set;
    set.menuCount = 1;
    EXPECT_EQ(writeMenuSet(set).size(), 284u);
    set.menus[1].descriptions[10][8] = "12345";
    EXPECT_EQ(writeMenuSet(set).size(), 289u);
    EXPECT_EQ(writeMenuSet(MenuSet{}), "");
}

TEST(DatFile, EightMenusWriteEightyEightLinesAndReadBackEqual)
{
    const MenuSet set = test::fullSet(8, 25, 35, 48, "abc, \x80\xFF");
    const std::string written = writeMenuSet(set);
    std::size_t lines = 0;
    for (std::size_t k = written.find("\r\n"); k != std::string::npos; k = written.find("\r\n", k + 2))
        ++lines;
    EXPECT_EQ(lines, 88u);
    EXPECT_EQ(written.substr(written.size() - 2), "\r\n");

    const MenuSet back = readString(written);
    EXPECT_EQ(back.menuCount, 8);
    for (int m = 1; m <= 8; ++m)
        EXPECT_EQ(back.menus[m], set.menus[m]) << "menu " << m;
}

TEST(DatFile, EveryByteButQuoteCrAndLfComesBackWhole)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        if (b != '"' && b != '\r' && b != '\n')
            all += static_cast<char>(b);
    MenuSet set;
    set.menuCount = 2;
    set.menus[1].title = all;
    set.menus[1].items[10] = all;
    set.menus[2].descriptions[4][8] = all;
    set.menus[2].items[1] = " , leading and trailing blanks , ";

    const MenuSet back = readString(writeMenuSet(set));
    EXPECT_EQ(back.menuCount, 2);
    EXPECT_EQ(back.menus[1], set.menus[1]);
    EXPECT_EQ(back.menus[2], set.menus[2]);
}

TEST(DatFile, WholeMenusCountAndACutMenuKeepsWhatWasRead)
{
    const std::string three = writeMenuSet(test::fullSet(3, 4, 4, 4, "xyz"));
    const MenuSet whole = readString(three);
    EXPECT_EQ(whole.menuCount, 3);
    for (int m = 4; m <= 8; ++m)
        EXPECT_EQ(whole.menus[m], ToolbarMenu{}) << "menu " << m;

    // Drop the last field of menu 3 (with its comma and line end).
    const std::string cut = three.substr(0, three.rfind(",\"")) + "\r\n";
    const MenuSet partial = readString(cut);
    EXPECT_EQ(partial.menuCount, 2);
    const MenuSet full = test::fullSet(3, 4, 4, 4, "xyz");
    EXPECT_EQ(partial.menus[3].title, full.menus[3].title);
    EXPECT_EQ(partial.menus[3].items[10], full.menus[3].items[10]);
    EXPECT_EQ(partial.menus[3].descriptions[10][7], full.menus[3].descriptions[10][7]);
    EXPECT_EQ(partial.menus[3].descriptions[10][8], "");
}

TEST(DatFile, MoreThanEightMenusReadsTheFirstEight)
{
    const std::string nine = writeMenuSet(test::fullSet(8, 2, 2, 2, "pq")) + writeMenuSet(test::workedExample());
    const MenuSet set = readString(nine);
    EXPECT_EQ(set.menuCount, 8);
    EXPECT_EQ(set.menus[8], test::fullSet(8, 2, 2, 2, "pq").menus[8]);
    EXPECT_EQ(set.menus[9], ToolbarMenu{});
}

TEST(DatFile, AnInnerQuoteIsWrittenUnchangedAndCutsTheFieldOnReading)
{
    MenuSet set;
    set.menuCount = 1;
    set.menus[1].title = "say \"hi\" now";
    set.menus[1].items[1] = "after";
    const std::string written = writeMenuSet(set);
    EXPECT_EQ(written.substr(0, 16), "\"say \"hi\" now\"\r\n");

    const MenuSet back = readString(written);
    EXPECT_EQ(back.menuCount, 1);
    EXPECT_EQ(back.menus[1].title, "say ");
    EXPECT_EQ(back.menus[1].items[1], "after");  // the rest of the line is passed over
}

TEST(DatFile, EmptyAndMissingFilesReadAsNoMenus)
{
    EXPECT_EQ(readString("").menuCount, 0);

    MenuSet set = test::workedExample();
    EXPECT_FALSE(readMenuSetFile("/nonexistent/folder/none.dat", set));
    EXPECT_EQ(set.menuCount, 0);

    const auto dir = std::filesystem::temp_directory_path() / "barwright-datfile-test";
    std::filesystem::create_directories(dir);
    MenuSet fromDir;
    readMenuSetFile(dir.string(), fromDir);  // a folder where a file was expected
    EXPECT_EQ(fromDir.menuCount, 0);
}

TEST(DatFile, ReadsTheShippedExamples)
{
    MenuSet set;
    ASSERT_TRUE(readMenuSetFile(std::string(EXAMPLES_DIR) + "/worked.dat", set));
    EXPECT_EQ(set.menuCount, 2);
    const MenuSet expected = test::workedExample();
    EXPECT_EQ(set.menus[1], expected.menus[1]);
    EXPECT_EQ(set.menus[2], expected.menus[2]);

    MenuSet calc;
    ASSERT_TRUE(readMenuSetFile(std::string(EXAMPLES_DIR) + "/calculus.dat", calc));
    EXPECT_EQ(calc.menuCount, 3);
    std::ifstream in(std::string(EXAMPLES_DIR) + "/calculus.dat", std::ios::binary);
    const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(writeMenuSet(calc), raw);
}

struct HostileCase {
    const char* name;
    std::string pattern;
    std::size_t size;
    int menus;
};

class HostileInput : public ::testing::TestWithParam<HostileCase> {};

// Whatever the bytes, reading ends, never takes more than eight menus, and
// stops taking input soon after the eighth or at the first overlong field.
// Every input is far longer than the bound, so a reader that runs on fails.
TEST_P(HostileInput, ReadingEndsQuietly)
{
    const HostileCase& c = GetParam();
    PatternBuf buf(c.pattern, c.size);
    std::istream in(&buf);
    MenuSet set;
    readMenuSet(in, set);
    EXPECT_EQ(set.menuCount, c.menus);
    EXPECT_LE(buf.consumed, 1u << 20) << "the reader should stop early";

    // A few megabytes of the same, in memory, read the same.
    std::string bytes;
    while (bytes.size() < (4u << 20))
        bytes += c.pattern;
    readString(bytes.substr(0, std::min(bytes.size(), c.size)));
}

INSTANTIATE_TEST_SUITE_P(
    DatFile, HostileInput,
    ::testing::Values(
        HostileCase{"HundredMegabytesWithoutLineEnds", "xxxxxxxx", 100u << 20, 0},
        HostileCase{"HundredMegabytesOfCommas", ",", 100u << 20, 8},
        HostileCase{"HundredMegabytesOfEmptyFields", "\"\",", 100u << 20, 8},
        HostileCase{"OpenQuoteThenNoClose", "\"abc", 10u << 20, 0},
        HostileCase{"BinaryGarbage", std::string("\x00\xFF\x1A\"\r\x8D,\n\"\"\x7F", 11), 10u << 20, 8},
        HostileCase{"LineEndsOnly", "\r\n", 10u << 20, 8}),
    [](const auto& info) { return std::string(info.param.name); });

#if defined(__unix__) || defined(__APPLE__)
// Devices and pipes read as no menus at once: a pipe no one writes to and
// a link to a terminal would otherwise wait for ever. A link to a regular
// file is read as the file.
TEST(DatFile, OnlyRegularFilesAreReadAndNothingWaits)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / "barwright-regular-test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    ASSERT_EQ(::mkfifo((dir / "pipe.dat").c_str(), 0600), 0);
    fs::create_symlink("/dev/tty", dir / "tty.dat");
    fs::create_symlink(dir / "pipe.dat", dir / "linked-pipe.dat");
    fs::create_symlink(fs::path(EXAMPLES_DIR) / "worked.dat", dir / "linked.dat");
    struct Case {
        fs::path path;
        bool read;
        int menus;
    };
    for (const Case& c : {Case{dir / "pipe.dat", false, 0}, Case{dir / "tty.dat", false, 0},
                          Case{dir / "linked-pipe.dat", false, 0}, Case{"/dev/zero", false, 0},
                          Case{dir / "linked.dat", true, 2}}) {
        MenuSet set = test::workedExample();
        EXPECT_EQ(readMenuSetFile(c.path, set), c.read) << c.path;
        EXPECT_EQ(set.menuCount, c.menus) << c.path;
        EXPECT_EQ(notARegularFile(c.path).empty(), c.read) << c.path;
        EXPECT_EQ(isRegularFile(c.path), c.read) << c.path;
    }
    fs::remove_all(dir);
}
#endif

namespace {

#if defined(__linux__)
// Bytes this process has read from files so far.
std::uint64_t bytesReadByThisProcess()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return 0;
}
#endif

}  // namespace

// A file longer than any set the program writes is read as a stream, as
// far as its fields go, and reads as the same bytes in memory would: a set
// with megabytes after it, a set after megabytes of blanks, and a crafted
// file of 64 MB whose first field never ends, of which only a little is read.
TEST(DatFile, LongFilesAreReadOnlyAsFarAsTheirFieldsGo)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / "barwright-long-files";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string set = writeMenuSet(test::largestSet());
    const auto write = [&dir](const char* name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return dir / name;
    };
    struct Case {
        fs::path path;
        std::string bytes;
    };
    const std::string trailing = set + std::string(5u << 20, 'x');
    const std::string blanks = std::string(5u << 20, ' ') + set;
    for (const Case& c : {Case{write("trailing.dat", trailing), trailing}, Case{write("blanks.dat", blanks), blanks}}) {
        MenuSet fromFile;
        ASSERT_TRUE(readMenuSetFile(c.path, fromFile)) << c.path;
        const MenuSet inMemory = readString(c.bytes);
        EXPECT_EQ(fromFile.menuCount, kMaxMenus) << c.path;
        EXPECT_TRUE(sameRecords(fromFile, inMemory)) << c.path;
    }

    const fs::path crafted = dir / "crafted.dat";
    {
        std::ofstream out(crafted, std::ios::binary);
        out << '"';
        const std::string block(1u << 20, 'x');
        for (int k = 0; k < 64; ++k)
            out << block;
    }
#if defined(__linux__)
    const std::uint64_t before = bytesReadByThisProcess();
#endif
    MenuSet none;
    EXPECT_TRUE(readMenuSetFile(crafted, none));
    EXPECT_EQ(none.menuCount, 0);
#if defined(__linux__)
    EXPECT_LT(bytesReadByThisProcess() - before, 1u << 20) << "the reader should stop at the first overlong field";
#endif
    fs::remove_all(dir);
}

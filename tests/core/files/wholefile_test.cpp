#include <gtest/gtest.h>

#include <cerrno>

#include "core/files/wholefile.h"
#include "common/tempfolder.h"

using namespace barwright;
using barwright::test::namesIn;
using barwright::test::readBytes;
using barwright::test::TempFolder;
using barwright::test::writeBytes;
namespace fs = std::filesystem;

TEST(WholeFile, WritesNewAndReplacesOldFilesLeavingNoOtherFile)
{
    TempFolder dir;
    const std::string bytes("a\r\n\x80\0z", 6);
    EXPECT_EQ(WriteWholeFile(dir / "custom.txt", bytes), "");
    EXPECT_EQ(readBytes(dir / "custom.txt"), bytes);

    EXPECT_EQ(WriteWholeFile(dir / "custom.txt", "b\r\n"), "");
    EXPECT_EQ(readBytes(dir / "custom.txt"), "b\r\n");

    EXPECT_EQ(WriteWholeFile(dir / "custom.txt", ""), "");
    EXPECT_TRUE(fs::exists(dir / "custom.txt"));
    EXPECT_EQ(fs::file_size(dir / "custom.txt"), 0u);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"custom.txt"});
}

TEST(WholeFile, TheNewFileKeepsTheOldOnesPermissions)
{
    TempFolder dir;
    writeBytes(dir / "custom.txt", "old\r\n");
    const fs::perms chosen = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(dir / "custom.txt", chosen);
    EXPECT_EQ(WriteWholeFile(dir / "custom.txt", "new\r\n"), "");
    EXPECT_EQ(fs::status(dir / "custom.txt").permissions() & fs::perms::all, chosen);
}

struct FailureCase {
    const char* name;
    // Makes the folder such that writing `custom.txt` must fail; returns the
    // path to write.
    fs::path (*prepare)(const TempFolder& dir);
};

class WriteFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(WriteFailures, LeaveTheOldFileAndSayWhy)
{
    TempFolder dir;
    const fs::path target = GetParam().prepare(dir);
    const std::vector<std::string> before = namesIn(dir.path());
    const bool hadFile = fs::is_regular_file(target);
    const std::string oldBytes = hadFile ? readBytes(target) : "";

    const std::string reason = WriteWholeFile(target, "new\r\n");

    EXPECT_NE(reason, "");
    EXPECT_EQ(namesIn(dir.path()), before);  // no half-written file left behind
    if (hadFile) {
        EXPECT_EQ(readBytes(target), oldBytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    WholeFile, WriteFailures,
    ::testing::Values(
        FailureCase{"ReadOnlyFile",
                    [](const TempFolder& dir) {
                        writeBytes(dir / "custom.txt", "kept\r\n");
                        fs::permissions(dir / "custom.txt", fs::perms::owner_read | fs::perms::group_read);
                        return dir / "custom.txt";
                    }},
        FailureCase{"FolderOfThatName",
                    [](const TempFolder& dir) {
                        fs::create_directory(dir / "custom.txt");
                        return dir / "custom.txt";
                    }},
        FailureCase{"MissingFolder", [](const TempFolder& dir) { return dir / "gone" / "custom.txt"; }}),
    [](const auto& info) { return std::string(info.param.name); });

// A disk that fills up while the bytes go out: the reason is the system's
// own, and nothing is left behind.
TEST(WholeFile, AFullDiskIsToldAsSuch)
{
    struct Case {
        const char* name;
        int error;
        const char* reason;
    };
    for (const Case& c : {Case{"no space", ENOSPC, "No space left on device"},
                          Case{"quota", EDQUOT, "Disk quota exceeded"}, Case{"device", EIO, "Input/output error"}}) {
        TempFolder dir;
        writeBytes(dir / "custom.txt", "old\r\n");
        static int injected;
        injected = c.error;
        const FileWriteStep previous = ReplaceFileWriteStep([](std::FILE*, std::string_view) { return injected; });
        const std::string reason = WriteWholeFile(dir / "custom.txt", "new\r\n");
        ReplaceFileWriteStep(previous);
        EXPECT_EQ(reason, c.reason) << c.name;
        EXPECT_EQ(readBytes(dir / "custom.txt"), "old\r\n") << c.name;
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"custom.txt"}) << c.name;
    }
}

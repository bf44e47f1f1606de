// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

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
    EXPECT_EQ(writeWholeFile(dir / "custom.txt", bytes), "");
    EXPECT_EQ(readBytes(dir / "custom.txt"), bytes);

    EXPECT_EQ(writeWholeFile(dir / "custom.txt", "b\r\n"), "");
    EXPECT_EQ(readBytes(dir / "custom.txt"), "b\r\n");

    EXPECT_EQ(writeWholeFile(dir / "custom.txt", ""), "");
    EXPECT_TRUE(fs::exists(dir / "custom.txt"));
    EXPECT_EQ(fs::file_size(dir / "custom.txt"), 0u);
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"custom.txt"});
}

#if defined(__unix__) || defined(__APPLE__)
// Windows keeps no group or others permissions: a file there is read-only
// or not, and a read-only one is refused (below).
TEST(WholeFile, TheNewFileKeepsTheOldOnesPermissions)
{
    TempFolder dir;
    writeBytes(dir / "custom.txt", "old\r\n");
    const fs::perms chosen = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(dir / "custom.txt", chosen);
    EXPECT_EQ(writeWholeFile(dir / "custom.txt", "new\r\n"), "");
    EXPECT_EQ(fs::status(dir / "custom.txt").permissions() & fs::perms::all, chosen);
}
#endif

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

    const std::string reason = writeWholeFile(target, "new\r\n");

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
    std::vector<Case> cases = {Case{"no space", ENOSPC, "No space left on device"},
                               Case{"device", EIO, "Input/output error"}};
#ifdef EDQUOT  // Windows' C library has no quotas
    cases.push_back(Case{"quota", EDQUOT, "Disk quota exceeded"});
#endif
    for (const Case& c : cases) {
        TempFolder dir;
        writeBytes(dir / "custom.txt", "old\r\n");
        static int injected;
        injected = c.error;
        const FileWriteStep previous = replaceFileWriteStep([](std::FILE*, std::string_view) { return injected; });
        const std::string reason = writeWholeFile(dir / "custom.txt", "new\r\n");
        replaceFileWriteStep(previous);
        EXPECT_EQ(reason, c.reason) << c.name;
        EXPECT_EQ(readBytes(dir / "custom.txt"), "old\r\n") << c.name;
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"custom.txt"}) << c.name;
    }
}

// Names as long as the system allows: the new file's own name never grows
// with the file's, so a 255-byte name saves like any other, by bytes and by
// a writer that opens the file itself.
TEST(WholeFile, TheLongestNamesSave)
{
    std::string accented;
    for (int k = 0; k < 125; ++k)
        accented += "\xC3\xA9";  // é, two bytes
    for (const std::string& utf8 : {std::string(251, 'n') + ".dat", accented + ".dat"}) {
        // The name's characters (on Windows a path made from a plain string
        // would read its bytes in the ANSI code page).
        const fs::path name(std::u8string(utf8.begin(), utf8.end()));
        TempFolder dir;
        EXPECT_EQ(writeWholeFile(dir.path() / name, "first\r\n"), "") << utf8.size();
        EXPECT_EQ(writeWholeFile(dir.path() / name, "second\r\n"), "") << utf8.size();
        EXPECT_EQ(readBytes(dir.path() / name), "second\r\n");
        const std::string reason = writeWholeFileBy(dir.path() / name, [](const fs::path& temporary) {
            writeBytes(temporary, "third\r\n");
            return std::string();
        });
        EXPECT_EQ(reason, "") << utf8.size();
        EXPECT_EQ(readBytes(dir.path() / name), "third\r\n");
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{name.string()});
    }
}

TEST(WholeFile, AWriterThatFailsLeavesTheOldFileAndNothingElse)
{
    TempFolder dir;
    writeBytes(dir / "p.89p", "old");
    const std::string reason = writeWholeFileBy(dir / "p.89p", [](const fs::path& temporary) {
        writeBytes(temporary, "half");
        return std::string("the file could not be written whole");
    });
    EXPECT_EQ(reason, "the file could not be written whole");
    EXPECT_EQ(readBytes(dir / "p.89p"), "old");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"p.89p"});
}

TEST(WholeFile, TemporaryNamesAreKnownByTheirShape)
{
    for (const char* name : {".barwright-1-0123abcd.tmp", ".barwright-4194304-ffffffff.tmp"})
        EXPECT_TRUE(isWholeFileTemporary(name)) << name;
    for (const char* name : {"custom.txt", ".barwright-1-0123abcd.tmp.dat", "x.barwright-1-0123abcd.tmp",
                             ".barwright--0123abcd.tmp", ".barwright-12-0123abcX.tmp", ".barwright-12-0123abc.tmp",
                             ".barwright-1x-0123abcd.tmp", ".custom.txt.tmp123456", ".barwright-.tmp"})
        EXPECT_FALSE(isWholeFileTemporary(name)) << name;
}

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A process number that belonged to a program that has ended.
pid_t endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

std::string temporaryOf(long pid, const char* digits = "0123abcd")
{
    return ".barwright-" + std::to_string(pid) + "-" + digits + ".tmp";
}

void makeOld(const fs::path& path)
{
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(3));
}

}  // namespace

// What a save killed half-way leaves behind goes at the next write into the
// folder; what a running program may still be writing stays.
TEST(WholeFile, LeftoversOfEndedSavesGoAtTheNextWrite)
{
    TempFolder dir;
    const pid_t ended = endedProcess();
    struct Case {
        std::string name;
        std::function<void(const fs::path&)> prepare;
        bool removed;
    };
    int held = -1;
    const std::vector<Case> cases = {
        {temporaryOf(ended, "00000001"), [](const fs::path&) {}, true},
        {temporaryOf(ended, "00000002"), makeOld, true},
        // A program that is running (this one) may be writing it.
        {temporaryOf(::getpid(), "00000003"), [](const fs::path&) {}, false},
        // Long untouched and unheld: its program is long gone, whoever had
        // that number now.
        {temporaryOf(::getppid(), "00000004"), makeOld, true},
        // Held locked by a writer: never, however old.
        {temporaryOf(ended, "00000005"),
         [&held](const fs::path& path) {
             makeOld(path);
             held = ::open(path.c_str(), O_RDONLY);
             ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
         },
         false},
        // Names of other programs' files, however old.
        {"notes.tmp", makeOld, false},
        {".custom.txt.tmp123456", makeOld, false},
        {".barwright-" + std::to_string(ended) + "-zzzzzzzz.tmp", makeOld, false},
    };
    for (const Case& c : cases) {
        writeBytes(dir / c.name, "half");
        c.prepare(dir / c.name);
    }
    writeBytes(dir / "custom.txt", "old\r\n");

    EXPECT_EQ(writeWholeFile(dir / "custom.txt", "new\r\n"), "");

    EXPECT_EQ(readBytes(dir / "custom.txt"), "new\r\n");
    for (const Case& c : cases)
        EXPECT_EQ(!fs::exists(dir / c.name), c.removed) << c.name;
    ::close(held);
}

// A real save killed while it writes: its new file stays behind until the
// next save into the folder, which removes it.
TEST(WholeFile, ASaveKilledHalfWayIsCleanedUpByTheNext)
{
    TempFolder dir;
    writeBytes(dir / "a.dat", "old");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t saver = ::fork();
    if (saver == 0) {
        ::close(ready[0]);
        writeWholeFileBy(dir / "a.dat", [&](const fs::path& temporary) {
            writeBytes(temporary, "ha");
            (void)!::write(ready[1], "x", 1);
            for (;;)
                ::pause();  // killed here
            return std::string();
        });
        ::_exit(0);
    }
    ::close(ready[1]);
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    ::kill(saver, SIGKILL);
    ::waitpid(saver, nullptr, 0);

    const std::vector<std::string> left = namesIn(dir.path());
    ASSERT_EQ(left.size(), 2u);
    EXPECT_TRUE(isWholeFileTemporary(left[0])) << left[0];
    EXPECT_EQ(readBytes(dir / "a.dat"), "old");

    EXPECT_EQ(writeWholeFile(dir / "b.dat", "b"), "");
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.dat", "b.dat"}));
}
#endif

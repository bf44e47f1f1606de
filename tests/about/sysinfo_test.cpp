// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/sysinfo.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fakesystem.h"

using namespace about;
using abouttest::FakeRegistry;
using abouttest::FakeStarter;
using abouttest::Keys;
using abouttest::withZero;

namespace {

const std::string kKey = "SOFTWARE\\Test";

// The three results of getKeyValue that a case can expect: true, false, or a RegistryValueError
// being thrown.
enum class Outcome { Found, Missing, Raises };

struct KeyValueCase {
    const char* name;
    Keys keys;
    std::string valueName;
    Outcome outcome;
    std::string keyVal;  // after the call; it starts as "before"
};

class GetKeyValueTest : public testing::TestWithParam<KeyValueCase> {};

// keyVal starts as "before", so each case shows whether the call sets, empties or leaves the text.
// Every key opened must be closed again, even when the call throws.
TEST_P(GetKeyValueTest, ReadsByTheValueRules)
{
    const KeyValueCase& c = GetParam();
    FakeRegistry registry(c.keys);
    std::string keyVal = "before";
    switch (c.outcome) {
    case Outcome::Found:
        EXPECT_TRUE(getKeyValue(registry, kLocalMachine, kKey, c.valueName, keyVal));
        break;
    case Outcome::Missing:
        EXPECT_FALSE(getKeyValue(registry, kLocalMachine, kKey, c.valueName, keyVal));
        break;
    case Outcome::Raises:
        EXPECT_THROW(getKeyValue(registry, kLocalMachine, kKey, c.valueName, keyVal), RegistryValueError);
        break;
    }
    EXPECT_EQ(keyVal, c.keyVal);
    EXPECT_EQ(registry.openKeys, 0) << "every opened key is closed again";
}

// 1024 bytes is the largest value that is read. A 1025-byte value counts as missing and empties
// the text.
const std::string k1024(1024, 'x');
const std::string k1025(1025, 'x');

// Only the final zero of a text is dropped, so an embedded zero stays. A zero-byte value throws. A
// number is read low byte first and shown in hexadecimal after "&h": bytes 2A 00 01 F0 give
// 0xF001002A, i.e. "&hF001002A". Another type counts as found but leaves the text alone.
INSTANTIATE_TEST_SUITE_P(
    Values, GetKeyValueTest,
    testing::Values(
        KeyValueCase{"TextLosesItsFinalZero", {{kKey, {{"PATH", {kRegSz, withZero("C:\\a b\\x.exe")}}}}},
                     "PATH", Outcome::Found, "C:\\a b\\x.exe"},
        KeyValueCase{"TextWithoutFinalZeroKeepsEveryCharacter", {{kKey, {{"PATH", {kRegSz, "C:\\x.exe"}}}}},
                     "PATH", Outcome::Found, "C:\\x.exe"},
        KeyValueCase{"OnlyTheFinalZeroIsDropped",
                     {{kKey, {{"PATH", {kRegSz, withZero(std::string("ab\0cd", 5))}}}}}, "PATH", Outcome::Found,
                     std::string("ab\0cd", 5)},
        KeyValueCase{"TextOfOneZeroIsEmpty", {{kKey, {{"PATH", {kRegSz, withZero("")}}}}}, "PATH",
                     Outcome::Found, ""},
        KeyValueCase{"ValueOfZeroBytesRaises", {{kKey, {{"PATH", {kRegSz, ""}}}}}, "PATH", Outcome::Raises,
                     "before"},
        KeyValueCase{"ValueOfExactly1024BytesIsRead", {{kKey, {{"PATH", {kRegSz, k1024}}}}}, "PATH",
                     Outcome::Found, k1024},
        KeyValueCase{"ValueLongerThan1024BytesIsMissing", {{kKey, {{"PATH", {kRegSz, k1025}}}}}, "PATH",
                     Outcome::Missing, ""},
        KeyValueCase{"NumberReadsAsHexadecimalMostSignificantFirst",
                     {{kKey, {{"N", {kRegDword, std::string("\x2A\x00\x01\xF0", 4)}}}}}, "N", Outcome::Found,
                     "&hF001002A"},
        KeyValueCase{"OtherTypeCountsAsFoundAndLeavesTheText",
                     {{kKey, {{"PATH", {kRegExpandSz, withZero("%SystemRoot%\\x.exe")}}}}}, "PATH",
                     Outcome::Found, "before"},
        KeyValueCase{"MissingValueEmptiesTheText", {{kKey, {{"OTHER", {kRegSz, withZero("x")}}}}}, "PATH",
                     Outcome::Missing, ""},
        KeyValueCase{"MissingKeyEmptiesTheText", {{"SOFTWARE\\Elsewhere", {}}}, "PATH", Outcome::Missing, ""}),
    [](const testing::TestParamInfo<KeyValueCase>& info) { return std::string(info.param.name); });

// ---- StartSysInfo ----


struct SysInfoCase {
    const char* name;
    Keys keys;
    std::set<std::string> files;        // the files that exist
    bool started;                       // what StartSysInfo returns
    std::vector<std::string> attempts;  // the programs it tries to start
    bool readsFolder;                   // whether the second key is looked at
};

class StartSysInfoTest : public testing::TestWithParam<SysInfoCase> {};

// Checks the result, every start attempt, whether the tools-location key was opened at all, and
// that every opened key was closed.
TEST_P(StartSysInfoTest, StartsTheProgramTheRegistryNames)
{
    const SysInfoCase& c = GetParam();
    FakeRegistry registry(c.keys);
    FakeStarter starter(c.files);
    EXPECT_EQ(startSysInfo(registry, starter), c.started);
    EXPECT_EQ(starter.attempts, c.attempts);
    const bool readFolder = std::find(registry.openAttempts.begin(), registry.openAttempts.end(),
                                      kToolsLocationKey) != registry.openAttempts.end();
    EXPECT_EQ(readFolder, c.readsFolder);
    EXPECT_EQ(registry.openKeys, 0);
}

const std::string kProgram = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
const std::string kFolder = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo";
// The program name that is joined to the folder taken from the second key.
const std::string kFolderProgram = kFolder + "\\MSINFO32.EXE";

// When PATH is set, its program is tried and the folder key is never opened, even if that file is
// missing. Without PATH, the folder's program is started only if it exists, so
// FolderLacksTheProgram makes no attempt. PATH of another type leaves the text empty and "" is
// tried. A zero-byte PATH makes startSysInfo return false without throwing. An overlong PATH falls
// back to the folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartSysInfoTest,
    testing::Values(
        SysInfoCase{"PathNamesAnExistingProgram",
                    {{kMsinfoKey, {{"PATH", {kRegSz, withZero(kProgram)}}}},
                     {kToolsLocationKey, {{"MSINFO", {kRegSz, withZero(kFolder)}}}}},
                    {kProgram, kFolderProgram}, true, {kProgram}, false},
        SysInfoCase{"PathNamesAMissingFile",
                    {{kMsinfoKey, {{"PATH", {kRegSz, withZero(kProgram)}}}},
                     {kToolsLocationKey, {{"MSINFO", {kRegSz, withZero(kFolder)}}}}},
                    {kFolderProgram}, false, {kProgram}, false},
        SysInfoCase{"FolderHoldsTheProgram", {{kToolsLocationKey, {{"MSINFO", {kRegSz, withZero(kFolder)}}}}},
                    {kFolderProgram}, true, {kFolderProgram}, true},
        SysInfoCase{"FolderLacksTheProgram", {{kToolsLocationKey, {{"MSINFO", {kRegSz, withZero(kFolder)}}}}},
                    {}, false, {}, true},
        SysInfoCase{"NeitherValue", {}, {kFolderProgram}, false, {}, true},
        SysInfoCase{"PathOfAnotherTypeStartsTheEmptyText",
                    {{kMsinfoKey, {{"PATH", {kRegExpandSz, withZero(kProgram)}}}}}, {kProgram}, false, {""},
                    false},
        SysInfoCase{"PathOfZeroBytesFailsWithoutReadingTheFolder",
                    {{kMsinfoKey, {{"PATH", {kRegSz, ""}}}},
                     {kToolsLocationKey, {{"MSINFO", {kRegSz, withZero(kFolder)}}}}},
                    {kFolderProgram}, false, {}, false},
        SysInfoCase{"OverlongPathCountsAsAbsent",
                    {{kMsinfoKey, {{"PATH", {kRegSz, std::string(1100, 'p')}}}},
                     {kToolsLocationKey, {{"MSINFO", {kRegSz, withZero(kFolder)}}}}},
                    {kFolderProgram}, true, {kFolderProgram}, true}),
    [](const testing::TestParamInfo<SysInfoCase>& info) { return std::string(info.param.name); });

// ---- the registry of systems without one ----

struct DesktopCase {
    const char* name;
    std::map<std::string, std::string> installed;  // program -> where it is
    std::vector<std::string> attempts;
};

class DesktopRegistryTest : public testing::TestWithParam<DesktopCase> {};

TEST_P(DesktopRegistryTest, AnswersWithTheFirstInstalledProgram)
{
    const DesktopCase& c = GetParam();
    // The registry is given three candidate names in order, and a lookup that returns where a
    // program is installed or an empty string. The lambda captures the case by reference and is
    // used only within this test.
    DesktopRegistry registry({"first", "second", "third"}, [&](const std::string& program) {
        const auto found = c.installed.find(program);
        return found == c.installed.end() ? std::string() : found->second;
    });
    // The starter accepts every installed path, so the result depends only on which candidate the
    // registry answers with. FirstWins shows "second" chosen ahead of "third".
    std::set<std::string> files;
    for (const auto& [program, path] : c.installed)
        files.insert(path);
    FakeStarter starter(files);
    // Starting succeeds exactly when some candidate is installed, and only that one path is tried.
    EXPECT_EQ(startSysInfo(registry, starter), !c.attempts.empty());
    EXPECT_EQ(starter.attempts, c.attempts);

    std::string folder = "before";
    // For the second key, this registry always answers not found and empties the text, like the
    // missing-key case for a real registry.
    EXPECT_FALSE(getKeyValue(registry, kLocalMachine, kToolsLocationKey, kToolsLocationValue, folder))
        << "the second value is never there";
    EXPECT_EQ(folder, "");
}

// PathWithBlanks shows an installed path containing a blank handed to the starter whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopRegistryTest,
    testing::Values(DesktopCase{"NoneInstalled", {}, {}},
                    DesktopCase{"OnlyALaterOne", {{"third", "/usr/bin/third"}}, {"/usr/bin/third"}},
                    DesktopCase{"FirstWins",
                                {{"second", "/usr/bin/second"}, {"third", "/opt/x/third"}},
                                {"/usr/bin/second"}},
                    DesktopCase{"PathWithBlanks", {{"first", "/opt/my tools/first"}}, {"/opt/my tools/first"}}),
    [](const testing::TestParamInfo<DesktopCase>& info) { return std::string(info.param.name); });

}  // namespace

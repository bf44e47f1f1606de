// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "core/palettes/customcommands.h"
#include "core/palettes/palettelists.h"
#include "common/tempfolder.h"

using namespace barwright;
using barwright::test::readBytes;
using barwright::test::TempFolder;
using barwright::test::writeBytes;
using Entries = std::vector<std::string>;
using Outcome = CustomCommands::Outcome;
namespace fs = std::filesystem;

namespace {

// One step a user takes in either custom view.
struct Step {
    // kind chooses which field the test reads: text for Add, row for Delete.
    enum Kind { Add, Delete } kind;
    std::string text;  // Add
    // -1 stands for no selected row, which remove must ignore.
    int row = -1;      // Delete
};

struct CustomCase {
    const char* name;
    std::optional<std::string> fileBefore;  // none: no "custom.txt"
    std::vector<Step> steps;
    // Only the outcome of the last step is checked; the earlier steps just build up the list.
    Outcome lastOutcome;
    Entries entries;
    std::optional<std::string> fileAfter;  // none: still no file
};

class CustomSteps : public ::testing::TestWithParam<CustomCase> {};

Step add(std::string text)
{
    return {Step::Add, std::move(text)};
}

Step del(int row)
{
    return {Step::Delete, {}, row};
}

}  // namespace

TEST_P(CustomSteps, ChangeTheListAndTheFile)
{
    TempFolder dir;
    const CustomCase& c = GetParam();
    if (c.fileBefore)
        writeBytes(dir / "custom.txt", *c.fileBefore);
    CustomCommands custom(dir / "custom.txt");
    // load reads custom.txt if it is there; with no file the list is empty, as EmptyAddDoesNothing
    // shows.
    custom.load();

    CustomCommands::Result result;
    for (const Step& step : c.steps)
        result = step.kind == Step::Add ? custom.add(step.text) : custom.remove(step.row);

    EXPECT_EQ(result.outcome, c.lastOutcome);
    EXPECT_EQ(custom.entries(), c.entries);
    // Round trip: a second instance reading the written file must get the same sorted list, so the
    // writer and the reader agree on the format.
    if (c.fileAfter) {
        ASSERT_TRUE(fs::exists(dir / "custom.txt"));
        EXPECT_EQ(readBytes(dir / "custom.txt"), *c.fileAfter);
        // What was written reads back as the list.
        CustomCommands reread(dir / "custom.txt");
        reread.load();
        EXPECT_EQ(reread.entries(), c.entries);
    } else {
        EXPECT_FALSE(fs::exists(dir / "custom.txt"));
    }
}

// The entries stay sorted whatever order they come in (b then a gives a, b), blanks and duplicates
// are kept, and bytes are written back as given; empty text and out-of-range rows leave both the
// list and the file alone, even a file whose last line has no CRLF; text with CR or LF, or longer
// than kMaxEntryBytes, is refused without touching either.
INSTANTIATE_TEST_SUITE_P(
    CustomCommands, CustomSteps,
    ::testing::Values(
        CustomCase{"FirstAddCreatesTheFile", std::nullopt, {add("Disp")}, Outcome::Saved, {"Disp"}, "Disp\r\n"},
        CustomCase{"BlanksKept", std::nullopt, {add(" Disp ")}, Outcome::Saved, {" Disp "}, " Disp \r\n"},
        CustomCase{"DuplicatesKept", "a\r\n", {add("a")}, Outcome::Saved, {"a", "a"}, "a\r\na\r\n"},
        CustomCase{"WrittenInListOrder", std::nullopt, {add("b"), add("a")}, Outcome::Saved, {"a", "b"}, "a\r\nb\r\n"},
        CustomCase{"FileReadSortedAndRewrittenSorted", "c\r\nA\r\n", {add("b")}, Outcome::Saved, {"A", "b", "c"},
                   "A\r\nb\r\nc\r\n"},
        CustomCase{"CalculatorBytesKept", std::nullopt, {add("\x8C\xA8(x)\x16y")}, Outcome::Saved,
                   {"\x8C\xA8(x)\x16y"}, "\x8C\xA8(x)\x16y\r\n"},
        CustomCase{"EmptyAddDoesNothing", std::nullopt, {add("")}, Outcome::Unchanged, {}, std::nullopt},
        CustomCase{"EmptyAddLeavesTheFileUntouched", "b\r\na", {add("")}, Outcome::Unchanged, {"a", "b"}, "b\r\na"},
        CustomCase{"DeleteWithoutSelectionDoesNothing", "b\r\na", {del(-1)}, Outcome::Unchanged, {"a", "b"}, "b\r\na"},
        CustomCase{"DeletePastTheEndDoesNothing", "a\r\n", {del(1)}, Outcome::Unchanged, {"a"}, "a\r\n"},
        CustomCase{"DeleteRemovesTheRow", "a\r\nb\r\nc\r\n", {del(1)}, Outcome::Saved, {"a", "c"}, "a\r\nc\r\n"},
        CustomCase{"DeleteTheOnlyEntryLeavesAnEmptyFile", "a\r\n", {del(0)}, Outcome::Saved, {}, ""},
        CustomCase{"LfRefused", "a\r\n", {add("x\ny")}, Outcome::Refused, {"a"}, "a\r\n"},
        CustomCase{"CrRefused", std::nullopt, {add("x\r")}, Outcome::Refused, {}, std::nullopt},
        CustomCase{"CrLfRefused", std::nullopt, {add("\r\n")}, Outcome::Refused, {}, std::nullopt},
        CustomCase{"LongestTextTaken", std::nullopt, {add(std::string(CustomCommands::kMaxEntryBytes, 'x'))},
                   Outcome::Saved, {std::string(CustomCommands::kMaxEntryBytes, 'x')},
                   std::string(CustomCommands::kMaxEntryBytes, 'x') + "\r\n"},
        CustomCase{"TextTheReaderCouldNotReadBackRefused", "a\r\n",
                   {add(std::string(CustomCommands::kMaxEntryBytes + 1, 'x'))}, Outcome::Refused, {"a"}, "a\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// add reports the row the entry landed on in the sorted list; the second "m" checks that, with a
// duplicate present, that row still holds the text, and copyText of the row gives it back.
TEST(CustomCommands, AddTellsTheRowTheEntryTook)
{
    TempFolder dir;
    CustomCommands custom(dir / "custom.txt");
    for (const char* text : {"m", "a", "z", "m", "B"}) {
        const auto result = custom.add(text);
        ASSERT_EQ(result.outcome, Outcome::Saved);
        ASSERT_GE(result.row, 0);
        EXPECT_EQ(custom.entries().at(static_cast<std::size_t>(result.row)), text);
        EXPECT_EQ(custom.copyText(result.row), std::optional<std::string>(text));
    }
}

TEST(CustomCommands, RefusalsSayWhy)
{
    TempFolder dir;
    CustomCommands custom(dir / "custom.txt");
    const auto lineBreak = custom.add("a\nb");
    // Refusal messages must name their cause: a line break, or the byte limit written as a number.
    EXPECT_NE(lineBreak.message.find("line break"), std::string::npos) << lineBreak.message;
    const auto tooLong = custom.add(std::string(CustomCommands::kMaxEntryBytes + 1, 'x'));
    EXPECT_NE(tooLong.message.find(std::to_string(CustomCommands::kMaxEntryBytes)), std::string::npos)
        << tooLong.message;
}

TEST(CustomCommands, AFailedWriteKeepsTheListTellsWhyAndTheNextWriteSavesAll)
{
    TempFolder dir;
    writeBytes(dir / "custom.txt", "a\r\n");
    CustomCommands custom(dir / "custom.txt");
    custom.load();
    // Owner read only, so the next write fails.
    fs::permissions(dir / "custom.txt", fs::perms::owner_read);

    const auto added = custom.add("b");
    // NotSaved differs from Refused: the change stays in memory, unsaved() turns true, and the
    // file on disk is untouched.
    EXPECT_EQ(added.outcome, Outcome::NotSaved);
    // The message quotes the file's name and says the file is read-only.
    EXPECT_NE(added.message.find("\"custom.txt\""), std::string::npos) << added.message;
    EXPECT_NE(added.message.find("read-only"), std::string::npos) << added.message;
    EXPECT_EQ(custom.entries(), (Entries{"a", "b"}));
    EXPECT_TRUE(custom.unsaved());
    EXPECT_EQ(readBytes(dir / "custom.txt"), "a\r\n");

    const auto deleted = custom.remove(0);
    EXPECT_EQ(deleted.outcome, Outcome::NotSaved);
    EXPECT_EQ(custom.entries(), Entries{"b"});

    // Reading the file again would lose the change: the list stays.
    custom.load();
    // While changes are unsaved, load keeps the list in memory instead of reading the file.
    EXPECT_EQ(custom.entries(), Entries{"b"});

    fs::permissions(dir / "custom.txt", fs::perms::owner_read | fs::perms::owner_write);
    // Once the file is writable again, a single add writes the whole list in memory, so the
    // earlier delete reaches the file too.
    EXPECT_EQ(custom.add("c").outcome, Outcome::Saved);
    EXPECT_FALSE(custom.unsaved());
    EXPECT_EQ(readBytes(dir / "custom.txt"), "b\r\nc\r\n");
}

TEST(CustomCommands, LoadReadsTheFileAgainWhenNothingIsUnsaved)
{
    TempFolder dir;
    writeBytes(dir / "custom.txt", "a\r\n");
    CustomCommands custom(dir / "custom.txt");
    custom.load();
    writeBytes(dir / "custom.txt", "x\r\ny\r\n");
    custom.load();
    // With nothing unsaved, load replaces the list with what the file now holds.
    EXPECT_EQ(custom.entries(), (Entries{"x", "y"}));
}

TEST(CustomCommands, EveryViewHearsOfEveryChangeOnce)
{
    TempFolder dir;
    CustomCommands custom(dir / "custom.txt");
    // Two views: each keeps its own copy of what it shows.
    Entries panel, window;
    int panelCalls = 0;
    int windowCalls = 0;
    // subscribe returns an id that unsubscribe takes later; each callback reads the entries
    // itself.
    const int panelId = custom.subscribe([&] {
        panel = custom.entries();
        ++panelCalls;
    });
    custom.subscribe([&] {
        window = custom.entries();
        ++windowCalls;
    });

    custom.load();
    custom.add("b");  // in one view
    custom.add("a");  // in the other
    custom.remove(1);
    custom.add("");     // nothing happens
    custom.remove(-1);  // nothing happens
    custom.add("x\ny"); // refused
    EXPECT_EQ(panel, Entries{"a"});
    EXPECT_EQ(window, Entries{"a"});
    // Both views hear the same number of changes, four in all for seven calls, so no view is told
    // twice of one change.
    EXPECT_EQ(panelCalls, 4);
    EXPECT_EQ(windowCalls, 4);

    custom.unsubscribe(panelId);
    custom.add("c");
    // After unsubscribing, the panel's copy stays as it was while the window still follows.
    EXPECT_EQ(panel, Entries{"a"});
    EXPECT_EQ(window, (Entries{"a", "c"}));
    EXPECT_EQ(readBytes(dir / "custom.txt"), "a\r\nc\r\n");
}

TEST(CustomCommands, AViewMayLeaveWhileBeingTold)
{
    TempFolder dir;
    CustomCommands custom(dir / "custom.txt");
    int firstCalls = 0;
    int secondCalls = 0;
    int second = 0;
    // The first view closes the second one when told of a change.
    custom.subscribe([&] {
        ++firstCalls;
        custom.unsubscribe(second);
    });
    // second is set only after the first subscription but before any add, so the first callback
    // unsubscribes a real id.
    second = custom.subscribe([&] { ++secondCalls; });
    custom.add("a");
    custom.add("b");
    EXPECT_EQ(firstCalls, 2);
    // Unsubscribing during notification takes effect at once: the second view, still subscribed
    // when the first add began, is never called.
    EXPECT_EQ(secondCalls, 0);
}

TEST(CustomCommands, TheFileWriterWritesEveryEntryWithCrLf)
{
    // writeCustomList writes entries in the given order, without sorting: each gets a CRLF, an
    // empty entry becomes a bare CRLF, and an empty list gives nothing.
    EXPECT_EQ(writeCustomList({}), "");
    EXPECT_EQ(writeCustomList({""}), "\r\n");
    EXPECT_EQ(writeCustomList({"b", "a", " "}), "b\r\na\r\n \r\n");
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The program box's text model: what each key and edit does to the bytes,
// the cursor and the selection, and undo.
#include <gtest/gtest.h>

#include "core/text/programtext.h"

using barwright::ProgramText;
using Move = ProgramText::Move;

namespace {

// A text of 25 bytes in a box of 10 columns showing 2 lines.
constexpr std::size_t kColumns = 10;
// A page move goes two lines, so pageDown takes 1 to 21 and pageUp takes 24 to 4.
constexpr std::size_t kPageLines = 2;
// Split at 10 columns, the 25 bytes make lines starting at 0, 10 and 20; the last line holds only
// 5 bytes, so moves that pass it stop at 25.
const std::string kText = "0123456789abcdefghijABCDE";

// One key press: cursor and anchor before it, the move and whether Shift extends the selection,
// then the cursor and anchor expected after it.
struct MoveCase {
    const char* name;
    std::size_t cursor;
    std::size_t anchor;
    Move move;
    bool extend;
    std::size_t wantCursor;
    std::size_t wantAnchor;
};

class ProgramTextMoves : public ::testing::TestWithParam<MoveCase> {};

}  // namespace

TEST_P(ProgramTextMoves, MoveTheCursorAndTheSelection)
{
    const MoveCase& c = GetParam();
    ProgramText text;
    text.setBytes(kText);
    // The anchor is placed first and the cursor then extends from it, so the selection runs from
    // anchor to cursor; when the two are equal there is no selection.
    text.moveTo(c.anchor, false);
    text.moveTo(c.cursor, true);
    text.move(c.move, c.extend, kColumns, kPageLines);
    EXPECT_EQ(text.cursor(), c.wantCursor);
    EXPECT_EQ(text.anchor(), c.wantAnchor);
    EXPECT_EQ(text.bytes(), kText) << "a move changed the text";
}

// Each case takes its name from its name field, so every name must be a valid test name and differ
// from the others.
INSTANTIATE_TEST_SUITE_P(
    Keys, ProgramTextMoves,
    ::testing::Values(
        MoveCase{"right", 3, 3, Move::NextChar, false, 4, 4},
        MoveCase{"rightAtTheEnd", 25, 25, Move::NextChar, false, 25, 25},
        MoveCase{"leftAtTheStart", 0, 0, Move::PreviousChar, false, 0, 0},
        MoveCase{"rightOverASelectionGoesToItsEnd", 3, 8, Move::NextChar, false, 8, 8},
        MoveCase{"leftOverASelectionGoesToItsStart", 8, 3, Move::PreviousChar, false, 3, 3},
        MoveCase{"shiftRightGrowsTheSelection", 8, 3, Move::NextChar, true, 9, 3},
        MoveCase{"shiftLeftShrinksIt", 8, 3, Move::PreviousChar, true, 7, 3},
        MoveCase{"downALine", 4, 4, Move::NextLine, false, 14, 14},
        MoveCase{"downFromTheLastLineStopsAtTheEnd", 22, 22, Move::NextLine, false, 25, 25},
        MoveCase{"upFromTheFirstLine", 4, 4, Move::PreviousLine, false, 0, 0},
        MoveCase{"home", 14, 14, Move::StartOfLine, false, 10, 10},
        MoveCase{"endIsTheNextLinesStart", 14, 14, Move::EndOfLine, false, 20, 20},
        MoveCase{"endOfTheLastLine", 21, 21, Move::EndOfLine, false, 25, 25},
        MoveCase{"pageDown", 1, 1, Move::NextPage, false, 21, 21},
        MoveCase{"pageUp", 24, 24, Move::PreviousPage, false, 4, 4},
        MoveCase{"shiftCtrlEnd", 5, 5, Move::EndOfText, true, 25, 5},
        MoveCase{"ctrlHome", 17, 2, Move::StartOfText, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramText, EditsReplaceTheSelectionAndDeleteByteByByte)
{
    ProgramText text;
    text.setBytes("abcdef");
    // The second argument is a length: 1 and 3 cover bytes 1, 2 and 3.
    text.select(1, 3);  // "bcd"
    EXPECT_EQ(text.selectedBytes(), "bcd");
    // Three selected bytes become two, and the cursor lands after them at 1 + 2 = 3.
    EXPECT_TRUE(text.replaceSelection("\xBB\xA8"));  // the store arrow and the separator
    EXPECT_EQ(text.bytes(), "a\xBB\xA8" "ef");
    EXPECT_EQ(text.cursor(), 3u);
    EXPECT_FALSE(text.hasSelection());

    // Each delete removes exactly one byte: first the one before the cursor at 3, then the 'e'
    // after it.
    EXPECT_TRUE(text.deleteBackward());
    EXPECT_EQ(text.bytes(), "a\xBB" "ef");
    EXPECT_TRUE(text.deleteForward());
    EXPECT_EQ(text.bytes(), "a\xBB" "f");
    text.moveTo(0, false);
    EXPECT_FALSE(text.deleteBackward()) << "nothing before the start";
    // After both deletes the text is 3 bytes long, so 3 is its end.
    text.moveTo(3, false);
    EXPECT_FALSE(text.deleteForward()) << "nothing after the end";
    EXPECT_FALSE(text.replaceSelection({})) << "an empty paste with no selection";

    // A selection counted backwards, and positions past the text, are kept
    // inside it.
    text.select(3, -2);
    EXPECT_EQ(text.selectionStart(), 1u);
    EXPECT_EQ(text.selectionEnd(), 3u);
    // -5 is held at 0 and 100 at the text's end, so the whole text is selected.
    text.select(-5, 100);
    EXPECT_EQ(text.selectedBytes(), text.bytes());
}

TEST(ProgramText, UndoAndRedoStepThroughTheEdits)
{
    ProgramText text;
    text.setBytes("ab");
    text.moveTo(2, false);
    // Each replaceSelection is its own undo step, and undo also puts the cursor back where that
    // edit left it.
    text.replaceSelection("c");
    text.replaceSelection("d");
    EXPECT_EQ(text.bytes(), "abcd");
    ASSERT_TRUE(text.undo());
    EXPECT_EQ(text.bytes(), "abc");
    EXPECT_EQ(text.cursor(), 3u);
    ASSERT_TRUE(text.undo());
    EXPECT_EQ(text.bytes(), "ab");
    EXPECT_FALSE(text.undo());
    ASSERT_TRUE(text.redo());
    EXPECT_EQ(text.bytes(), "abc");
    // A new edit forgets what could be redone.
    text.replaceSelection("x");
    EXPECT_FALSE(text.canRedo());
    EXPECT_EQ(text.bytes(), "abcx");

    // A new text forgets the history; the same text changes nothing.
    text.select(1, 2);
    // The same text returns false and keeps the selection and history; only a different text
    // resets them.
    EXPECT_FALSE(text.setBytes("abcx"));
    EXPECT_EQ(text.selectedBytes(), "bc");
    EXPECT_TRUE(text.setBytes("new"));
    EXPECT_FALSE(text.canUndo());
    EXPECT_EQ(text.cursor(), 0u);
    EXPECT_FALSE(text.hasSelection());
}

TEST(ProgramText, UndoKeepsTheLastHundredSteps)
{
    ProgramText text;
    // 120 edits against a limit of 100: the oldest 20 drop out, so undoing everything still leaves
    // 20 x's.
    for (std::size_t k = 0; k < ProgramText::kUndoSteps + 20; ++k)
        text.replaceSelection("x");
    std::size_t steps = 0;
    while (text.undo())
        ++steps;
    EXPECT_EQ(steps, ProgramText::kUndoSteps);
    EXPECT_EQ(text.bytes(), std::string(20, 'x'));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The program box's text as an editor holds it: the calculator's bytes, a
// cursor and an anchor (the selection lies between them), and undo. The box
// wraps the text at a fixed number of characters a line, one byte a
// character, so every move is counted in bytes and lines of `columns`.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace barwright {

class ProgramText {
public:
    static constexpr std::size_t kUndoSteps = 100;

    // The moves of the cursor keys, by character, line, page or the whole
    // text.
    enum class Move {
        NextChar,
        PreviousChar,
        NextLine,
        PreviousLine,
        StartOfLine,
        EndOfLine,
        NextPage,
        PreviousPage,
        StartOfText,
        EndOfText,
    };

    const std::string& bytes() const { return bytes_; }
    // Replaces the text; the cursor goes to the start and the history is
    // forgotten. Returns false and touches nothing when `bytes` is the text
    // already.
    bool setBytes(std::string bytes);

    std::size_t cursor() const { return cursor_; }
    std::size_t anchor() const { return anchor_; }
    bool hasSelection() const { return cursor_ != anchor_; }
    std::size_t selectionStart() const { return cursor_ < anchor_ ? cursor_ : anchor_; }
    std::size_t selectionEnd() const { return cursor_ < anchor_ ? anchor_ : cursor_; }
    std::string selectedBytes() const;

    void selectAll();
    // Selects `length` bytes from `start` (a negative length selects
    // backwards), both kept inside the text.
    void select(long long start, long long length);
    // Puts the cursor at `position` (kept inside the text); with `extend`
    // the anchor stays, so the selection grows or shrinks.
    void moveTo(std::size_t position, bool extend);
    // A cursor key in a box `columns` wide showing `pageLines` lines. A
    // plain Next/PreviousChar over a selection goes to its end or start.
    void move(Move move, bool extend, std::size_t columns, std::size_t pageLines);

    // Typing, pasting, cutting: the selection is replaced (an undo step).
    // Returns whether the text changed.
    bool replaceSelection(std::string_view with);
    // Backspace and Delete: the selection, else the byte before or after.
    bool deleteBackward();
    bool deleteForward();

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    bool undo();
    bool redo();

private:
    struct Snapshot {
        std::string bytes;
        std::size_t cursor;
    };
    void remember();
    void restore(std::vector<Snapshot>& from, std::vector<Snapshot>& to);

    std::string bytes_;
    std::size_t cursor_ = 0;
    std::size_t anchor_ = 0;
    std::vector<Snapshot> undo_;
    std::vector<Snapshot> redo_;
};

}  // namespace barwright

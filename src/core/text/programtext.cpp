// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/programtext.h"

#include <algorithm>

namespace barwright {

bool ProgramText::setBytes(std::string bytes)
{
    if (bytes == bytes_)
        return false;
    bytes_ = std::move(bytes);
    cursor_ = anchor_ = 0;
    undo_.clear();
    redo_.clear();
    return true;
}

std::string ProgramText::selectedBytes() const
{
    return bytes_.substr(selectionStart(), selectionEnd() - selectionStart());
}

void ProgramText::selectAll()
{
    anchor_ = 0;
    cursor_ = bytes_.size();
}

void ProgramText::select(long long start, long long length)
{
    const auto clamp = [this](long long p) {
        return static_cast<std::size_t>(std::clamp<long long>(p, 0, static_cast<long long>(bytes_.size())));
    };
    anchor_ = clamp(start);
    cursor_ = clamp(start + length);
}

void ProgramText::moveTo(std::size_t position, bool extend)
{
    cursor_ = std::min(position, bytes_.size());
    if (!extend)
        anchor_ = cursor_;
}

void ProgramText::move(Move move, bool extend, std::size_t columns, std::size_t pageLines)
{
    columns = std::max<std::size_t>(columns, 1);
    const std::size_t lineStart = cursor_ - cursor_ % columns;
    const std::size_t page = columns * std::max<std::size_t>(pageLines, 1);
    const auto back = [](std::size_t from, std::size_t by) { return from > by ? from - by : 0; };
    std::size_t to = cursor_;
    switch (move) {
    case Move::NextChar:
        to = !extend && hasSelection() ? selectionEnd() : cursor_ + 1;
        break;
    case Move::PreviousChar:
        to = !extend && hasSelection() ? selectionStart() : back(cursor_, 1);
        break;
    case Move::NextLine:
        to = cursor_ + columns;
        break;
    case Move::PreviousLine:
        to = back(cursor_, columns);
        break;
    case Move::StartOfLine:
        to = lineStart;
        break;
    case Move::EndOfLine:
        to = lineStart + columns;
        break;
    case Move::NextPage:
        to = cursor_ + page;
        break;
    case Move::PreviousPage:
        to = back(cursor_, page);
        break;
    case Move::StartOfText:
        to = 0;
        break;
    case Move::EndOfText:
        to = bytes_.size();
        break;
    }
    moveTo(to, extend);
}

void ProgramText::remember()
{
    if (undo_.size() == kUndoSteps)
        undo_.erase(undo_.begin());
    undo_.push_back({bytes_, cursor_});
    redo_.clear();
}

bool ProgramText::replaceSelection(std::string_view with)
{
    if (with.empty() && !hasSelection())
        return false;
    remember();
    const std::size_t start = selectionStart();
    bytes_.replace(start, selectionEnd() - start, with);
    cursor_ = anchor_ = start + with.size();
    return true;
}

bool ProgramText::deleteBackward()
{
    if (!hasSelection())
        anchor_ = cursor_ > 0 ? cursor_ - 1 : 0;
    return replaceSelection({});
}

bool ProgramText::deleteForward()
{
    if (!hasSelection())
        anchor_ = std::min(bytes_.size(), cursor_ + 1);
    return replaceSelection({});
}

void ProgramText::restore(std::vector<Snapshot>& from, std::vector<Snapshot>& to)
{
    to.push_back({bytes_, cursor_});
    bytes_ = std::move(from.back().bytes);
    cursor_ = anchor_ = std::min(from.back().cursor, bytes_.size());
    from.pop_back();
}

bool ProgramText::undo()
{
    if (undo_.empty())
        return false;
    restore(undo_, redo_);
    return true;
}

bool ProgramText::redo()
{
    if (redo_.empty())
        return false;
    restore(redo_, undo_);
    return true;
}

}  // namespace barwright

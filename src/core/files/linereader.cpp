// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/linereader.h"

#include <algorithm>
#include <exception>

namespace barwright {

LineReader::LineReader(std::istream& in) : buf_(in.rdbuf())
{
    if (!in.good() || buf_ == nullptr)
        failed_ = true;
}

// The whole input is in view with eof_ set, so fill never reads a stream.
LineReader::LineReader(std::string_view bytes) : data_(bytes.data()), end_(bytes.size()), eof_(true) {}

// Returns whether an unread byte is in view; a new chunk overwrites the old one only once it is
// used up, and a read of zero or less marks the end.
bool LineReader::fill()
{
    if (pos_ < end_)
        return true;
    if (eof_)
        return false;
    const std::streamsize got = buf_->sgetn(chunk_.data(), static_cast<std::streamsize>(chunk_.size()));
    pos_ = 0;
    end_ = got > 0 ? static_cast<std::size_t>(got) : 0;
    if (end_ == 0)
        eof_ = true;
    return end_ > 0;
}

bool LineReader::next(std::string& line)
{
    line.clear();
    if (failed_)
        return false;
    // A stream may throw on a read error: that is a failed read like any
    // other.
    bool ok = false;
    try {
        ok = readLine(line);
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) {
        line.clear();
        failed_ = true;
    }
    return ok;
}

bool LineReader::readLine(std::string& line)
{
    if (!fill())
        return false;
    for (;;) {
        const char* from = data_ + pos_;
        const char* stop = std::find_if(from, data_ + end_,
                                        [](char c) { return c == '\r' || c == '\n'; });
        const std::size_t n = static_cast<std::size_t>(stop - from);
        // The bound holds for the line as built across chunks; passing it fails this read and
        // every later next().
        if (line.size() + n > kMaxLineBytes)
            return false;
        line.append(from, n);
        pos_ += n;
        if (pos_ < end_) {
            const char c = data_[pos_++];
            // A CR at a chunk's end makes fill read the next chunk to see whether LF follows, so a
            // CR LF split across two reads still ends one line.
            if (c == '\r' && fill() && data_[pos_] == '\n')
                ++pos_;
            return true;
        }
        // No line end in this chunk: the next chunk continues the same line.
        if (!fill())
            return true;  // the last line, without its line end
    }
}

}  // namespace barwright

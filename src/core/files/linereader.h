// SPDX-License-Identifier: GPL-3.0-or-later
// Reader for plain list files: one entry per line, the whole line without
// its line end. The symbol list and the custom command list are read with it.
#pragma once

#include <array>
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace barwright {

class LineReader {
public:
    // A line longer than this is no entry of a list file; reading it fails,
    // which ends the reading as any other failed read does. So a huge file
    // without line ends costs one short read, not the whole file.
    static constexpr std::size_t kMaxLineBytes = 4096;

    explicit LineReader(std::istream& in);
    // Reads the lines of bytes already in memory (which must outlive the
    // reader).
    explicit LineReader(std::string_view bytes);
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Reads the next line into `line`. Returns false, leaving `line` empty,
    // at the end of the input or when the read fails; every later call
    // fails too.
    //
    // - The line is kept exactly, blanks included; an empty line is an
    //   empty entry.
    // - A line end is CR LF, a lone CR or a lone LF.
    // - The last line may lack its line end; a line end at the very end of
    //   the input gives no extra empty line.
    bool next(std::string& line);

private:
    bool readLine(std::string& line);
    bool fill();

    std::streambuf* buf_ = nullptr;
    std::array<char, 16384> chunk_{};
    const char* data_ = chunk_.data();  // the chunk, or the bytes given whole
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
    bool failed_ = false;
};

}  // namespace barwright

// SPDX-License-Identifier: GPL-3.0-or-later
// Reader for quoted-field text files: fields separated by commas or line
// ends, a field in double quotes running to the next double quote. The
// menu-set files, the master list and the command list are read with it.
#pragma once

#include <cstddef>
#include <istream>
#include <span>
#include <string>
#include <string_view>

namespace barwright {

class FieldReader {
public:
    // A field longer than this is no text the program writes; reading it
    // fails, which ends the reading as any other failed read does.
    static constexpr std::size_t kMaxFieldBytes = 4096;

    // Reads the stream as the fields need it: no more than a field's bound
    // past the field being read.
    explicit FieldReader(std::istream& in);
    // Reads `bytes` in place: they must outlive the reader.
    explicit FieldReader(std::string_view bytes);

    // Reads the next field into `field`. Returns false, leaving `field`
    // empty, at the end of the input or when the read fails; every later
    // call fails too.
    //
    // - Leading blanks are skipped. A field that then begins with a double
    //   quote runs to the next double quote; whatever stands between the
    //   closing quote and the next comma or line end is passed over.
    // - Any other field runs to the next comma or line end; its trailing
    //   blanks are dropped.
    // - A line end is CR LF, a lone CR or a lone LF. Two commas in a row and
    //   an empty line give empty fields; the line end after the last field
    //   of the input gives no extra field.
    // - A quoted field with no closing quote before the end of the input
    //   is a failed read.
    bool next(std::string& field);
    // The same, the field given as a view into the input (valid until the
    // next call).
    bool next(std::string_view& field);
    // Reads the next fields into `fields` in turn, as next() would one by
    // one, and returns how many it read: all of them, or those before the
    // first failed read, which leaves its string and those after it as
    // they were. A field is copied into the room its string already has
    // where that is enough, so strings read into again and again keep
    // theirs.
    std::size_t next(std::span<std::string* const> fields);

private:
    std::size_t nextQuoted(std::span<std::string* const> fields);
    bool readField(std::string_view& field);
    void fill(std::size_t n)
    {
        if (buf_ && static_cast<std::size_t>(end_ - at_) < n)
            refill(n);
    }
    void refill(std::size_t n);
    std::string_view view() const { return std::string_view(at_, static_cast<std::size_t>(end_ - at_)); }
    void passDelimiterAt(std::size_t delimiter);
    bool passToDelimiter();

    std::streambuf* buf_ = nullptr;  // none once the input is all in view
    std::string owned_;              // the stream's bytes from at_ on
    const char* at_ = nullptr;
    const char* end_ = nullptr;
    bool failed_ = false;
};

}  // namespace barwright

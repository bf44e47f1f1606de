// Reader for quoted-field text files: fields separated by commas or line
// ends, a field in double quotes running to the next double quote. The
// menu-set files and the command list are read with it.
#pragma once

#include <array>
#include <cstddef>
#include <istream>
#include <string>

namespace barwright {

class FieldReader {
public:
    // A field longer than this is no text the program writes; reading it
    // fails, which ends the reading as any other failed read does.
    static constexpr std::size_t kMaxFieldBytes = 4096;

    explicit FieldReader(std::istream& in);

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

private:
    bool readField(std::string& field);
    bool fill();
    void skipLineEnd(char first);
    bool skipToDelimiter();

    std::streambuf* buf_;
    std::array<char, 16384> chunk_{};
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
    bool failed_ = false;
};

}  // namespace barwright

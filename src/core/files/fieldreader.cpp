// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/fieldreader.h"

#include <algorithm>
#include <cstring>
#include <exception>

namespace barwright {
namespace {

constexpr std::string_view kDelimiters = ",\r\n";

// `target` made a copy of `bytes`, in the room it already has where that
// is enough.
void copyInto(std::string& target, std::string_view bytes)
{
#if defined(__cpp_lib_string_resize_and_overwrite)
    target.resize_and_overwrite(bytes.size(), [bytes](char* data, std::size_t) {
        std::memcpy(data, bytes.data(), bytes.size());
        return bytes.size();
    });
#else
    target.assign(bytes.data(), bytes.size());
#endif
}

}  // namespace

FieldReader::FieldReader(std::istream& in) : buf_(in.rdbuf())
{
    if (!in.good() || buf_ == nullptr) {
        buf_ = nullptr;
        failed_ = true;
    }
}

FieldReader::FieldReader(std::string_view bytes) : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}

bool FieldReader::next(std::string& field)
{
    std::string* const target = &field;
    if (next(std::span(&target, 1)) == 1)
        return true;
    field.clear();
    return false;
}

std::size_t FieldReader::next(std::span<std::string* const> fields)
{
    std::size_t read = 0;
    while (read < fields.size()) {
        read += nextQuoted(fields.subspan(read));
        std::string_view field;
        if (read == fields.size() || !next(field))
            break;
        copyInto(*fields[read++], field);
    }
    return read;
}

// The usual fields in memory, each quoted and followed at once by its comma
// or line end, read into `fields` in turn up to the first that is not;
// returns how many it read. Anything else is left to the general way, the
// last field of the input too. The position is kept in a local while the
// fields are read: each field's search starts where the last one ended, and
// the position then goes from one search to the next without a round trip
// through memory.
std::size_t FieldReader::nextQuoted(std::span<std::string* const> fields)
{
    if (buf_ != nullptr || failed_)
        return 0;
    const char* at = at_;
    const char* const end = end_;
    std::size_t read = 0;
    for (std::string* const field : fields) {
        // The opening quote, then the closing quote and a byte after it.
        if (end - at < 3 || *at != '"')
            break;
        const char* const text = at + 1;
        const std::size_t room = std::min(static_cast<std::size_t>(end - text) - 1, kMaxFieldBytes + 1);
        const char* const close = static_cast<const char*>(std::memchr(text, '"', room));
        if (close == nullptr)
            break;
        const char after = close[1];
        if (after != ',' && after != '\n' && after != '\r')
            break;
        copyInto(*field, std::string_view(text, static_cast<std::size_t>(close - text)));
        at = close + 2;
        if (after == '\r' && at != end && *at == '\n')  // CR LF is one line end
            ++at;
        ++read;
    }
    at_ = at;
    return read;
}

bool FieldReader::next(std::string_view& field)
{
    field = {};
    if (failed_)
        return false;
    // A stream may throw on a read error (a folder opened as a file, a
    // device error): that is a failed read like any other.
    bool ok = false;
    try {
        ok = readField(field);
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) {
        field = {};
        failed_ = true;
    }
    return ok;
}

// Brings at least `n` bytes from at_ on into view, or all that is left of
// the stream. Bytes already passed over are let go.
void FieldReader::refill(std::size_t n)
{
    owned_.erase(0, static_cast<std::size_t>(at_ - owned_.data()));
    constexpr std::size_t kChunk = 16384;
    while (owned_.size() < n) {
        const std::size_t had = owned_.size();
        owned_.resize(had + kChunk);
        const std::streamsize got = buf_->sgetn(owned_.data() + had, static_cast<std::streamsize>(kChunk));
        owned_.resize(had + static_cast<std::size_t>(std::max<std::streamsize>(got, 0)));
        if (got <= 0) {
            buf_ = nullptr;  // the end of the input
            break;
        }
    }
    at_ = owned_.data();
    end_ = at_ + owned_.size();
}

// Passes over the comma or line end at `delimiter` bytes from at_ (CR LF
// counts as one).
void FieldReader::passDelimiterAt(std::size_t delimiter)
{
    at_ += delimiter;
    const char c = *at_++;
    if (c == '\r' && at_ != end_ && *at_ == '\n')
        ++at_;
}

// Passes over everything up to and including the next comma or line end.
// What lies there counts against the field's bound: more ends the reading.
bool FieldReader::passToDelimiter()
{
    const std::string_view rest = view();
    const std::size_t delimiter = rest.substr(0, kMaxFieldBytes + 1).find_first_of(kDelimiters);
    if (delimiter != std::string_view::npos) {
        passDelimiterAt(delimiter);
        return true;
    }
    if (rest.size() <= kMaxFieldBytes) {
        at_ = end_;
        return true;
    }
    return false;
}

bool FieldReader::readField(std::string_view& field)
{
    // Everything a field may look at comes into view at once: leading
    // blanks as far as the bound, the field, its quotes, what may stand
    // after the closing quote, and the line end.
    fill(2 * kMaxFieldBytes + 8);
    while (at_ != end_ && *at_ == ' ') {
        ++at_;
        fill(2 * kMaxFieldBytes + 8);
    }
    if (at_ == end_)
        return false;

    // No field is looked for past its bound, so a long run without the byte
    // that ends it costs no more than the bound.
    const std::string_view rest = view();
    if (rest.front() == '"') {
        const std::size_t close = rest.substr(1, kMaxFieldBytes + 1).find('"');
        if (close == std::string_view::npos)
            return false;  // no closing quote, or a field past the bound
        field = rest.substr(1, close);
        at_ += close + 2;
        if (at_ == end_)
            return true;
        if (*at_ == ',' || *at_ == '\r' || *at_ == '\n') {  // the usual case: right after the field
            passDelimiterAt(0);
            return true;
        }
        return passToDelimiter();
    }

    std::size_t length = rest.substr(0, kMaxFieldBytes + 1).find_first_of(kDelimiters);
    if (length == std::string_view::npos) {
        if (rest.size() > kMaxFieldBytes)
            return false;  // past the bound
        length = rest.size();
        at_ = end_;
    } else {
        passDelimiterAt(length);
    }
    field = rest.substr(0, length);
    while (!field.empty() && field.back() == ' ')
        field.remove_suffix(1);
    return true;
}

}  // namespace barwright

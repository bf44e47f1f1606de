#include "palettes/fieldreader.h"

#include <algorithm>
#include <cstring>
#include <exception>

namespace barwright {

FieldReader::FieldReader(std::istream& in) : buf_(in.rdbuf())
{
    if (!in.good() || buf_ == nullptr)
        failed_ = true;
}

bool FieldReader::fill()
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

// Passes over a line end whose first byte `first` was just taken.
void FieldReader::skipLineEnd(char first)
{
    if (first == '\r' && fill() && chunk_[pos_] == '\n')
        ++pos_;
}

// Passes over everything up to and including the next comma or line end.
// What lies there is part of the field as far as the bound goes: more than
// a field may hold ends the reading (returns false).
bool FieldReader::skipToDelimiter()
{
    std::size_t skipped = 0;
    while (fill()) {
        const char c = chunk_[pos_++];
        if (c == ',')
            return true;
        if (c == '\r' || c == '\n') {
            skipLineEnd(c);
            return true;
        }
        if (++skipped > kMaxFieldBytes)
            return false;
    }
    return true;
}

bool FieldReader::next(std::string& field)
{
    field.clear();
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
        field.clear();
        failed_ = true;
    }
    return ok;
}

bool FieldReader::readField(std::string& field)
{
    while (fill() && chunk_[pos_] == ' ')
        ++pos_;
    if (!fill())
        return false;

    if (chunk_[pos_] == '"') {
        ++pos_;
        for (;;) {
            if (!fill())
                return false;  // no closing quote
            const char* from = chunk_.data() + pos_;
            const char* quote = static_cast<const char*>(std::memchr(from, '"', end_ - pos_));
            const std::size_t n = quote ? static_cast<std::size_t>(quote - from) : end_ - pos_;
            if (field.size() + n > kMaxFieldBytes)
                return false;
            field.append(from, n);
            pos_ += n;
            if (quote) {
                ++pos_;
                break;
            }
        }
        return skipToDelimiter();
    }

    for (;;) {
        if (!fill())
            break;
        const char* from = chunk_.data() + pos_;
        const char* stop = std::find_if(from, static_cast<const char*>(chunk_.data() + end_),
                                        [](char c) { return c == ',' || c == '\r' || c == '\n'; });
        const std::size_t n = static_cast<std::size_t>(stop - from);
        if (field.size() + n > kMaxFieldBytes)
            return false;
        field.append(from, n);
        pos_ += n;
        if (pos_ < end_) {
            const char c = chunk_[pos_++];
            if (c != ',')
                skipLineEnd(c);
            break;
        }
    }
    while (!field.empty() && field.back() == ' ')
        field.pop_back();
    return true;
}

}  // namespace barwright

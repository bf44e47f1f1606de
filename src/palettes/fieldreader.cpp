#include "palettes/fieldreader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <exception>

namespace barwright {
namespace {

// The first comma or line-end byte of [from, from + n), or nullptr.
const char* findDelimiter(const char* from, std::size_t n)
{
    const char* end = from + n;
    for (const char* p = from; p != end; ++p)
        if (*p == ',' || *p == '\r' || *p == '\n')
            return p;
    return nullptr;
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
    std::string_view view;
    const bool ok = next(view);
    field.assign(view.data(), view.size());
    return ok;
}

// At least `n` bytes in view from at_ on, or all the input has left.
inline void FieldReader::ensure(std::size_t n)
{
    if (buf_ && static_cast<std::size_t>(end_ - at_) < n)
        refill(n);
}

void FieldReader::refill(std::size_t n)
{
    // What was passed over goes; the bytes in view move to the front.
    owned_.erase(0, static_cast<std::size_t>(at_ - owned_.data()));
    constexpr std::size_t kChunk = 16384;
    while (owned_.size() < n) {
        const std::size_t had = owned_.size();
        owned_.resize(had + kChunk);
        const std::streamsize got = buf_->sgetn(owned_.data() + had, static_cast<std::streamsize>(kChunk));
        owned_.resize(had + static_cast<std::size_t>(got > 0 ? got : 0));
        if (got <= 0) {
            buf_ = nullptr;  // the end of the input
            break;
        }
    }
    at_ = owned_.data();
    end_ = at_ + owned_.size();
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
        return false;
    }
    return true;
}

// Leading blanks, eight at a time: a long run of them costs little more
// than reading it.
void FieldReader::skipBlanks()
{
    for (;;) {
        ensure(1);
        if (at_ == end_ || *at_ != ' ')
            return;
        skipBlanksInView();
    }
}

void FieldReader::skipBlanksInView()
{
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kBlanks = 0x2020202020202020ULL;
        while (end_ - at_ >= 8) {
            std::uint64_t word;
            std::memcpy(&word, at_, 8);
            const std::uint64_t other = word ^ kBlanks;
            if (other != 0) {
                at_ += std::countr_zero(other) / 8;
                return;
            }
            at_ += 8;
        }
    }
    while (at_ != end_ && *at_ == ' ')
        ++at_;
}

// Passes over the comma or line end at at_ (CR LF counts as one).
void FieldReader::passDelimiter()
{
    const char c = *at_++;
    if (c == '\r' && at_ != end_ && *at_ == '\n')
        ++at_;
}

// Passes over everything up to and including the next comma or line end.
// What lies there is part of the field as far as the bound goes: more than
// a field may hold ends the reading (returns false).
bool FieldReader::skipToDelimiter()
{
    const std::size_t rest = static_cast<std::size_t>(end_ - at_);
    const std::size_t window = std::min(rest, kMaxFieldBytes + 1);
    if (const char* stop = findDelimiter(at_, window)) {
        at_ = stop;
        passDelimiter();
        return true;
    }
    if (window == rest) {
        at_ = end_;
        return true;
    }
    return false;
}

bool FieldReader::readField(std::string_view& field)
{
    skipBlanks();
    if (at_ == end_)
        return false;

    // No field is looked for past its bound, so a long run without the byte
    // that ends it costs no more than the bound.
    // Everything a field may look at is brought into view at once: the
    // field, its quotes, what may stand after the closing quote, and the
    // line end. Nothing moves while the field is read.
    ensure(2 * kMaxFieldBytes + 8);
    if (*at_ == '"') {
        const char* from = at_ + 1;
        const std::size_t rest = static_cast<std::size_t>(end_ - from);
        const auto* quote = static_cast<const char*>(std::memchr(from, '"', std::min(rest, kMaxFieldBytes + 1)));
        if (!quote)
            return false;  // no closing quote, or a field past the bound
        field = std::string_view(from, static_cast<std::size_t>(quote - from));
        at_ = quote + 1;
        return skipToDelimiter();
    }

    const std::size_t rest = static_cast<std::size_t>(end_ - at_);
    const std::size_t window = std::min(rest, kMaxFieldBytes + 1);
    const char* from = at_;
    const char* stop = findDelimiter(from, window);
    if (!stop) {
        if (window != rest)
            return false;  // past the bound
        stop = end_;
    }
    std::size_t n = static_cast<std::size_t>(stop - from);
    at_ = stop;
    if (at_ != end_)
        passDelimiter();
    while (n > 0 && from[n - 1] == ' ')
        --n;
    field = std::string_view(from, n);
    return true;
}

}  // namespace barwright

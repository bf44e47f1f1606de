#include "palettes/fieldreader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <exception>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif
// GCC and Clang on x86-64 build a second quote lister for processors with
// 32-byte compares, chosen at run time; the program itself stays built for
// every x86-64.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define BARWRIGHT_WIDE_QUOTES 1
#include <immintrin.h>
#endif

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

// A bit for each double quote among the 64 bytes at `from`.
std::uint64_t quotesIn64(const char* from)
{
#if defined(__SSE2__) || defined(_M_X64)
    const __m128i quote = _mm_set1_epi8('"');
    std::uint64_t hits = 0;
    for (int k = 0; k < 4; ++k) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16 * k));
        hits |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, quote))))
                << (16 * k);
    }
    return hits;
#else
    std::uint64_t hits = 0;
    for (int k = 0; k < 64; ++k)
        hits |= static_cast<std::uint64_t>(from[k] == '"') << k;
    return hits;
#endif
}

// std::popcount without the processor's instruction for it is a library
// call; this is a dozen plain operations.
std::size_t countBits(std::uint64_t x)
{
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<std::size_t>((x * 0x0101010101010101ULL) >> 56);
}

// The top bit keeps a word's lowest bit where it is and spares the
// processor a test for an empty word.
constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

}  // namespace

namespace quotelist {

// Four places are written for every word whatever it holds; the count says
// how many of them hold quotes. Rarely a word holds more.
std::size_t ListQuotesNarrow(const char* data, std::size_t& at, std::size_t end, std::size_t* quotes, std::size_t count)
{
    for (; at + 64 <= end; at += 64) {
        std::uint64_t hits = quotesIn64(data + at);
        const std::size_t n = countBits(hits);
        std::size_t* out = quotes + count;
        out[0] = at + static_cast<std::size_t>(std::countr_zero(hits | kTopBit));
        hits &= hits - 1;
        out[1] = at + static_cast<std::size_t>(std::countr_zero(hits | kTopBit));
        hits &= hits - 1;
        out[2] = at + static_cast<std::size_t>(std::countr_zero(hits | kTopBit));
        hits &= hits - 1;
        out[3] = at + static_cast<std::size_t>(std::countr_zero(hits | kTopBit));
        hits &= hits - 1;
        for (std::size_t k = 4; k < n; ++k) {
            out[k] = at + static_cast<std::size_t>(std::countr_zero(hits | kTopBit));
            hits &= hits - 1;
        }
        count += n;
    }
    return count;
}

#if defined(BARWRIGHT_WIDE_QUOTES)
// Checked once, at the first use.
bool WideQuotesWork()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("popcnt");
}

// Spelled out apart from the narrow lister's positions: written with the
// bit instructions themselves it lists about a sixth faster than through a helper
// shared with that lister.
__attribute__((target("avx2,bmi,popcnt"))) std::size_t ListQuotesWide(const char* data, std::size_t& at,
                                                                       std::size_t end, std::size_t* quotes,
                                                                       std::size_t count)
{
    const __m256i quote = _mm256_set1_epi8('"');
    for (; at + 64 <= end; at += 64) {
        const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + at));
        const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + at + 32));
        std::uint64_t hits = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, quote)))
                             | static_cast<std::uint64_t>(static_cast<std::uint32_t>(
                                   _mm256_movemask_epi8(_mm256_cmpeq_epi8(high, quote))))
                                   << 32;
        const auto n = static_cast<std::size_t>(_mm_popcnt_u64(hits));
        std::size_t* out = quotes + count;
        out[0] = at + static_cast<std::size_t>(_tzcnt_u64(hits));
        hits = _blsr_u64(hits);
        out[1] = at + static_cast<std::size_t>(_tzcnt_u64(hits));
        hits = _blsr_u64(hits);
        out[2] = at + static_cast<std::size_t>(_tzcnt_u64(hits));
        hits = _blsr_u64(hits);
        out[3] = at + static_cast<std::size_t>(_tzcnt_u64(hits));
        hits = _blsr_u64(hits);
        for (std::size_t k = 4; k < n; ++k) {
            out[k] = at + static_cast<std::size_t>(_tzcnt_u64(hits));
            hits = _blsr_u64(hits);
        }
        count += n;
    }
    return count;
}
#else
bool WideQuotesWork()
{
    return false;
}

std::size_t ListQuotesWide(const char* data, std::size_t& at, std::size_t end, std::size_t* quotes, std::size_t count)
{
    return ListQuotesNarrow(data, at, end, quotes, count);
}
#endif

}  // namespace quotelist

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
        // The chunk is read straight into the string's new room, which is
        // not zeroed first: a stream that hands out a few bytes a read
        // would otherwise cost a chunk's zeroing for each.
        // An exception may not leave that operation; it is thrown after.
        const std::size_t had = owned_.size();
        std::streamsize got = 0;
        std::exception_ptr failure;
        owned_.resize_and_overwrite(had + kChunk, [&](char* data, std::size_t) {
            try {
                got = buf_->sgetn(data + had, static_cast<std::streamsize>(kChunk));
            } catch (...) {
                failure = std::current_exception();
                got = 0;
            }
            return had + static_cast<std::size_t>(got > 0 ? got : 0);
        });
        if (failure)
            std::rethrow_exception(failure);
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

BufferFieldReader::BufferFieldReader(std::string_view bytes) : bytes_(bytes) {}

// Lists the quotes of the next block after those not yet used.
void BufferFieldReader::listQuotes()
{
    // Kept in locals: the positions written are of the members' type, and
    // the members would otherwise be read back after every one.
    std::size_t* quotes = quotes_.data();
    std::size_t count = count_ - first_;
    for (std::size_t k = 0; k < count; ++k)
        quotes[k] = quotes[first_ + k];

    const char* data = bytes_.data();
    const std::size_t end = std::min(bytes_.size(), listed_ + kBlock);
    std::size_t at = listed_;
    static const bool wide = quotelist::WideQuotesWork();
    if (wide)
        count = quotelist::ListQuotesWide(data, at, end, quotes, count);
    else
        count = quotelist::ListQuotesNarrow(data, at, end, quotes, count);
    for (; at < end; ++at)
        if (data[at] == '"')
            quotes[count++] = at;
    first_ = 0;
    count_ = count;
    listed_ = end;
}

bool BufferFieldReader::nextOutOfLine(std::string_view& field)
{
    return next(field);
}

bool BufferFieldReader::nextGeneral(std::string_view& field)
{
    general_.emplace(bytes_.substr(std::min(at_, bytes_.size())));
    return general_->next(field);
}

}  // namespace barwright

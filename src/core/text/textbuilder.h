// SPDX-License-Identifier: GPL-3.0-or-later
// Builds a text of known pieces with one allocation: the builder is run
// twice, first into a counter for the exact length, then into a buffer of
// that length.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

// A walk over a set's texts is inlined into the function that owns the
// copier: the write position then stays in a register instead of being
// stored and read back around every byte written through a char pointer.
// BARWRIGHT_FLATTEN asks for everything a function calls to be inlined
// into it, the standard library's string operations too, whatever the
// optimisation level.
#if defined(_MSC_VER) && !defined(__clang__)
#define BARWRIGHT_ALWAYS_INLINE __forceinline
#define BARWRIGHT_FLATTEN
#elif defined(__GNUC__) || defined(__clang__)
#define BARWRIGHT_ALWAYS_INLINE [[gnu::always_inline]] inline
#define BARWRIGHT_FLATTEN [[gnu::flatten]]
#else
#define BARWRIGHT_ALWAYS_INLINE inline
#define BARWRIGHT_FLATTEN
#endif

namespace barwright::text {

// Every sink takes put(text), put(literal), put(byte) and putAtMost(text,
// n), the first n bytes of the text. kBound tells a walk that the sink
// only wants a length no shorter than the text: the walk may then count
// a text it would leave out, and spare itself looking at it.
struct Counter {
    static constexpr bool kBound = false;
    std::size_t size = 0;
    void put(std::string_view s) { size += s.size(); }
    template <std::size_t N>
    void put(const char (&)[N]) { size += N - 1; }
    void put(char) { ++size; }
    void putAtMost(std::string_view s, std::size_t n) { size += s.size() < n ? s.size() : n; }
};

// A length the text will not exceed: a cut text counts its whole cut.
struct Bound : Counter {
    static constexpr bool kBound = true;
    using Counter::put;
    void putAtMost(std::string_view, std::size_t n) { size += n; }
};

// Copies n bytes between buffers that do not overlap. Texts are short (a
// few dozen bytes): two or four fixed-size moves whose ends overlap beat a
// call to memcpy for each.
BARWRIGHT_ALWAYS_INLINE void copyShort(char* to, const char* from, std::size_t n)
{
    if (n > 16) {
        // Whole 16-byte moves, then the last 16 bytes, which may overlap
        // the one before. Up to 64 bytes (every text a box holds) the
        // moves are spelled out.
        std::memcpy(to, from, 16);
        if (n > 32) {
            std::memcpy(to + 16, from + 16, 16);
            if (n > 48) {
                std::memcpy(to + 32, from + 32, 16);
                for (std::size_t k = 48; k + 16 < n; k += 16)
                    std::memcpy(to + k, from + k, 16);
            }
        }
        std::memcpy(to + n - 16, from + n - 16, 16);
        return;
    }
    if (n >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n > 0) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
}

struct Copier {
    static constexpr bool kBound = false;
    char* at;
    BARWRIGHT_ALWAYS_INLINE void put(std::string_view s)
    {
        copyShort(at, s.data(), s.size());
        at += s.size();
    }
    template <std::size_t N>
    BARWRIGHT_ALWAYS_INLINE void put(const char (&literal)[N])
    {
        std::memcpy(at, literal, N - 1);
        at += N - 1;
    }
    BARWRIGHT_ALWAYS_INLINE void put(char c) { *at++ = c; }
    BARWRIGHT_ALWAYS_INLINE void putAtMost(std::string_view s, std::size_t n) { put(s.substr(0, n)); }
};

// A string of at most `most` bytes, as many as `write` sets through the
// char pointer it is given; it returns the end of what it wrote. The size
// the string hands its operation is not used: libstdc++ 12 hands it the new
// capacity instead when the string grows.
template <class Write>
std::string filledWithin(std::size_t most, const Write& write)
{
#if defined(__cpp_lib_string_resize_and_overwrite)
    std::string out;
    out.resize_and_overwrite(most, [&](char* data, std::size_t) {
        return static_cast<std::size_t>(write(data) - data);
    });
    return out;
#else
    std::string out(most, '\0');
    out.resize(static_cast<std::size_t>(write(out.data()) - out.data()));
    return out;
#endif
}

// `target` made a copy of `bytes` (which lie outside it), in the room it
// already has where that is enough.
BARWRIGHT_ALWAYS_INLINE void assign(std::string& target, std::string_view bytes)
{
#if defined(__cpp_lib_string_resize_and_overwrite)
    if (bytes.size() <= target.capacity()) {
        target.resize_and_overwrite(bytes.size(), [bytes](char* data, std::size_t) {
            copyShort(data, bytes.data(), bytes.size());
            return bytes.size();
        });
        return;
    }
#endif
    target.assign(bytes.data(), bytes.size());
}

template <class Build>
std::string build(const Build& build)
{
    Counter counter;
    build(counter);
    return filledWithin(counter.size, [&build](char* data) {
        Copier copier{data};
        build(copier);
        return copier.at;
    });
}

}  // namespace barwright::text

// Builds a text of known pieces with one allocation: the builder is run
// twice, first into a counter for the exact length, then into a buffer of
// that length.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace barwright::text {

struct Counter {
    std::size_t size = 0;
    void put(std::string_view s) { size += s.size(); }
    template <std::size_t N>
    void put(const char (&)[N]) { size += N - 1; }
    void put(char) { ++size; }
};

struct Copier {
    char* at;
    // Texts are short (a few dozen bytes): copying them in 8-byte words,
    // the last word overlapping, beats a call to memcpy for each.
    void put(std::string_view s)
    {
        const char* from = s.data();
        const std::size_t n = s.size();
        if (n >= 8) {
            std::size_t k = 0;
            for (; k + 8 <= n; k += 8)
                std::memcpy(at + k, from + k, 8);
            std::memcpy(at + n - 8, from + n - 8, 8);
        } else {
            for (std::size_t k = 0; k < n; ++k)
                at[k] = from[k];
        }
        at += n;
    }
    template <std::size_t N>
    void put(const char (&literal)[N])
    {
        std::memcpy(at, literal, N - 1);
        at += N - 1;
    }
    void put(char c) { *at++ = c; }
};

template <class Build>
std::string build(const Build& build)
{
    Counter counter;
    build(counter);
    std::string out(counter.size, '\0');
    Copier copier{out.data()};
    build(copier);
    return out;
}

}  // namespace barwright::text

// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: a reader of the fuzzer's bytes that makes
// them into lengths, choices and texts, a stream buffer that hands its bytes
// out in small pieces (so readers meet every possible cut between two of
// their reads), and a menu set built from the bytes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <streambuf>
#include <string>
#include <string_view>

#include "core/menuset/menuset.h"

namespace barwright::fuzz {

// Fails the run with a message; the fuzzer keeps the input that did it.
[[noreturn]] inline void fail(const char* what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

inline void check(bool holds, const char* what)
{
    if (!holds)
        fail(what);
}

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return pos_ >= size_; }

    std::uint8_t byte()
    {
        return empty() ? 0 : data_[pos_++];
    }

    // A text whose length comes from the input: one byte, 0..254; 255 asks
    // for a long text whose length is the next two bytes (up to 64 KB).
    std::string text()
    {
        std::size_t n = byte();
        if (n == 255)
            n = (std::size_t{byte()} << 8) | byte();
        n = std::min(n, size_ - std::min(pos_, size_));
        std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return s;
    }

    std::string rest()
    {
        std::string s;
        if (!empty())
            s.assign(reinterpret_cast<const char*>(data_ + pos_), size_ - pos_);
        pos_ = size_;
        return s;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Hands out at most `piece` bytes per read.
class PieceBuf : public std::streambuf {
public:
    PieceBuf(std::string_view bytes, std::size_t piece) : bytes_(bytes), piece_(std::max<std::size_t>(piece, 1)) {}

protected:
    std::streamsize xsgetn(char* s, std::streamsize n) override
    {
        const std::size_t left = bytes_.size() - pos_;
        const std::size_t k = std::min({static_cast<std::size_t>(n), piece_, left});
        std::copy_n(bytes_.data() + pos_, k, s);
        pos_ += k;
        return static_cast<std::streamsize>(k);
    }
    int_type underflow() override
    {
        if (pos_ >= bytes_.size())
            return traits_type::eof();
        buf_ = bytes_[pos_++];
        setg(&buf_, &buf_, &buf_ + 1);
        return traits_type::to_int_type(buf_);
    }

private:
    std::string_view bytes_;
    std::size_t piece_;
    std::size_t pos_ = 0;
    char buf_ = 0;
};

// Menus 1..8 filled from the input, title, items and descriptions in the
// file's order, as far as the input goes; MenuCount counts the menus begun.
inline MenuSet setFrom(Input& in)
{
    MenuSet set;
    for (int m = 1; m <= kMaxMenus && !in.empty(); ++m) {
        ToolbarMenu& menu = set.menus[m];
        menu.title = in.text();
        for (int i = 1; i <= kEditedItems && !in.empty(); ++i) {
            menu.items[i] = in.text();
            for (int d = 1; d <= kDescriptions && !in.empty(); ++d)
                menu.descriptions[i][d] = in.text();
        }
        set.menuCount = m;
    }
    const std::uint8_t position = in.byte();
    set.currentMenu = 1 + position % kMaxMenus;
    set.currentItem = 1 + (position / kMaxMenus) % kEditedItems;
    return set;
}

}  // namespace barwright::fuzz

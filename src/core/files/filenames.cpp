// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/filenames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace barwright {

std::string nameBeforeFirstDot(const std::string& name)
{
    // With no dot, find gives npos and substr takes the whole name; a leading dot gives an empty
    // result.
    return name.substr(0, name.find('.'));
}

std::string datFileNameFor(const std::string& typed)
{
    return nameBeforeFirstDot(typed) + ".dat";
}

namespace {

#ifdef _WIN32
constexpr bool kWindowsNames = true;
#else
constexpr bool kWindowsNames = false;
#endif

constexpr std::size_t kMaxNameBytes = 255;

// Device names Windows reserves in every folder, with or without extension.
bool isWindowsDeviceName(const std::string& name)
{
    std::string stem = nameBeforeFirstDot(name);
    // The stem is compared upper-cased with its trailing blanks dropped, so "con .txt" and "Nul"
    // both match.
    std::transform(stem.begin(), stem.end(), stem.begin(), [](unsigned char c) { return std::toupper(c); });
    while (!stem.empty() && stem.back() == ' ')
        stem.pop_back();
    static constexpr std::array<std::string_view, 4> plain = {"CON", "PRN", "AUX", "NUL"};
    if (std::find(plain.begin(), plain.end(), stem) != plain.end())
        return true;
    // Four bytes: COM or LPT followed by a digit 1 to 9, so "COM0" and "COM10" do not count as
    // reserved here.
    return stem.size() == 4 && (stem.rfind("COM", 0) == 0 || stem.rfind("LPT", 0) == 0) && stem[3] >= '1' &&
           stem[3] <= '9';
}

}  // namespace

std::string fileNameProblem(const std::string& name)
{
    // The checks run in turn and the first that holds gives the phrase; where kWindowsNames is
    // false only "/", control bytes and length can refuse a name.
    if (name.find('/') != std::string::npos)
        return "it holds a path separator (/)";
    if (kWindowsNames && name.find('\\') != std::string::npos)
        return "it holds a path separator (\\)";
    if (kWindowsNames && name.find(':') != std::string::npos)
        return "it holds a drive or stream separator (:)";
    // Bytes are read as unsigned, so UTF-8 bytes of 0x80 and up pass; only 0x00 to 0x1F and 0x7F
    // are refused.
    if (std::any_of(name.begin(), name.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; }))
        return "it holds a control character";
    if (kWindowsNames && name.find_first_of("<>\"|?*") != std::string::npos)
        return "it holds a character Windows does not allow in file names (< > \" | ? *)";
    if (kWindowsNames && isWindowsDeviceName(name))
        return "Windows reserves that name for a device";
    // The bound counts bytes, not characters: 100 three-byte UTF-8 characters make 300 bytes, too
    // long.
    if (name.size() > kMaxNameBytes)
        return "it is longer than a file name may be";
    return {};
}

}  // namespace barwright

// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/aboutinfo.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace about {

std::string aboutCaption(const std::string& title)
{
    return "About " + title;
}

namespace {

// An empty part reads 0. A part of digits only loses its leading zeros, and "000" reads 0.
// Anything else, such as "3b", is returned as it stands.
std::string decimalPart(const std::string& part)
{
    if (part.empty())
        return "0";
    const bool digits = std::all_of(part.begin(), part.end(),
                                     [](unsigned char c) { return std::isdigit(c) != 0; });
    if (!digits)
        return part;
    const std::size_t first = part.find_first_not_of('0');
    return first == std::string::npos ? "0" : part.substr(first);
}

}  // namespace

std::string versionLine(const std::string& version)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (parts.size() < 3) {
        const std::size_t dot = version.find('.', start);
        parts.push_back(version.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    // A short version is padded with empty parts, each of which reads 0: "7" gives "Version
    // 7.0.0".
    while (parts.size() < 3)
        parts.emplace_back();
    return "Version " + decimalPart(parts[0]) + "." + decimalPart(parts[1]) + "." + decimalPart(parts[2]);
}

std::string runningSystemName()
{
#if defined(_WIN32)
    return "Windows";
#elif defined(__APPLE__)
    return "macOS";
#elif defined(__linux__)
    return "Linux";
#elif defined(__FreeBSD__)
    return "FreeBSD";
#else
    return {};
#endif
}

std::string descriptionForSystem(const std::string& description, const std::string& system)
{
    // The leading blank goes with the words, so that with no system "Barwright for Windows was"
    // reads "Barwright was". Only the first occurrence is replaced.
    static const std::string kWindows = " for Windows";
    const std::size_t at = description.find(kWindows);
    if (at == std::string::npos)
        return description;
    std::string shown = description;
    shown.replace(at, kWindows.size(), system.empty() ? std::string() : " for " + system);
    return shown;
}

}  // namespace about

// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the about box, worked out from what the program passes in.
#pragma once

#include <string>

namespace about {

// "About " and the program's title.
std::string aboutCaption(const std::string& title);

// "Version " and the version "major.minor.revision", each number in decimal
// without leading zeros ("02.00.056" reads "Version 2.0.56"); a missing part
// reads 0, and a part that is not a number is kept as it stands.
std::string versionLine(const std::string& version);

// The system the program was built for and runs on: "Linux", "Windows",
// "macOS", "FreeBSD"; empty on any other.
std::string runningSystemName();

// The description with its "for Windows" naming `system` instead
// ("Barwright for Linux was developed ..."); without a system the words
// "for Windows" go. A description that does not name Windows stays as it is.
std::string descriptionForSystem(const std::string& description, const std::string& system);

// The contact line both programs show.
inline constexpr char kContactLine[] =
    "Comments, questions and bug reports are welcome: write to barwright@example.org.";

}  // namespace about

// The texts of the about box, worked out from what the program passes in.
#pragma once

#include <string>

namespace about {

// "About " and the program's title.
std::string AboutCaption(const std::string& title);

// "Version " and the version "major.minor.revision", each number in decimal
// without leading zeros ("02.00.056" reads "Version 2.0.56"); a missing part
// reads 0, and a part that is not a number is kept as it stands.
std::string VersionLine(const std::string& version);

// The contact line both programs show.
inline constexpr char kContactLine[] =
    "Comments, questions and bug reports are welcome: write to barwright@example.org.";

}  // namespace about

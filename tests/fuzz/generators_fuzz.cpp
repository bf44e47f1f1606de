// SPDX-License-Identifier: GPL-3.0-or-later
// The three generators on any menu set: each kind's own function and
// buildProgram agree, and the one-line text holds exactly the statements
// of the program editor's lines, joined by colons.
#include "fuzzinput.h"
#include "core/program/generators.h"

using namespace barwright;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input in(data, size);
    const MenuSet set = fuzz::setFrom(in);

    const std::string zentab = generateZentabMatrix(set);
    const std::string standard = generateStandardMenu(set);
    const std::string eqw = generateEqwToolbar(set);
    fuzz::check(buildProgram(set, ToolbarKind::Zentab) == zentab, "Zentab differs by entry point");
    fuzz::check(buildProgram(set, ToolbarKind::Standard) == standard, "Std differs by entry point");
    fuzz::check(buildProgram(set, ToolbarKind::Eqw) == eqw, "EQW differs by entry point");

    for (const auto& [kind, text] : {std::pair{ToolbarKind::Zentab, &zentab}, std::pair{ToolbarKind::Standard, &standard},
                                     std::pair{ToolbarKind::Eqw, &eqw}}) {
        const std::vector<std::string> lines = programLines(set, kind);
        fuzz::check(lines.size() >= 3 && lines.front() == "()" && lines[1] == "Prgm" && lines.back() == "EndPrgm",
                    "the program's lines do not frame a program");
        // Colons joined in, one before each statement; the store arrow is
        // one byte either way.
        std::size_t joined = 0;
        for (const std::string& line : lines)
            joined += 1 + line.size();
        fuzz::check(text->size() == joined, "one-line text and lines differ in length");
        fuzz::check(text->rfind(":():Prgm:", 0) == 0, "one-line text does not open the program");
    }
    return 0;
}

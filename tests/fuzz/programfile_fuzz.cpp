// SPDX-License-Identifier: GPL-3.0-or-later
// The program-file export's in-memory part on any input: the variable's
// layout, the program-name rule and the name offered for a set's file.
#include "fuzzinput.h"
#include "core/program/generators.h"
#include "core/program/programfile.h"

using namespace barwright;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input in(data, size);
    const std::string typedName = in.text();
    const std::string setFile = in.text();
    const ToolbarKind kind = static_cast<ToolbarKind>(in.byte() % 3);
    const MenuSet set = fuzz::setFrom(in);

    // The name offered is always one the rule accepts, and the rule keeps it.
    const std::string offered = defaultProgramName(setFile);
    const std::optional<std::string> checked = calculatorProgramName(offered);
    fuzz::check(checked.has_value() && *checked == offered, "the offered name breaks the rule");
    if (const std::optional<std::string> name = calculatorProgramName(typedName)) {
        fuzz::check(name->size() >= 1 && name->size() <= 8, "a name of the wrong length passed");
        fuzz::check(calculatorProgramName(*name) == name, "the rule changes a name it made");
    }
    if (const std::optional<CalculatorModel> model = modelForFileName(setFile)) {
        const std::string extension = extensionOf(*model);
        fuzz::check(setFile.size() >= extension.size(), "an extension longer than the name");
    }

    // size word, the lines joined by 0x0D, then the ten-byte tail.
    const std::vector<std::string> lines = programLines(set, kind);
    const std::string variable = textProgramVariable(lines);
    std::size_t text = 0;
    for (const std::string& line : lines)
        text += line.size();
    text += lines.size() - 1;
    fuzz::check(variable.size() == 2 + text + 10, "variable's size is not its parts");
    const std::size_t body = variable.size() - 2;
    if (body <= 0xFFFF) {
        const std::size_t word = (static_cast<unsigned char>(variable[0]) << 8) | static_cast<unsigned char>(variable[1]);
        fuzz::check(word == body, "size word does not count the bytes that follow");
    }
    fuzz::check(static_cast<unsigned char>(variable.back()) == 0xDC, "variable does not end in the program tag");
    fuzz::check(variable.compare(2, lines.front().size(), lines.front()) == 0, "first line is not first");
    return 0;
}

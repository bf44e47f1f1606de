// SPDX-License-Identifier: GPL-3.0-or-later
// Program files for today's link programs: the toolbar program as a
// program variable in text form (.89p, .9xp, .v2p), made with libtifiles.
// The calculator tokenizes such a program the first time it runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace barwright {

enum class CalculatorModel { Ti89, Ti92Plus, Voyage200 };

// The model a file is meant for, by its extension (.89p, .9xp or .v2p, in
// any case); nothing for any other name.
std::optional<CalculatorModel> modelForFileName(const std::string& fileName);

inline constexpr const char* kProgramFileExtensions =
    "The file name must end in .89p (TI-89), .9xp (TI-92 Plus) or .v2p (Voyage 200).";

// ".89p", ".9xp", ".v2p".
const char* extensionOf(CalculatorModel model);

// The variable's data for a program of these lines, as the calculator keeps
// a program it has not tokenized yet (see the layout in the source).
std::string textProgramVariable(const std::vector<std::string>& lines);

// A typed program name made into the name the calculator stores (lower
// case), or nothing when it breaks the rule in kProgramNameRule.
std::optional<std::string> calculatorProgramName(const std::string& typed);
inline constexpr const char* kProgramNameRule =
    "A program name has 1 to 8 characters: a letter first, then letters, digits or _.";

// The name offered for a set saved as `setFileName` (a bare name or a path):
// its name before the first ".", lower case, cut to a valid name; "toolbar"
// when nothing of it can serve.
std::string defaultProgramName(const std::string& setFileName);

enum class ExportStatus { Written, BadName, BadExtension, TooLarge, NulByte, CannotWrite };

struct ExportOutcome {
    ExportStatus status = ExportStatus::Written;
    std::string message;  // one line for the user; empty when written
};

// Writes the program of `lines` as the program variable main\<name> into
// `fileName` (native bytes), for the model its extension names. The file is
// written under a temporary name beside it and renamed into place, so a
// failure leaves no file behind and an existing file unchanged.
ExportOutcome writeProgramFile(const std::string& fileName, const std::string& name,
                               const std::vector<std::string>& lines);

}  // namespace barwright

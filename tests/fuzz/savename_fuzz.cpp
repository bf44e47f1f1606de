// SPDX-License-Identifier: GPL-3.0-or-later
// The Save As name rule on any typed text: the name written is the shown
// name and ".dat", and a name that is written stays in the current folder.
#include <filesystem>

#include "core/files/filenames.h"
#include "core/files/filerules.h"
#include "fuzzinput.h"

using namespace barwright;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string typed(reinterpret_cast<const char*>(data), size);
    const SaveName plan = PlanSaveName(typed);
    if (typed.empty()) {
        fuzz::Check(plan.What == SaveName::Outcome::Nothing, "an empty box did something");
        return 0;
    }
    fuzz::Check(plan.Shown.find('.') == std::string::npos, "the shown name holds a dot");
    fuzz::Check(typed.rfind(plan.Shown, 0) == 0, "the shown name is not the start of the typed one");
    fuzz::Check(plan.FileName == plan.Shown + ".dat", "the file name is not the shown name and .dat");
    fuzz::Check(plan.FileName == DatFileNameFor(typed), "Save As and the writer name different files");
    if (plan.What == SaveName::Outcome::Write) {
        fuzz::Check(plan.Problem.empty(), "a name written with a problem");
        fuzz::Check(plan.FileName.find('/') == std::string::npos, "a name written with a separator");
        fuzz::Check(plan.FileName.find('\0') == std::string::npos, "a name written with a NUL");
        const std::filesystem::path path(plan.FileName);
        fuzz::Check(!path.has_parent_path() && path.filename() == path, "a name written outside the folder");
    } else {
        fuzz::Check(plan.What == SaveName::Outcome::Refused && !plan.Problem.empty(), "a refusal without a reason");
    }
    return 0;
}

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
    const SaveName plan = planSaveName(typed);
    if (typed.empty()) {
        fuzz::check(plan.what == SaveName::Outcome::Nothing, "an empty box did something");
        return 0;
    }
    fuzz::check(plan.shown.find('.') == std::string::npos, "the shown name holds a dot");
    fuzz::check(typed.rfind(plan.shown, 0) == 0, "the shown name is not the start of the typed one");
    fuzz::check(plan.fileName == plan.shown + ".dat", "the file name is not the shown name and .dat");
    fuzz::check(plan.fileName == datFileNameFor(typed), "Save As and the writer name different files");
    if (plan.what == SaveName::Outcome::Write) {
        fuzz::check(plan.problem.empty(), "a name written with a problem");
        fuzz::check(plan.fileName.find('/') == std::string::npos, "a name written with a separator");
        fuzz::check(plan.fileName.find('\0') == std::string::npos, "a name written with a NUL");
        const std::filesystem::path path(plan.fileName);
        fuzz::check(!path.has_parent_path() && path.filename() == path, "a name written outside the folder");
    } else {
        fuzz::check(plan.what == SaveName::Outcome::Refused && !plan.problem.empty(), "a refusal without a reason");
    }
    return 0;
}

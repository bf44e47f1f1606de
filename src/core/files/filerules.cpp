// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/filerules.h"

#include "core/files/datfile.h"
#include "core/files/filenames.h"

namespace barwright {

SaveName PlanSaveName(const std::string& typed)
{
    SaveName plan;
    if (typed.empty())
        return plan;
    plan.Shown = NameBeforeFirstDot(typed);
    plan.FileName = DatFileNameFor(typed);
    if (plan.Shown.empty()) {
        // ".hidden" would save as the nameless hidden file ".dat": refused.
        plan.Problem = kNoNameBeforeDot;
        plan.What = SaveName::Outcome::Refused;
        return plan;
    }
    plan.Problem = FileNameProblem(plan.FileName);
    plan.What = plan.Problem.empty() ? SaveName::Outcome::Write : SaveName::Outcome::Refused;
    return plan;
}

bool ReplacesAnotherFile(const std::filesystem::path& target, const std::filesystem::path& own)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(target, error);
    if (error || !fs::exists(status) || fs::is_directory(status))
        return false;
    if (own.empty())
        return true;
    if (target == own)
        return false;
    // The same file under another spelling (letter case where the system
    // ignores it, a link).
    const bool same = fs::equivalent(target, own, error);
    return error || !same;
}

std::string ReplaceQuestion(const std::string& fileName)
{
    return fileName + " already exists. Replace it?";
}

bool MenuOneIsNamed(const MenuSet& set)
{
    return !set.Menus[1].Title.empty();
}

std::string LoadCurrentFile(EditorState& state, const std::filesystem::path& path)
{
    state.FileName = state.CurrentFile;
    // A file that cannot be opened or read gives fewer menus, or none.
    ReadMenuSetFile(path, state.Set);
    state.Set.CurrentMenu = 1;
    state.Set.CurrentItem = 1;
    std::string proposed = NameBeforeFirstDot(state.CurrentFile);
    // The set as read is the file's: nothing to save yet.
    state.setKeptIn(state.CurrentFile);
    state.CurrentFile.clear();
    return proposed;
}

std::string DeleteCurrentFile(EditorState& state, const std::filesystem::path& path)
{
    if (state.CurrentFile.empty())
        return {};
    state.CurrentFile.clear();
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path, error);
    if (error || !std::filesystem::exists(status))
        return "the file is gone";
    if (std::filesystem::is_directory(status))
        return "it is a folder, not a menu-set file";
    if (!std::filesystem::remove(path, error) || error)
        return error ? error.message() : "the file is gone";
    return {};
}

}  // namespace barwright

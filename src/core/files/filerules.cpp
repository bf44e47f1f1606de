// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/filerules.h"

#include "core/files/datfile.h"
#include "core/files/filenames.h"

namespace barwright {

SaveName planSaveName(const std::string& typed)
{
    SaveName plan;
    if (typed.empty())
        return plan;
    plan.shown = nameBeforeFirstDot(typed);
    plan.fileName = datFileNameFor(typed);
    if (plan.shown.empty()) {
        // ".hidden" would save as the nameless hidden file ".dat": refused.
        plan.problem = kNoNameBeforeDot;
        plan.what = SaveName::Outcome::Refused;
        return plan;
    }
    plan.problem = fileNameProblem(plan.fileName);
    plan.what = plan.problem.empty() ? SaveName::Outcome::Write : SaveName::Outcome::Refused;
    return plan;
}

bool replacesAnotherFile(const std::filesystem::path& target, const std::filesystem::path& own)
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

std::string replaceQuestion(const std::string& fileName)
{
    return fileName + " already exists. Replace it?";
}

bool menuOneIsNamed(const MenuSet& set)
{
    return !set.menus[1].title.empty();
}

std::string loadCurrentFile(EditorState& state, const std::filesystem::path& path)
{
    state.fileName = state.currentFile;
    // A file that cannot be opened or read gives fewer menus, or none.
    readMenuSetFile(path, state.set);
    state.set.currentMenu = 1;
    state.set.currentItem = 1;
    std::string proposed = nameBeforeFirstDot(state.currentFile);
    // The set as read is the file's: nothing to save yet.
    state.setKeptIn(state.currentFile);
    state.currentFile.clear();
    return proposed;
}

std::string deleteCurrentFile(EditorState& state, const std::filesystem::path& path)
{
    if (state.currentFile.empty())
        return {};
    state.currentFile.clear();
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

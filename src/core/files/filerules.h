// SPDX-License-Identifier: GPL-3.0-or-later
// What the Open File and Save As windows decide, without a window: the
// name a typed text saves under, whether a set may be written, and the load
// sequence on the editor's state. The caption is WindowCaption.
#pragma once

#include <filesystem>
#include <string>

#include "core/editor/editorstate.h"

namespace barwright {

// The Save As button's first steps on the typed name.
struct SaveName {
    enum class Outcome {
        Nothing,  // the box is empty: the button does nothing
        Refused,  // the name would leave the current folder, or has nothing
                  // before its first ".": Problem says why
        Write,    // save to FileName
    };
    Outcome what = Outcome::Nothing;
    std::string shown;     // what the name box shows: the text cut before its first "."
                           // (empty only when refused: the box keeps what was typed)
    std::string fileName;  // Shown + ".dat"
    std::string problem;
};
SaveName planSaveName(const std::string& typed);
inline constexpr const char* kNoNameBeforeDot = "it has no name before its first \".\"";

// Whether saving to `target` would replace a file other than `own` (the
// file the set came from or was last saved to; empty for none): Save As
// then asks first. A folder of that name is no file to replace (the save
// fails on its own).
bool replacesAnotherFile(const std::filesystem::path& target, const std::filesystem::path& own);
// The question, for the file name `fileName`.
std::string replaceQuestion(const std::string& fileName);

// A set is written only when its first menu has a stored name.
bool menuOneIsNamed(const MenuSet& set);

// The message when a save writes nothing because menu 1 has no name.
inline constexpr const char* kNothingSavedNoName = "Nothing was saved: menu 1 has no name.";

// The reading part of a load, after the window has emptied the set: the
// file named by CurrentFile (found at `path`) fills the set, the editor
// stands on menu 1 and CurrentFile is emptied. Returns the name the Save
// As box proposes, the file's name before its first ".".
std::string loadCurrentFile(EditorState& state, const std::filesystem::path& path);

// The delete sequence after the user confirmed it: the file named by
// CurrentFile (found at `path`) is removed and CurrentFile is emptied in
// every case. Returns why the file could not be removed, empty when it was
// (or when no file was named). Only a plain file or a link is removed,
// never a folder.
std::string deleteCurrentFile(EditorState& state, const std::filesystem::path& path);

}  // namespace barwright

// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file whole or not at all: the bytes go to a new file beside the
// old one, which replaces the old file only once every byte is written. A
// failure leaves the old file as it was.
//
// The new file has no name while it is written where the system allows
// (Linux), and otherwise a short hidden one of its own,
// ".barwright-PID-XXXXXXXX.tmp", that fits beside any name the folder
// takes. A save that is killed half-way can leave such a file behind; the
// next write into that folder removes the ones whose program has ended and
// which no running program holds. After the new file takes the old one's
// place the folder is synced too, so the new name survives a power cut.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace barwright {

// Replaces the file at `path` with `bytes`. Returns an empty text on
// success; otherwise why the file could not be written, as a phrase for a
// message ("the file is read-only"). A file the user has marked read-only
// is not replaced. Names are UTF-8 in the reason.
std::string writeWholeFile(const std::filesystem::path& path, std::string_view bytes);

// As WriteWholeFile, for a writer that needs a file name of its own (a
// library that opens the file itself): `write` fills the new file named
// `temporary` and returns an empty text, or why it could not.
std::string writeWholeFileBy(const std::filesystem::path& path,
                             const std::function<std::string(const std::filesystem::path& temporary)>& write);

// Whether `name` (without folder) is that of a new file these writes make
// before it takes its place; the file windows never list such names.
bool isWholeFileTemporary(const std::string& name);

// Removes from `folder` the new files that writes of ended programs left
// behind. A file that a running program may still be writing stays: one
// it holds locked, one whose program is still running, one too new to
// judge. Returns how many were removed.
int removeStaleTemporaries(const std::filesystem::path& folder);

// The step that puts the bytes into the new file and onto the disk: returns
// 0, or the errno value of the failure. Tests put a failing step in its
// place to play a full disk; nullptr puts the real one back. Returns the
// step that was in place (nullptr for the real one).
using FileWriteStep = int (*)(std::FILE* file, std::string_view bytes);
FileWriteStep replaceFileWriteStep(FileWriteStep step);

}  // namespace barwright

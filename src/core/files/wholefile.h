// Writing a file whole or not at all: the bytes go to a new file beside the
// old one, which replaces the old file only once every byte is written. A
// failure leaves the old file as it was.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace barwright {

// Replaces the file at `path` with `bytes`. Returns an empty text on
// success; otherwise why the file could not be written, as a phrase for a
// message ("the file is read-only"). A file the user has marked read-only
// is not replaced. Names are UTF-8 in the reason.
std::string WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

// The step that puts the bytes into the new file and onto the disk: returns
// 0, or the errno value of the failure. Tests put a failing step in its
// place to play a full disk; nullptr puts the real one back. Returns the
// step that was in place (nullptr for the real one).
using FileWriteStep = int (*)(std::FILE* file, std::string_view bytes);
FileWriteStep ReplaceFileWriteStep(FileWriteStep step);

}  // namespace barwright

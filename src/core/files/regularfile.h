// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a file only when it is a regular file. A name in the working
// folder may stand for a device, a pipe or a folder (or a link to one);
// opening a terminal or a pipe for reading can wait for ever, so such names
// are refused before any byte is read, and the open itself never waits.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <istream>
#include <string>

namespace barwright {

// Why `path` is no file to read, as a phrase for a message ("it is a
// device, not a file"); empty for a regular file or a link to one, and for a
// name that does not exist or cannot be looked at (the read then fails as
// for any missing file).
std::string notARegularFile(const std::filesystem::path& path);

// Whether `path` is a regular file or a link to one.
bool isRegularFile(const std::filesystem::path& path);

enum class ReadOutcome { Read, CannotOpen, NotRegular, ReadError };

// Reads the whole of a regular file of at most `wholeLimit` bytes into
// `bytes` (emptied first). A longer one is not read whole: `longer` gets it
// as a stream and reads as far as it wants, so a huge file costs what is
// read of it; `bytes` then stays empty. Anything but a regular file is
// refused without waiting: the file is opened without blocking and checked
// on the open handle, so a name changed meanwhile cannot make it wait
// either.
ReadOutcome readRegularFile(const std::filesystem::path& path, std::string& bytes, std::size_t wholeLimit,
                            const std::function<void(std::istream&)>& longer);

}  // namespace barwright

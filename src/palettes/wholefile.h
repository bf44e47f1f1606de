// Writing a file whole or not at all: the bytes go to a new file beside the
// old one, which replaces the old file only once every byte is written. A
// failure leaves the old file as it was.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace barwright {

// Replaces the file at `path` with `bytes`. Returns an empty text on
// success; otherwise why the file could not be written, as a phrase for a
// message ("the file is read-only"). A file the user has marked read-only
// is not replaced. Names are UTF-8 in the reason.
std::string WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace barwright

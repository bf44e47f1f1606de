// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace barwright::test {

// Not copyable, so exactly one object owns the folder and deletes it once.
class TempFolder {
public:
    TempFolder()
    {
        std::random_device random;
        // Draws two random numbers per name and loops until create_directory reports that it made
        // a new folder. A false result means the name already exists, so a new name is drawn.
        for (;;) {
            path_ = std::filesystem::temp_directory_path() /
                    ("barwright-test-" + std::to_string(random()) + std::to_string(random()));
            if (std::filesystem::create_directory(path_))
                break;
        }
    }
    // Every error goes into ec and is ignored, so the destructor never throws, even when cleanup
    // fails.
    ~TempFolder()
    {
        std::error_code ec;
        // A test may have made the folder or its files read-only; they go
        // all the same.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        // Owner read, write and search rights are added to each entry below, so remove_all can
        // enter every subfolder and delete every file.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ec))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Joins a name onto the folder's path, as folder / "name".
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    // trunc replaces any earlier content of the file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names in a folder, sorted.
inline std::vector<std::string> namesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    // Lists only direct entries, without recursing. The sort makes the result independent of
    // directory order.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace barwright::test

/*
 * Writes a file whole or not at all: the bytes go into a new hidden file with a unique name beside
 * the target, are written and synced there, and the file is closed. It then takes the old file's
 * permissions and is renamed over the target. openTemporary picks and creates the name, and
 * writeAndSync, or a step installed through ReplaceFileWriteStep, does the writing. WriteWholeFile
 * runs these steps in order and removes the new file on any failure, returning a reason phrase, or
 * an empty string on success. The installed step is one process-wide pointer that is read on every
 * write.
 */
#include "palettes/wholefile.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#endif

namespace barwright {
namespace {

// Turns an errno value into the generic category's message text, for use as the returned reason.
std::string errnoText(int code)
{
    return std::generic_category().message(code);
}

// True when owner, group or others may write; a file with none of the three bits, such as 0444,
// counts as read-only, while 0644 passes.
bool anyWriteBit(std::filesystem::perms p)
{
    using std::filesystem::perms;
    return (p & (perms::owner_write | perms::group_write | perms::others_write)) != perms::none;
}

// Opens a new file beside `path` that no other file holds the name of.
std::FILE* openTemporary(const std::filesystem::path& path, std::filesystem::path& temp, int& error)
{
    // Seeded once from random_device; the one static engine serves every call in the process.
    static std::mt19937 random{std::random_device{}()};
    const std::filesystem::path folder = path.parent_path();
    error = 0;
    // Up to 100 names are tried; only EEXIST moves on to a fresh name, and any other error ends
    // the search at once with that errno.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The name is a dot, the target's file name, ".tmp" and a number below 1000000. For
        // "a.txt" that gives, say, ".a.txt.tmp4071" in the same folder, so the final rename stays
        // within one file system.
        temp = folder / ("." + path.filename().string() + ".tmp" + std::to_string(random() % 1000000));
        errno = 0;
#ifdef _WIN32
        // Windows' C library (msvcrt) knows no "x" for fopen: _O_EXCL
        // fails the same way on a name that exists.
        const int fd = _wopen(temp.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
        if (fd >= 0) {
            if (std::FILE* f = _fdopen(fd, "wb"))
                return f;
            // When the descriptor cannot become a FILE, the created file is closed and removed so
            // that nothing is left beside the target.
            error = errno;
            _close(fd);
            _wremove(temp.c_str());
            return nullptr;
        }
#else
        // "x": fails rather than reuse a name that exists.
        if (std::FILE* f = std::fopen(temp.string().c_str(), "wbx"))
            return f;
#endif
        error = errno;
        if (error != EEXIST)
            return nullptr;
    }
    // After 100 collisions `error` holds EEXIST, which the caller reports through errnoText.
    return nullptr;
}

int writeAndSync(std::FILE* f, std::string_view bytes)
{
    errno = 0;
    // An empty write skips fwrite; a short count counts as a failure.
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = ok && std::fflush(f) == 0;
#if defined(__unix__) || defined(__APPLE__)
    ok = ok && ::fsync(::fileno(f)) == 0;
#endif
    // A failure that left errno at 0 reports EIO, so a failed write never returns 0.
    return ok ? 0 : (errno != 0 ? errno : EIO);
}

// Null means writeAndSync is used.
FileWriteStep writeStep = nullptr;

}  // namespace

FileWriteStep ReplaceFileWriteStep(FileWriteStep step)
{
    // Returns the step it replaces, so a caller can put it back afterwards.
    const FileWriteStep previous = writeStep;
    writeStep = step;
    return previous;
}

std::string WriteWholeFile(const std::filesystem::path& path, std::string_view bytes)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // A status error, such as a missing file, leaves `exists` false, and the file is then simply
    // created.
    const fs::file_status old = fs::status(path, ec);
    const bool exists = !ec && fs::exists(old);
    if (exists && fs::is_directory(old))
        return "a folder has that name";
    if (exists && !anyWriteBit(old.permissions()))
        return "the file is read-only";

    fs::path temp;
    int error = 0;
    std::FILE* f = openTemporary(path, temp, error);
    if (f == nullptr)
        return error != 0 ? errnoText(error) : "no free name for the new file";

    // The installed step, when there is one, replaces the whole write and sync; it returns 0 or an
    // errno value.
    error = (writeStep != nullptr ? writeStep : writeAndSync)(f, bytes);
    bool ok = error == 0;
    // The last buffered bytes may meet the full disk only here.
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        error = errno;
    }
    // A failure to set permissions is not reported; the rename below overwrites `ec`.
    if (ok && exists)
        fs::permissions(temp, old.permissions(), ec);  // the new file keeps the old one's permissions
    std::string reason;
    if (!ok)
        reason = error != 0 ? errnoText(error) : "the file could not be written";
    if (ok) {
        // Runs only when every byte was written and closed, so a failure up to here leaves the old
        // file untouched.
        fs::rename(temp, path, ec);
        if (ec) {
            ok = false;
            reason = ec.message();
        }
    }
    if (!ok)
        fs::remove(temp, ec);
    return reason;
}

}  // namespace barwright

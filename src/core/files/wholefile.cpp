// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/wholefile.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#define BARWRIGHT_POSIX_FILES 1
#else
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#endif

namespace barwright {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = ".barwright-";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kRandomDigits = 8;
// A new file whose program cannot be told to have ended (it may have run on
// another machine sharing the folder) is removed once it is this old, if
// nothing holds it.
constexpr auto kAbandonedAfter = std::chrono::hours(1);

std::string errnoText(int code)
{
    return std::generic_category().message(code);
}

bool anyWriteBit(fs::perms p)
{
    using fs::perms;
    return (p & (perms::owner_write | perms::group_write | perms::others_write)) != perms::none;
}

long currentProcess()
{
#ifdef BARWRIGHT_POSIX_FILES
    return static_cast<long>(::getpid());
#else
    return static_cast<long>(::_getpid());
#endif
}

// ".barwright-PID-XXXXXXXX.tmp": at most 36 bytes, whatever the file's name.
std::string temporaryName()
{
    static std::mt19937 random{std::random_device{}()};
    char digits[kRandomDigits + 1];
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(random()));
    return std::string(kPrefix) + std::to_string(currentProcess()) + "-" + digits + std::string(kSuffix);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f'); }

// The process number in a temporary's name; -1 for any other name.
long processIn(const std::string& name)
{
    if (name.size() <= kPrefix.size() + kSuffix.size() || name.rfind(kPrefix, 0) != 0 ||
        name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0)
        return -1;
    const std::string middle = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    const std::size_t dash = middle.find('-');
    if (dash == 0 || dash == std::string::npos || dash > 10 || middle.size() - dash - 1 != kRandomDigits)
        return -1;
    for (std::size_t k = 0; k < middle.size(); ++k) {
        if (k < dash ? !isDigit(middle[k]) : (k > dash && !isHexDigit(middle[k])))
            return -1;
    }
    return std::stol(middle.substr(0, dash));
}

fs::path folderOf(const fs::path& path)
{
    const fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

int writeAndSync(std::FILE* f, std::string_view bytes)
{
    errno = 0;
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = ok && std::fflush(f) == 0;
#ifdef BARWRIGHT_POSIX_FILES
    ok = ok && ::fsync(::fileno(f)) == 0;
#endif
    return ok ? 0 : (errno != 0 ? errno : EIO);
}

FileWriteStep writeStep = nullptr;

// Whether a temporary of process `owner` may go: its program has ended, or
// it is old; and (where files can be locked) no program holds it.
bool isStale(const fs::path& path, long owner)
{
#ifdef BARWRIGHT_POSIX_FILES
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    const bool ended = owner != currentProcess() && ::kill(static_cast<pid_t>(owner), 0) != 0 && errno == ESRCH;
    const auto age = std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(st.st_mtime);
    if (!ended && age < kAbandonedAfter)
        return false;
    // A program writing its new file holds it locked until the file has
    // taken its place.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
#else
    (void)owner;
    // A file another program still has open cannot be removed here.
    std::error_code error;
    const auto written = fs::last_write_time(path, error);
    return !error && fs::file_time_type::clock::now() - written >= kAbandonedAfter;
#endif
}

#ifdef BARWRIGHT_POSIX_FILES
// The folder's entry for the new name, on the disk.
void syncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);  // some file systems cannot sync a folder; the rename stands
    ::close(fd);
}
#endif

// A new file being written, locked against cleaners while it lives.
struct NewFile {
    fs::path name;  // empty while it has none
    std::FILE* file = nullptr;
    int fd = -1;

    NewFile() = default;
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile() { close(); }

    int close()
    {
        int result = 0;
        if (file)
            result = std::fclose(file);
#ifdef BARWRIGHT_POSIX_FILES
        else if (fd >= 0)
            result = ::close(fd);
#endif
        file = nullptr;
        fd = -1;
        return result;
    }
    void discard()
    {
        close();
        std::error_code ignored;
        if (!name.empty())
            fs::remove(name, ignored);
        name.clear();
    }
};

// Opens a new file without a name in `folder`, where the system can:
// false (and no error) where it cannot.
bool openUnnamed([[maybe_unused]] const fs::path& folder, [[maybe_unused]] NewFile& f)
{
#if defined(BARWRIGHT_POSIX_FILES) && defined(O_TMPFILE)
    f.fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (f.fd < 0)
        return false;
    ::flock(f.fd, LOCK_EX);
    return true;
#else
    return false;
#endif
}

// Opens a new file with a short name of its own in `folder`. Returns 0 or
// the errno value of the failure.
int openNamed(const fs::path& folder, NewFile& f)
{
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        f.name = folder / temporaryName();
        errno = 0;
#ifdef BARWRIGHT_POSIX_FILES
        f.fd = ::open(f.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (f.fd >= 0) {
            ::flock(f.fd, LOCK_EX);
            return 0;
        }
#else
        // Windows' C library knows no "x" for fopen: _O_EXCL fails the same
        // way on a name that exists.
        const int fd = _wopen(f.name.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
        if (fd >= 0) {
            if ((f.file = _fdopen(fd, "wb")))
                return 0;
            error = errno != 0 ? errno : EIO;
            _close(fd);
            _wremove(f.name.c_str());
            break;
        }
#endif
        error = errno != 0 ? errno : EIO;
    }
    f.name.clear();
    return error;
}

// Gives the unnamed file a name, so that it can take the old one's place.
// Returns 0 or the errno value of the failure.
int nameUnnamed([[maybe_unused]] const fs::path& folder, [[maybe_unused]] NewFile& f)
{
#ifdef BARWRIGHT_POSIX_FILES
    const std::string self = "/proc/self/fd/" + std::to_string(f.fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path name = folder / temporaryName();
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            f.name = name;
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
#else
    return ENOSYS;
#endif
}

struct Target {
    bool exists = false;
    fs::perms perms = fs::perms::none;
};

// Why `path` cannot be replaced; empty when it can.
std::string checkTarget(const fs::path& path, Target& target)
{
    std::error_code ec;
    const fs::file_status old = fs::status(path, ec);
    target.exists = !ec && fs::exists(old);
    target.perms = old.permissions();
    if (target.exists && fs::is_directory(old))
        return "a folder has that name";
    if (target.exists && !anyWriteBit(old.permissions()))
        return "the file is read-only";
    return {};
}

// The new file, written and on the disk, takes the old one's place.
std::string putInPlace(NewFile& f, const fs::path& path, const Target& target)
{
    std::error_code ec;
#ifdef BARWRIGHT_POSIX_FILES
    if (target.exists)  // the new file keeps the old one's permissions
        ::fchmod(f.fd >= 0 ? f.fd : ::fileno(f.file), static_cast<mode_t>(target.perms & fs::perms::mask));
    fs::rename(f.name, path, ec);
    if (ec) {
        f.discard();
        return ec.message();
    }
    f.name.clear();
    syncFolder(folderOf(path));
    f.close();  // the lock goes last: the name is no temporary's any more
#else
    // A file that is open cannot be renamed here.
    if (f.close() != 0) {
        const int error = errno;
        f.discard();
        return errnoText(error != 0 ? error : EIO);
    }
    if (target.exists)
        fs::permissions(f.name, target.perms, ec);
    fs::rename(f.name, path, ec);
    if (ec) {
        f.discard();
        return ec.message();
    }
    f.name.clear();
#endif
    return {};
}

// One attempt at writing `bytes`; `unnamed` starts without a name. Sets
// `unsupported` when the system has no unnamed files here.
std::string writeBytes(const fs::path& path, std::string_view bytes, const Target& target, bool unnamed,
                       bool& unsupported)
{
    const fs::path folder = folderOf(path);
    NewFile f;
    unsupported = false;
    if (unnamed) {
        if (!openUnnamed(folder, f)) {
            unsupported = true;
            return {};
        }
    } else if (const int error = openNamed(folder, f); error != 0) {
        return errnoText(error);
    }
#ifdef BARWRIGHT_POSIX_FILES
    f.file = ::fdopen(f.fd, "wb");
    if (!f.file) {
        const int error = errno;
        f.discard();
        return errnoText(error != 0 ? error : EIO);
    }
    f.fd = -1;
#endif
    const int error = (writeStep != nullptr ? writeStep : writeAndSync)(f.file, bytes);
    if (error != 0) {
        f.discard();
        return errnoText(error);
    }
    if (unnamed) {
#ifdef BARWRIGHT_POSIX_FILES
        f.fd = ::fileno(f.file);
#endif
        if (nameUnnamed(folder, f) != 0) {
            // No way to name it here (no /proc): written again under a name.
            unsupported = true;
            return {};
        }
#ifdef BARWRIGHT_POSIX_FILES
        f.fd = -1;
#endif
    }
    return putInPlace(f, path, target);
}

}  // namespace

FileWriteStep replaceFileWriteStep(FileWriteStep step)
{
    const FileWriteStep previous = writeStep;
    writeStep = step;
    return previous;
}

bool isWholeFileTemporary(const std::string& name)
{
    return processIn(name) >= 0;
}

int removeStaleTemporaries(const std::filesystem::path& folder)
{
    int removed = 0;
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path path = it->path();
        const long owner = processIn(path.filename().string());
        if (owner < 0 || !isStale(path, owner))
            continue;
        std::error_code gone;
        if (fs::remove(path, gone))
            ++removed;
    }
    return removed;
}

std::string writeWholeFile(const std::filesystem::path& path, std::string_view bytes)
{
    Target target;
    if (std::string problem = checkTarget(path, target); !problem.empty())
        return problem;
    removeStaleTemporaries(folderOf(path));
    bool unsupported = false;
    std::string reason = writeBytes(path, bytes, target, true, unsupported);
    if (unsupported)
        reason = writeBytes(path, bytes, target, false, unsupported);
    return reason;
}

std::string writeWholeFileBy(const std::filesystem::path& path,
                             const std::function<std::string(const std::filesystem::path& temporary)>& write)
{
    Target target;
    if (std::string problem = checkTarget(path, target); !problem.empty())
        return problem;
    const fs::path folder = folderOf(path);
    removeStaleTemporaries(folder);
    NewFile f;
    if (const int error = openNamed(folder, f); error != 0)
        return errnoText(error);
#ifndef BARWRIGHT_POSIX_FILES
    f.close();  // the writer opens it by name
#endif
    if (std::string problem = write(f.name); !problem.empty()) {
        f.discard();
        return problem;
    }
#ifdef BARWRIGHT_POSIX_FILES
    // The writer closed its own handle; the file's bytes go onto the disk
    // through ours.
    if (::fsync(f.fd) != 0) {
        const int error = errno;
        f.discard();
        return errnoText(error);
    }
#endif
    return putInPlace(f, path, target);
}

}  // namespace barwright

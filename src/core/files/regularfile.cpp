// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/regularfile.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <streambuf>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
// This marks systems with POSIX open, fstat and read. Other systems take the std::filesystem
// branch further down.
#define BARWRIGHT_POSIX_FILES 1
#endif

namespace barwright {

std::string notARegularFile(const std::filesystem::path& path)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // Because the status follows links, a link to a folder reports as a folder and a link to a
    // file as regular.
    const fs::file_status status = fs::status(path, ec);  // follows links
    if (ec || !fs::exists(status))
        return {};
    switch (status.type()) {
    case fs::file_type::regular:
        return {};
    case fs::file_type::directory:
        return "it is a folder, not a file";
    case fs::file_type::character:
    case fs::file_type::block:
        return "it is a device, not a file";
    case fs::file_type::fifo:
        return "it is a pipe, not a file";
    case fs::file_type::socket:
        return "it is a socket, not a file";
    default:
        return "it is not a regular file";
    }
}

bool isRegularFile(const std::filesystem::path& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

namespace {

#ifdef BARWRIGHT_POSIX_FILES
// An open file as a stream, read a chunk at a time.
class FdBuf : public std::streambuf {
public:
    explicit FdBuf(int fd) : fd_(fd) {}

    bool failed = false;  // a read failed; the stream ended there

protected:
    // Refills the get area with one read of up to 64 KiB. A read interrupted by a signal is tried
    // again. End of file or an error ends the stream, and an error also sets `failed`.
    int_type underflow() override
    {
        for (;;) {
            const ssize_t got = ::read(fd_, chunk_, sizeof chunk_);
            if (got > 0) {
                setg(chunk_, chunk_, chunk_ + got);
                return traits_type::to_int_type(chunk_[0]);
            }
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                failed = true;
            return traits_type::eof();
        }
    }

private:
    int fd_;
    char chunk_[65536];
};
#endif

}  // namespace

ReadOutcome readRegularFile(const std::filesystem::path& path, std::string& bytes, std::size_t wholeLimit,
                            const std::function<void(std::istream&)>& longer)
{
    bytes.clear();
#ifdef BARWRIGHT_POSIX_FILES
    // O_NONBLOCK: opening a pipe that no one writes returns at once.
    // O_NOCTTY: a terminal opened here never becomes ours.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return ReadOutcome::CannotOpen;
    struct stat st {};
    // The check runs on the descriptor already open, so it judges the file actually opened and not
    // whatever the name points to afterwards.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadOutcome::NotRegular;
    }
    // For example, with wholeLimit 1000 and a 5000-byte file, `longer` gets the stream and `bytes`
    // stays empty. A size of 0 takes the whole-read loop below.
    if (st.st_size > 0 && static_cast<std::uintmax_t>(st.st_size) > wholeLimit) {
        FdBuf buf(fd);
        std::istream in(&buf);
        longer(in);
        ::close(fd);
        // Only a failed read gives ReadError; `longer` stopping early still counts as Read.
        return buf.failed ? ReadOutcome::ReadError : ReadOutcome::Read;
    }
    // Reserving the reported size lets the append loop fill the buffer without growing it
    // repeatedly.
    if (st.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got > 0) {
            bytes.append(chunk, static_cast<std::size_t>(got));
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        ::close(fd);
        // The loop ends at the first read that returns 0 (the end) or fails with anything other
        // than EINTR.
        return got == 0 ? ReadOutcome::Read : ReadOutcome::ReadError;
    }
#else
    // Here the type is checked by name before opening, because this open has no non-blocking mode.
    if (!notARegularFile(path).empty())
        return ReadOutcome::NotRegular;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        return ReadOutcome::CannotOpen;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // If the size cannot be read, `ec` is set and the file is read whole.
    if (!ec && size > wholeLimit) {
        longer(in);
        // Only bad() counts as failure: reaching the end sets eof and fail, and those are not
        // errors here.
        return in.bad() ? ReadOutcome::ReadError : ReadOutcome::Read;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.bad() ? ReadOutcome::ReadError : ReadOutcome::Read;
#endif
}

}  // namespace barwright

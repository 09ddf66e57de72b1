/*
 * Replaces a file through a strict sequence: write, fsync, close, rename, then fsync the folder.
 * Renaming before the data is flushed could leave an incomplete file under the final name after a
 * crash. Once the temporary file is open, each failure up to the rename unlinks it.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

std::string SystemError(const std::string& what) { return what + ": " + std::strerror(errno); }

// Writes all of `text` to an open descriptor, through short writes and interruptions.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        // A signal before any byte was written is no error, so the same write is repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        // A short write drops only what was accepted: 4096 of 10000 bytes leaves 5904 for the next
        // round.
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

std::string WriteFileAtomically(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::path temp = file;
    // The process id keeps two processes from writing to the same temporary file.
    temp += ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return SystemError("cannot create " + temp.string());
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    // The message is built before close, which may overwrite errno.
    const std::string writeError = written ? std::string() : SystemError("cannot write " + temp.string());
    if (::close(fd) != 0 && written) {
        ::unlink(temp.c_str());
        return SystemError("cannot write " + temp.string());
    }
    if (!written) {
        ::unlink(temp.c_str());
        return writeError;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        const std::string error = SystemError("cannot rename " + temp.string() + " to " + file.string());
        ::unlink(temp.c_str());
        return error;
    }
    // The rename itself is made durable with the folder's entry.
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    // The new file is already in place here, so failing to open the folder doesn't turn success
    // into an error.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

}  // namespace engine

/*
 * Takes the hold by opening the lock file and calling flock on it, then hands the descriptor to an
 * object whose destructor closes it. The file itself stays on disk; only the lock on it counts.
 */
#include "engine/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

DataFolderLock::Result DataFolderLock::Acquire(const std::filesystem::path& folder,
                                               std::unique_ptr<DataFolderLock>& out, std::string& error) {
    const std::filesystem::path file = folder / kFileName;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return Result::Failed;
    }
    // LOCK_NB makes a busy lock fail at once instead of waiting.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Saved first, because close may change errno. InUse leaves the error text untouched.
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return Result::InUse;
        error = "cannot lock " + file.string() + ": " + std::strerror(err);
        return Result::Failed;
    }
    out.reset(new DataFolderLock(fd));
    return Result::Held;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine

/*
 * Opens or creates the lock file, refusing a symlink, and takes a non-blocking exclusive flock;
 * the descriptor is kept only when the lock is held.
 */
#include "platform/CopyLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <utility>

namespace plat {

CopyLock::CopyLock(const std::filesystem::path& file) {
    FileDescriptor fd(::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    if (!fd.Valid()) return;
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0) {
        fd_ = std::move(fd);
        state_ = State::Held;
        return;
    }
    if (errno == EWOULDBLOCK) state_ = State::OtherCopy;
}

}  // namespace plat

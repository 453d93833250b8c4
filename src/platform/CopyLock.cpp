#include "platform/CopyLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace plat {

CopyLock::CopyLock(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        fd_ = fd;
        state_ = State::Held;
        return;
    }
    if (errno == EWOULDBLOCK) state_ = State::OtherCopy;
    ::close(fd);
}

CopyLock::~CopyLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace plat

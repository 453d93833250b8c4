#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace plat {

std::unique_ptr<FolderLock> FolderLock::Take(const std::filesystem::path& folder, int timeoutMs, int* error) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = errno;
        return nullptr;
    }
    // Holders keep it for one read and one write; waiting in small steps never hangs the window
    // on a copy that stopped while holding it.
    constexpr int kStepMs = 10;
    for (int waited = 0;; waited += kStepMs) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return std::unique_ptr<FolderLock>(new FolderLock(fd));
        const int failure = errno;
        if (failure == EINTR) continue;
        if (failure == ENOLCK || failure == EOPNOTSUPP || failure == EINVAL) {
            ::close(fd);
            return std::unique_ptr<FolderLock>(new FolderLock(-1));
        }
        if (failure != EWOULDBLOCK || waited >= timeoutMs) {
            ::close(fd);
            if (error) *error = failure;
            return nullptr;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kStepMs));
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace plat

#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

namespace plat {

std::unique_ptr<FolderLock> FolderLock::Take(const std::filesystem::path& folder, int timeoutMs, int* error) {
    FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.Valid()) {
        if (error) *error = errno;
        return nullptr;
    }
    // Holders keep it for one read and one write; waiting in small steps never hangs the window
    // on a copy that stopped while holding it.
    constexpr int kStepMs = 10;
    for (int waited = 0;; waited += kStepMs) {
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0) return std::unique_ptr<FolderLock>(new FolderLock(std::move(fd)));
        const int failure = errno;
        if (failure == EINTR) continue;
        if (failure == ENOLCK || failure == EOPNOTSUPP || failure == EINVAL)
            return std::unique_ptr<FolderLock>(new FolderLock(FileDescriptor()));
        if (failure != EWOULDBLOCK || waited >= timeoutMs) {
            if (error) *error = failure;
            return nullptr;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kStepMs));
    }
}

}  // namespace plat

// A lock that copies of the program share on one folder, held around reading, changing and
// writing a file of that folder, so that no copy writes the file from a stale reading and drops
// what another copy wrote. Two logins on one program folder are the usual case.
#pragma once

#include <filesystem>
#include <memory>
#include <utility>

#include "platform/FileDescriptor.h"

namespace plat {

class FolderLock {
public:
    // Waits at most timeoutMs for another holder. Null, with the errno in *error, when the folder
    // cannot be opened or the wait ran out (EWOULDBLOCK). A file system without locks gives a
    // lock that holds nothing: writing there is no worse than without.
    static std::unique_ptr<FolderLock> Take(const std::filesystem::path& folder, int timeoutMs, int* error);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(FileDescriptor fd) : fd_(std::move(fd)) {}
    FileDescriptor fd_;
};

}  // namespace plat

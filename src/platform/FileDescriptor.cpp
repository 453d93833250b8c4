/*
 * Hands the descriptor over on a move and closes it once, because each path leaves -1 in the field
 * it released.
 */
#include "platform/FileDescriptor.h"

#include <unistd.h>

namespace plat {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

bool FileDescriptor::Close() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
}

}  // namespace plat

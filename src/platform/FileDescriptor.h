// An open file descriptor that closes itself: every early return of a file's reader or writer
// lets go of the descriptor without a close of its own.
#pragma once

namespace plat {

class FileDescriptor {
public:
    FileDescriptor() = default;
    // Takes over fd; a negative one (a failed open) holds nothing.
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool Valid() const { return fd_ >= 0; }
    int Get() const { return fd_; }
    // Closes now; false when the close reports an error (a late write failure on some systems).
    bool Close();

private:
    int fd_ = -1;
};

}  // namespace plat

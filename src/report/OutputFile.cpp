#include "report/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace report {

namespace {

bool WriteAll(int fd, std::string_view content) {
    const char* data = content.data();
    size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

std::string Failure(const std::filesystem::path& path, int error) {
    return "Nie można zapisać pliku \"" + path.string() + "\": " + std::strerror(error) + ".";
}

}  // namespace

bool IsSameFile(const std::filesystem::path& path, const std::filesystem::path& protectedFile) {
    std::error_code ec;
    if (std::filesystem::equivalent(path, protectedFile, ec)) return true;
    const auto a = std::filesystem::weakly_canonical(path, ec);
    if (ec) return false;
    const auto b = std::filesystem::weakly_canonical(protectedFile, ec);
    return !ec && a == b;
}

namespace {

// A device, a pipe or a socket takes the text as it comes. A pipe nobody reads is refused at once
// instead of waiting for a reader.
bool WriteThrough(const std::filesystem::path& path, std::string_view content, std::string* error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = Failure(path, errno);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    const bool written = WriteAll(fd, content);
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        if (error) *error = Failure(path, !written ? writeError : errno);
        return false;
    }
    return true;
}

bool ReplaceRegularFile(const std::filesystem::path& path, std::string_view content, std::string* error) {
    std::filesystem::path temp = path;
    temp += ".tmp" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (error) *error = Failure(path, errno);
        return false;
    }
    // A full disk may only tell at the flush.
    const bool written = WriteAll(fd, content) && ::fdatasync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
        const int reason = !written ? writeError : errno;
        ::unlink(temp.c_str());
        if (error) *error = Failure(path, reason);
        return false;
    }
    return true;
}

}  // namespace

bool WriteWholeFile(const std::filesystem::path& path, std::string_view content, std::string* error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return ReplaceRegularFile(path, content, error);
    if (S_ISDIR(st.st_mode)) {
        if (error) *error = "\"" + path.string() + "\" jest folderem, a nie plikiem.";
        return false;
    }
    if (!S_ISREG(st.st_mode)) return WriteThrough(path, content, error);
    // Through a link, the file it names is replaced and the link stays.
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::is_symlink(path, ec) ? std::filesystem::canonical(path, ec) : path;
    return ReplaceRegularFile(ec ? path : target, content, error);
}

}  // namespace report

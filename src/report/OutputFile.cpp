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
using Producer = std::function<bool(const TextSink&)>;

// Runs the producer into the descriptor: true when every piece was written; false with the
// error number of a failed write (0 when the producer gave up).
bool WriteProduced(int fd, const Producer& produce, int& failure) {
    failure = 0;
    const bool produced = produce([fd, &failure](std::string_view piece) {
        if (WriteAll(fd, piece)) return true;
        failure = errno;
        return false;
    });
    return produced && failure == 0;
}

void Tell(std::string* error, const std::filesystem::path& path, int failure) {
    if (error) *error = failure ? Failure(path, failure) : std::string();
}

bool WriteThrough(const std::filesystem::path& path, const Producer& produce, std::string* error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = Failure(path, errno);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    int failure = 0;
    const bool written = WriteProduced(fd, produce, failure);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        Tell(error, path, !written ? failure : errno);
        return false;
    }
    return true;
}

bool ReplaceRegularFile(const std::filesystem::path& path, const Producer& produce, std::string* error) {
    std::filesystem::path temp = path;
    temp += ".tmp" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (error) *error = Failure(path, errno);
        return false;
    }
    int failure = 0;
    bool written = WriteProduced(fd, produce, failure);
    // A full disk may only tell at the flush.
    if (written && ::fdatasync(fd) != 0) {
        written = false;
        failure = errno;
    }
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
        const int reason = !written ? failure : errno;
        ::unlink(temp.c_str());
        Tell(error, path, reason);
        return false;
    }
    return true;
}

}  // namespace

bool WriteWholeFile(const std::filesystem::path& path, std::string_view content, std::string* error) {
    return WriteFileFrom(path, [content](const TextSink& sink) { return sink(content); }, error);
}

bool WriteFileFrom(const std::filesystem::path& path, const Producer& content, std::string* error) {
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

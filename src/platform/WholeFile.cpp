#include "platform/WholeFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

#include "platform/FileDescriptor.h"
#include "platform/SystemError.h"

namespace plat {

namespace {

constexpr const char* kTempSuffix = ".tmp";

// Writes one piece; done counts the bytes of the whole file so far, which the injected faults
// look at.
bool WriteAll(int fd, std::string_view bytes, size_t& done, int& error) {
    const WriteFaults& faults = InjectedWriteFaults();
    size_t at = 0;
    while (at < bytes.size()) {
        size_t chunk = bytes.size() - at;
        if (faults.FailAfterBytes >= 0) {
            const auto allowed = static_cast<size_t>(faults.FailAfterBytes);
            if (done >= allowed) {
                error = EIO;
                return false;
            }
            chunk = std::min(chunk, allowed - done);
        }
        const ssize_t n = ::write(fd, bytes.data() + at, chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            return false;
        }
        at += static_cast<size_t>(n);
        done += static_cast<size_t>(n);
    }
    return true;
}

// Runs the producer into the descriptor: true when every piece was written; false with the errno
// of a failed write, or 0 when the producer gave up.
bool WriteProduced(int fd, const ByteProducer& produce, int& failure) {
    failure = 0;
    size_t done = 0;
    const bool produced = produce([fd, &done, &failure](std::string_view piece) { return WriteAll(fd, piece, done, failure); });
    return produced && failure == 0;
}

bool Flush(int fd, int& error) {
    if (InjectedWriteFaults().DiskFull) {
        error = ENOSPC;
        return false;
    }
    if (::fdatasync(fd) == 0) return true;
    error = errno;
    return false;
}

// The rename itself must reach the disk too, or a power cut could bring the old file back.
void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Valid()) (void)::fsync(dir.Get());
}

bool Fail(int* error, int code) {
    if (error) *error = code;
    return false;
}

// The pid of a temporary file's name, or 0 when the name is not one of ours.
pid_t TempOwner(const std::string& name) {
    const size_t suffixLength = std::char_traits<char>::length(kTempSuffix);
    if (name.size() < suffixLength + 4 || name[0] != '.') return 0;
    const size_t suffix = name.size() - suffixLength;
    if (name.compare(suffix, std::string::npos, kTempSuffix) != 0) return 0;
    const size_t dot = name.rfind('.', suffix - 1);
    if (dot == std::string::npos || dot + 1 >= suffix || suffix - dot > 11) return 0;
    long pid = 0;
    for (size_t i = dot + 1; i < suffix; ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        pid = pid * 10 + (name[i] - '0');
    }
    return static_cast<pid_t>(pid);
}

// The new content goes into a temporary file beside the target, is flushed and then renamed over
// it, so a failure at any point leaves the target as it was.
bool ReplaceThroughTemporary(const std::filesystem::path& path, const ByteProducer& produce, mode_t mode, int* error) {
    const std::filesystem::path temp = TemporaryPathFor(path);
    // A file of that name can only be our own leftover; a link there is never followed.
    ::unlink(temp.c_str());
    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!fd.Valid()) return Fail(error, errno);
    int failure = 0;
    // A full disk may only tell at the flush.
    bool written = WriteProduced(fd.Get(), produce, failure) && Flush(fd.Get(), failure);
    if (written && InjectedWriteFaults().StopBeforeRename) return Fail(error, EINTR);
    if (written && !fd.Close()) {
        written = false;
        failure = errno;
    }
    if (written && ::rename(temp.c_str(), path.c_str()) != 0) {
        written = false;
        failure = errno;
    }
    if (!written) {
        ::unlink(temp.c_str());
        return Fail(error, failure);
    }
    SyncFolder(path.parent_path());
    return true;
}

// The descriptor a path of the process's own descriptors names: /dev/stdin, /dev/stdout,
// /dev/stderr, /dev/fd/N, /proc/self/fd/N or /proc/<our pid>/fd/N, directly or through links.
std::optional<int> OpenDescriptorNamed(const std::filesystem::path& path) {
    const std::string self = "/proc/" + std::to_string(::getpid()) + "/fd/";
    std::filesystem::path at = path;
    for (int hop = 0; hop < 8; ++hop) {
        const std::string text = at.lexically_normal().string();
        if (text == "/dev/stdin") return 0;
        if (text == "/dev/stdout") return 1;
        if (text == "/dev/stderr") return 2;
        for (const std::string& prefix : {std::string("/dev/fd/"), std::string("/proc/self/fd/"), self}) {
            if (!text.starts_with(prefix)) continue;
            const std::string number = text.substr(prefix.size());
            int fd = -1;
            const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), fd);
            if (ec == std::errc() && end == number.data() + number.size() && fd >= 0) return fd;
        }
        // A link the user made to one of them counts too; the links of /proc/*/fd are not
        // followed themselves, as they name the file behind the descriptor.
        std::error_code ec;
        if (!std::filesystem::is_symlink(at, ec)) return std::nullopt;
        const std::filesystem::path next = std::filesystem::read_symlink(at, ec);
        if (ec) return std::nullopt;
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    return std::nullopt;
}

// Written where the descriptor stands, as the shell opened it: appended after ">>", and never
// renamed over anything.
bool WriteToDescriptor(int fd, const ByteProducer& produce, int* error) {
    if (::fcntl(fd, F_GETFD) < 0) return Fail(error, EBADF);
    int failure = 0;
    if (!WriteProduced(fd, produce, failure)) return Fail(error, failure);
    return true;
}

// A device, a pipe or a socket takes the bytes as they come. Opened without waiting, so that a
// pipe nobody reads is refused at once instead of waiting for a reader.
bool WriteThrough(const std::filesystem::path& path, const ByteProducer& produce, int* error) {
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.Valid()) return Fail(error, errno);
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    if (flags >= 0) (void)::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK);
    int failure = 0;
    const bool written = WriteProduced(fd.Get(), produce, failure);
    const bool closed = fd.Close();
    if (!written) return Fail(error, failure);
    if (!closed) return Fail(error, errno);
    return true;
}

}  // namespace

WriteFaults& InjectedWriteFaults() {
    static WriteFaults faults;
    return faults;
}

// ".<name>.<pid>.tmp" beside the target: hidden, one per writing process, so two copies of the
// program never write into one temporary file.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    return path.parent_path() / ("." + path.filename().string() + "." + std::to_string(::getpid()) + kTempSuffix);
}

ReadResult ReadWholeFile(const std::filesystem::path& path, size_t maxBytes, std::string& out) {
    out.clear();
    struct stat st {};
    // Looked at before opening: opening a device can already do something.
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
    if (!S_ISREG(st.st_mode)) return ReadResult::NotAFile;
    // Non-blocking, and checked again once open: it may have been swapped for a pipe meanwhile.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.Valid()) return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    if (::fstat(fd.Get(), &st) != 0) return ReadResult::Failed;
    if (!S_ISREG(st.st_mode)) return ReadResult::NotAFile;
    if (static_cast<uint64_t>(st.st_size) > maxBytes) return ReadResult::TooLarge;
    out.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (true) {
        if (done == out.size()) {
            // The file may have grown since fstat; a little more is read, never past the limit.
            if (out.size() >= maxBytes) {
                char probe;
                const ssize_t more = ::read(fd.Get(), &probe, 1);
                if (more > 0) {
                    out.clear();
                    return ReadResult::TooLarge;
                }
                if (more < 0 && errno == EINTR) continue;
                break;
            }
            out.resize(std::min(maxBytes, out.size() + 4096));
        }
        const ssize_t n = ::read(fd.Get(), out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out.clear();
            return ReadResult::Failed;
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    out.resize(done);
    return ReadResult::Ok;
}

bool ReplaceFileWhole(const std::filesystem::path& path, std::string_view bytes, int* error) {
    return WriteFileWhole(path, ExistingTarget::Replace, [bytes](const ByteSink& sink) { return sink(bytes); }, error);
}

bool WriteFileWhole(const std::filesystem::path& path, ExistingTarget existing, const ByteProducer& produce, int* error) {
    struct stat st {};
    if (existing == ExistingTarget::Replace) {
        if (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return Fail(error, EISDIR);
        return ReplaceThroughTemporary(path, produce, 0644, error);
    }
    // "/dev/stdout" and its kin name a descriptor this process already has open: through a
    // rename they would replace whatever file (or link) stands behind it, and lose what ">>"
    // appended before.
    if (const std::optional<int> fd = OpenDescriptorNamed(path)) return WriteToDescriptor(*fd, produce, error);
    // Nothing there yet (or nothing that can be looked at): a new file, or the open's own error.
    if (::stat(path.c_str(), &st) != 0) return ReplaceThroughTemporary(path, produce, 0666, error);
    if (S_ISDIR(st.st_mode)) return Fail(error, EISDIR);
    if (!S_ISREG(st.st_mode)) return WriteThrough(path, produce, error);
    // Through a link, the file it names is replaced and the link stays.
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::is_symlink(path, ec) ? std::filesystem::canonical(path, ec) : path;
    return ReplaceThroughTemporary(ec ? path : target, produce, 0666, error);
}

bool WriteOutputFile(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    return WriteOutputFileFrom(path, [bytes](const ByteSink& sink) { return sink(bytes); }, error);
}

bool WriteOutputFileFrom(const std::filesystem::path& path, const ByteProducer& produce, std::string* error) {
    int failure = 0;
    if (WriteFileWhole(path, ExistingTarget::Keep, produce, &failure)) return true;
    if (error) *error = OutputFailureText(path, failure);
    return false;
}

std::string OutputFailureText(const std::filesystem::path& path, int error) {
    if (error == 0) return {};
    if (error == EISDIR) return "\"" + path.string() + "\" jest folderem, a nie plikiem.";
    return "Nie można zapisać pliku \"" + path.string() + "\": " + SystemErrorText(error) + ".";
}

bool IsSameFile(const std::filesystem::path& path, const std::filesystem::path& protectedFile) {
    std::error_code ec;
    if (std::filesystem::equivalent(path, protectedFile, ec)) return true;
    const auto a = std::filesystem::weakly_canonical(path, ec);
    if (ec) return false;
    const auto b = std::filesystem::weakly_canonical(protectedFile, ec);
    return !ec && a == b;
}

void RemoveLeftoverTemporaries(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec) return;
        const pid_t owner = TempOwner(it->path().filename().string());
        if (owner <= 0) continue;
        // Our own process writes nothing between its writes; another live copy may be writing now.
        const bool ownerGone = owner == ::getpid() || (::kill(owner, 0) != 0 && errno == ESRCH);
        if (ownerGone && it->is_regular_file(ec) && !it->is_symlink(ec)) std::filesystem::remove(it->path(), ec);
    }
}

}  // namespace plat

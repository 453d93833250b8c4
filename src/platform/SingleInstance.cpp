/*
 * Takes a per-user exclusive lock so that only one copy of the program holds it, and gives that
 * copy a socket where later copies can ask it to come forward. The constructor prepares a private
 * folder and takes a non-blocking flock on a lock file there. Only the copy that wins the lock
 * binds the socket; a copy that loses sets anotherCopy_ and can call AskFirstToRaise. Poll accepts
 * callers of the same user and gathers each caller's bytes across calls until they match the
 * request, mismatch, end, or pass a two-second deadline. AttachTo runs Poll from the application
 * loop and starts a watcher thread that wakes the loop and then waits until Poll has run.
 */
#include "platform/SingleInstance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/Application.h"

namespace plat {

namespace {

// The one request a second copy may send.
constexpr char kRaiseRequest[] = "MOWIAKI RAISE\n";
// sizeof counts the terminating NUL, so the length is the visible characters plus the newline, and
// only these bytes go on the wire.
constexpr size_t kRequestLength = sizeof(kRaiseRequest) - 1;
// How long an accepted peer has, in steady-clock milliseconds, to finish its request before Poll
// drops it.
constexpr int kRequestTimeoutMs = 2000;

// Keeps the mutex name from reaching outside the folder or carrying odd characters.
std::string FileStem(const std::string& mutexName) {
    // Each byte outside A-Z, a-z, 0-9, '-' and '_' becomes '_', so "a/b.c" gives "a_b_c". An empty
    // name gives "instance", so a path is never a bare ".lock".
    std::string stem;
    for (const char c : mutexName) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        stem += plain ? c : '_';
    }
    return stem.empty() ? "instance" : stem;
}

// True only when the kernel reports the peer's uid as this process's real uid; a failing
// getsockopt counts as a stranger. Both ends check: the second copy checks the listener, and the
// first copy checks each caller.
bool SameUserPeer(int fd) {
    ucred cred{};
    socklen_t length = sizeof(cred);
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &length) == 0 && cred.uid == getuid();
}

// Fails when the path plus its NUL does not fit in sun_path. Copying size()+1 brings the
// terminator along, and the memset zeroes the rest.
bool FillAddress(const std::filesystem::path& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    const std::string s = path.string();
    if (s.size() >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, s.c_str(), s.size() + 1);
    return true;
}

// Monotonic time, so deadlines do not move when the wall clock is changed.
int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// Only an absolute XDG_RUNTIME_DIR is used. A relative or unset value falls back to a folder in
// /tmp named with the uid.
std::filesystem::path SingleInstance::DefaultRuntimeDir() {
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    if (xdg && xdg[0] == '/') return std::filesystem::path(xdg) / "mowiaki";
    return std::filesystem::path("/tmp") / ("mowiaki-" + std::to_string(getuid()));
}

// On any failure lockFd_ stays -1, so Acquired is false. The paths are set before the lock is
// tried, so a losing copy still knows the socket for AskFirstToRaise.
SingleInstance::SingleInstance(const std::string& mutexName, std::filesystem::path runtimeDir) {
    if (runtimeDir.empty()) runtimeDir = DefaultRuntimeDir();
    if (!PrepareFolder(runtimeDir)) return;
    const std::string stem = FileStem(mutexName);
    lockPath_ = runtimeDir / (stem + ".lock");
    socketPath_ = runtimeDir / (stem + ".sock");
    // O_NOFOLLOW refuses a symlink in place of the lock file; mode 0600 applies only when the file
    // is created.
    const int fd = open(lockPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error_ = "cannot open the lock file " + lockPath_.string() + ": " + std::strerror(errno);
        return;
    }
    // flock is atomic and per open file: of two copies starting together exactly one wins, and
    // the lock goes with the process however it ends.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // EWOULDBLOCK alone means another copy holds the lock. Either way the descriptor closes,
        // so a loser keeps no lock.
        if (errno == EWOULDBLOCK) anotherCopy_ = true;
        else error_ = std::string("cannot lock: ") + std::strerror(errno);
        close(fd);
        return;
    }
    // Keeping fd open keeps the lock. If Listen fails, the lock is still held but listenFd_ stays
    // -1, so Poll does nothing.
    lockFd_ = fd;
    Listen();
}

// The watcher reads listenFd_ and stopPipe_, so it is joined before any descriptor closes. The
// poller is removed only while its application is still the current one.
SingleInstance::~SingleInstance() {
    StopWatcher();
    if (app_ && Application::Current() == app_) app_->RemovePoller(pollerId_);
    for (const Peer& p : pending_) close(p.fd);
    if (listenFd_ >= 0) {
        close(listenFd_);
        // Only the copy that owns the listener unlinks it, so a second copy's destructor leaves
        // the first copy's socket in place.
        unlink(socketPath_.c_str());
    }
    // Closing the descriptor releases the flock.
    if (lockFd_ >= 0) close(lockFd_);
}

bool SingleInstance::PrepareFolder(const std::filesystem::path& dir) {
    // EEXIST is accepted: an existing folder is checked next like a new one.
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        error_ = "nie można utworzyć folderu „" + dir.string() + "” (" + std::strerror(errno) + ")";
        return false;
    }
    struct stat st{};
    // lstat does not follow links, so a symlink to a folder fails S_ISDIR.
    if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        error_ = dir.string() + " is not a folder (or is a symbolic link)";
        return false;
    }
    if (st.st_uid != getuid()) {
        error_ = dir.string() + " belongs to another user";
        return false;
    }
    // Any group or other permission bit is stripped back to 0700; the folder is refused only when
    // chmod fails.
    if ((st.st_mode & 077) != 0 && chmod(dir.c_str(), 0700) != 0) {
        error_ = dir.string() + " is open to other users";
        return false;
    }
    return true;
}

void SingleInstance::Listen() {
    sockaddr_un address;
    if (!FillAddress(socketPath_, address)) {
        error_ = "socket path too long";
        return;
    }
    // We hold the lock, so a socket left here belongs to a copy that has ended.
    struct stat st{};
    // A leftover socket is removed so bind can reuse the name. Any other kind of file there is
    // left in place, and no listener is created.
    if (lstat(socketPath_.c_str(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode)) {
            error_ = socketPath_.string() + " is not a socket";
            return;
        }
        unlink(socketPath_.c_str());
    }
    // Non-blocking, so accept4 in Poll returns at once when no one is waiting.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    // Up to 4 connections wait for the next Poll. A failed bind or listen leaves listenFd_ at -1
    // with error_ unset.
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 || listen(fd, 4) != 0) {
        close(fd);
        return;
    }
    listenFd_ = fd;
}

bool SingleInstance::AskFirstToRaise() const {
    // Empty when the constructor stopped before choosing paths, as on a bad folder.
    if (socketPath_.empty()) return false;
    sockaddr_un address;
    if (!FillAddress(socketPath_, address)) return false;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool sent = false;
    // The listener must belong to the same user before anything is sent. MSG_NOSIGNAL turns a
    // closed peer into a send error instead of SIGPIPE. A true result means the whole line was
    // written, not that it was acted on.
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 && SameUserPeer(fd))
        sent = send(fd, kRaiseRequest, kRequestLength, MSG_NOSIGNAL) == static_cast<ssize_t>(kRequestLength);
    close(fd);
    return sent;
}

int SingleInstance::Poll() {
    if (listenFd_ < 0) return 0;
    while (true) {
        // Drains all waiting connections, ending when accept4 fails, which includes having none
        // left.
        const int peer = accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (peer < 0) break;
        if (!SameUserPeer(peer)) {
            close(peer);
            continue;
        }
        pending_.push_back(Peer{peer, {}, NowMs() + kRequestTimeoutMs});
    }
    int accepted = 0;
    for (auto it = pending_.begin(); it != pending_.end();) {
        Peer& p = *it;
        char buffer[kRequestLength];
        // Reads only the bytes still missing, so nothing beyond one request is consumed. A request
        // split into "MOW" and the rest finishes over two calls.
        const size_t want = kRequestLength - p.received.size();
        const ssize_t n = recv(p.fd, buffer, want, 0);
        bool finished = false;
        if (n > 0) {
            p.received.append(buffer, static_cast<size_t>(n));
            if (p.received.size() == kRequestLength) {
                finished = true;
                if (p.received == kRaiseRequest) ++accepted;
            } else if (p.received != std::string(kRaiseRequest, p.received.size())) {
                finished = true;  // not our request: drop it without reading more
            }
        } else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK) || NowMs() > p.deadlineMs) {
            finished = true;
        }
        if (finished) {
            close(p.fd);
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    {
        // polls_ counts finished Polls under the mutex the watcher waits on. peersPending_ makes
        // the watcher wake again in 100 ms for peers that are half read.
        std::lock_guard lock(watchMutex_);
        ++polls_;
        peersPending_ = !pending_.empty();
    }
    polled_.notify_all();
    // Handlers run after the bookkeeping and outside the lock. Each call runs a copy of
    // OnRaiseRequest, so a handler that reassigns it does not destroy the function it is running
    // in.
    for (int i = 0; i < accepted; ++i) {
        if (OnRaiseRequest) {
            const auto handler = OnRaiseRequest;
            handler();
        }
    }
    return accepted;
}

// Calling again moves the registration: the old watcher is stopped and the old poller removed
// before the new poller is added.
void SingleInstance::AttachTo(Application& app) {
    StopWatcher();
    if (app_ && Application::Current() == app_) app_->RemovePoller(pollerId_);
    app_ = &app;
    pollerId_ = app.AddPoller([this] {
        // Started from the loop's thread on the first poll, not at construction.
        if (!watcher_.joinable()) StartWatcher();
        Poll();
    });
    // A handler set before attaching is kept.
    if (!OnRaiseRequest) OnRaiseRequest = [&app] { app.RaiseWindow(); };
}

void SingleInstance::StartWatcher() {
    // With no listener there is no watcher. The pipe is the stop channel that Watch polls beside
    // the socket.
    if (listenFd_ < 0 || pipe2(stopPipe_, O_CLOEXEC) != 0) return;
    stopping_ = false;
    watcher_ = std::thread([this] { Watch(); });
}

// Notifying frees a watcher that is waiting for a poll, and the pipe write frees one blocked in
// poll(), so join cannot hang.
void SingleInstance::StopWatcher() {
    if (!watcher_.joinable()) return;
    {
        std::lock_guard lock(watchMutex_);
        stopping_ = true;
    }
    polled_.notify_all();
    const char stop = 1;
    [[maybe_unused]] const ssize_t ignored = write(stopPipe_[1], &stop, 1);
    watcher_.join();
    close(stopPipe_[0]);
    close(stopPipe_[1]);
    // Reset so that a later StartWatcher makes a fresh pipe.
    stopPipe_[0] = stopPipe_[1] = -1;
}

void SingleInstance::Watch() {
    // Read once: AttachTo stops this thread before changing app_.
    Application* const app = app_;
    while (true) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        // A peer that has not sent all of its request yet is read again shortly, on the loop.
        const int ready = poll(fds, 2, peersPending_ ? 100 : -1);
        // EINTR loops again; any other failure ends the thread, and Poll then runs only when the
        // loop polls on its own.
        if (ready < 0 && errno != EINTR) return;
        if (fds[1].revents != 0) return;
        // A timeout wakes the loop only while peers are pending; readiness of anything but the
        // listener is ignored.
        if (ready == 0 && !peersPending_) continue;
        if (ready > 0 && fds[0].revents == 0) continue;
        std::unique_lock lock(watchMutex_);
        // The snapshot is taken under the lock before Wake, so a Poll that finishes before the
        // wait starts still changes polls_ and is not missed.
        const uint64_t seen = polls_;
        app->Wake();
        // The socket stays readable until the loop accepts: wait for its poll before looking again.
        polled_.wait(lock, [&] { return polls_ != seen || stopping_; });
        if (stopping_) return;
    }
}

}  // namespace plat

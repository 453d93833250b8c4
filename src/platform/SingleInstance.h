// Keeps a second copy of the program from starting: an atomic per-user lock named after the
// mutex name, and a socket beside it through which a second copy asks the first to come to the
// front. The lock is held for the object's life (or until the process ends). While attached to an
// application, a small thread watches the socket and wakes the message loop, which then polls.
#pragma once

#include <filesystem>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace plat {

class Application;

class SingleInstance {
public:
    // runtimeDir empty: $XDG_RUNTIME_DIR/mowiaki, else /tmp/mowiaki-<uid>; created 0700 and
    // refused when it is a symlink or not owned by this user.
    explicit SingleInstance(const std::string& mutexName, std::filesystem::path runtimeDir = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this process holds the lock: it is the first copy.
    bool Acquired() const { return lockFd_ >= 0; }
    // Why the lock could not be taken when the cause was not another copy (bad folder etc.).
    const std::string& Error() const { return error_; }
    bool AnotherCopyRuns() const { return anotherCopy_; }

    // Second copy: asks the first one to raise its window. True when the request was delivered.
    bool AskFirstToRaise() const;

    // First copy: accepts pending requests without blocking; runs OnRaiseRequest once per valid
    // request from a peer of the same user. Returns how many were accepted.
    int Poll();
    std::function<void()> OnRaiseRequest;
    // Polls from the application's message loop whenever it is about to wait, woken by the
    // watcher thread when a request comes; the default raise brings its window forward. The
    // thread starts at the loop's first wait, so start-up does not wait for it: a request that
    // comes sooner waits in the socket's queue.
    void AttachTo(Application& app);

    static std::filesystem::path DefaultRuntimeDir();
    const std::filesystem::path& LockPath() const { return lockPath_; }
    const std::filesystem::path& SocketPath() const { return socketPath_; }

private:
    bool PrepareFolder(const std::filesystem::path& dir);
    void Listen();
    void StartWatcher();
    void StopWatcher();
    void Watch();

    std::filesystem::path lockPath_;
    std::filesystem::path socketPath_;
    int lockFd_ = -1;
    int listenFd_ = -1;
    bool anotherCopy_ = false;
    std::string error_;
    Application* app_ = nullptr;
    int pollerId_ = 0;
    // Peers accepted whose request has not fully arrived yet.
    struct Peer {
        int fd;
        std::string received;
        int64_t deadlineMs;
    };
    std::vector<Peer> pending_;
    // The watcher: it wakes the loop when the socket stirs, then waits until the loop has polled.
    std::thread watcher_;
    int stopPipe_[2] = {-1, -1};
    std::mutex watchMutex_;
    std::condition_variable polled_;
    uint64_t polls_ = 0;
    bool stopping_ = false;
    std::atomic<bool> peersPending_{false};
};

}  // namespace plat

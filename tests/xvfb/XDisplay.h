// A virtual X display (Xvfb) for the tests of the real program, the program run as a child
// process on it, and screenshots read back from the display. Every wait has a limit and every
// process started here is ended with the object, so a test can never hang.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

namespace xvfbtest {

class ChildProcess {
public:
    // Starts argv[0] with the extra environment in the folder; Running() false when it could not.
    ChildProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                 const std::filesystem::path& workDir, int passFd = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Running();
    pid_t Pid() const { return pid_; }
    // The exit code once it has ended within the time; nullopt while it still runs (or on a signal).
    std::optional<int> WaitForExit(std::chrono::milliseconds limit);
    void Kill();
    bool ExitedBySignal() const { return signalled_; }

private:
    pid_t pid_ = -1;
    bool ended_ = false;
    bool signalled_ = false;
    int exitCode_ = -1;
};

class VirtualDisplay {
public:
    // Starts Xvfb with one screen of the size; Ready() false (and Error() why) when it cannot.
    VirtualDisplay(int width, int height);

    bool Ready() const { return number_ >= 0; }
    const std::string& Error() const { return error_; }
    std::string Name() const { return ":" + std::to_string(number_); }

    // The output of a command run against this display (DISPLAY set), or nullopt if it failed.
    std::optional<std::string> Run(const std::string& command) const;
    // The whole screen as a 24-bit bitmap; empty when it cannot be read.
    bool Screenshot(plat::Bitmap& out) const;

private:
    std::unique_ptr<ChildProcess> server_;
    int number_ = -1;
    std::string error_;
};

// Reads an X window dump (xwd) of a 24- or 32-bit TrueColor screen.
bool ReadXwd(const std::string& bytes, plat::Bitmap& out);

}  // namespace xvfbtest

/*
 * Starts child processes with fork and execve under a merged environment, reaps them without
 * blocking, and ends them with SIGTERM and then SIGKILL. VirtualDisplay uses this to run Xvfb and
 * learns the display number over a pipe. Run executes a shell command with DISPLAY set, and
 * Screenshot passes the xwd dump of the root window to ReadXwd, which unpacks TrueColor pixels
 * into a Bgr24 bitmap. ChildProcess keeps the end state once waitpid reports it, so Running,
 * WaitForExit and Kill can be called in any order, and more than once.
 */
#include "XDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace xvfbtest {

namespace {

using namespace std::chrono_literals;

// Drops each inherited variable whose name is in extra and then appends extra's pairs, so no key
// reaches the child twice. For example, with DISPLAY=:0 inherited and extra {DISPLAY=:5}, only
// DISPLAY=:5 remains.
std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string key = entry.substr(0, entry.find('='));
        if (!extra.count(key)) env.push_back(entry);
    }
    for (const auto& [key, value] : extra) env.push_back(key + "=" + value);
    return env;
}

// The pointers point into strings, so that vector must outlive the result and must not be resized.
// The final nullptr ends the list, as execve requires.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

uint32_t BigEndian32(const std::string& bytes, size_t at) {
    const auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

// Counts the mask's trailing zero bits, which is the shift that brings its lowest set bit to bit
// 0. For example, 0xFF00 gives 8; a zero mask gives 0.
int Shift(uint32_t mask) {
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                           const std::filesystem::path& workDir, int passFd) {
    std::vector<std::string> args = argv;
    std::vector<std::string> environment = EnvironmentWith(env);
    std::vector<char*> argp = Pointers(args);
    std::vector<char*> envp = Pointers(environment);
    const std::string dir = workDir.string();
    // If fork fails, pid_ stays negative, so Running reports false.
    pid_ = fork();
    if (pid_ == 0) {
        // In the child only async-signal-safe calls until exec.
        if (passFd >= 0) dup2(passFd, 3);
        // Stdin becomes /dev/null, so a child that reads it gets end of file instead of the test's
        // input.
        const int null = open("/dev/null", O_RDONLY);
        if (null >= 0) dup2(null, 0);
        // Exit code 127 marks a failed chdir or execve, and WaitForExit returns it like any other
        // exit code.
        if (!dir.empty() && chdir(dir.c_str()) != 0) _exit(127);
        execve(argp[0], argp.data(), envp.data());
        _exit(127);
    }
}

ChildProcess::~ChildProcess() { Kill(); }

bool ChildProcess::Running() {
    // Once ended_ is set, the pid has already been reaped, so it is never waited on or signalled
    // again.
    if (pid_ <= 0 || ended_) return false;
    int status = 0;
    // A result of 0 means the child is still running. The pid or -1 both mark it ended, and
    // exitCode_ stays -1 unless it exited normally.
    const pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == 0) return true;
    ended_ = true;
    if (r == pid_ && WIFEXITED(status)) exitCode_ = WEXITSTATUS(status);
    if (r == pid_ && WIFSIGNALED(status)) signalled_ = true;
    return false;
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (Running()) {
        if (std::chrono::steady_clock::now() >= end) return std::nullopt;
        std::this_thread::sleep_for(20ms);
    }
    if (signalled_ || exitCode_ < 0) return std::nullopt;
    return exitCode_;
}

// Allows 3 seconds after SIGTERM, then sends SIGKILL and waits 3 more. The destructor calls this,
// so a child is ended together with its object.
void ChildProcess::Kill() {
    if (!Running()) return;
    kill(pid_, SIGTERM);
    if (WaitForExit(3000ms) || !Running()) return;
    kill(pid_, SIGKILL);
    WaitForExit(3000ms);
}

VirtualDisplay::VirtualDisplay(int width, int height) {
    const char* xvfb = "/usr/bin/Xvfb";
    if (access(xvfb, X_OK) != 0) {
        error_ = "Xvfb is not installed";
        return;
    }
    int fds[2];
    // O_CLOEXEC keeps both ends out of Xvfb's exec. The write end still reaches it as fd 3,
    // because the copy made by dup2 does not carry the flag.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error_ = "no pipe";
        return;
    }
    // Xvfb picks a free display itself and writes its number to fd 3 once it accepts clients.
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{xvfb, "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
        std::map<std::string, std::string>{}, std::filesystem::path{}, fds[1]);
    // Closing the parent's write end lets read return 0 once Xvfb exits without writing.
    close(fds[1]);
    std::string number;
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < end && server_->Running()) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buffer[16];
        const ssize_t n = read(fds[0], buffer, sizeof(buffer));
        if (n <= 0) break;
        number.append(buffer, static_cast<size_t>(n));
        // Reads until a newline. Xvfb writes, for example, "5\n", which atoi turns into 5 and Name
        // turns into ":5".
        if (number.find('\n') != std::string::npos) break;
    }
    close(fds[0]);
    // Without a full line, the server is ended through the ChildProcess destructor and number_
    // stays -1, so Ready is false.
    if (number.empty() || number.find('\n') == std::string::npos) {
        error_ = "Xvfb did not start";
        server_.reset();
        return;
    }
    number_ = std::atoi(number.c_str());
}

std::optional<std::string> VirtualDisplay::Run(const std::string& command) const {
    // The command is pasted into the shell line unquoted, so callers quote their own arguments.
    // The timeout of 20 seconds bounds each call.
    const std::string line = "DISPLAY=" + Name() + " timeout 20 " + command + " 2>/dev/null";
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string output;
    char buffer[65536];
    size_t n;
    while ((n = fread(buffer, 1, sizeof(buffer), pipe)) > 0) output.append(buffer, n);
    const int status = pclose(pipe);
    // Any non-zero status, including a timeout, gives nullopt even if some output was read.
    if (status != 0) return std::nullopt;
    return output;
}

bool VirtualDisplay::Screenshot(plat::Bitmap& out) const {
    const std::optional<std::string> dump = Run("xwd -root -silent");
    return dump && ReadXwd(*dump, out);
}

bool ReadXwd(const std::string& bytes, plat::Bitmap& out) {
    if (bytes.size() < 100) return false;
    const auto field = [&](int i) { return BigEndian32(bytes, static_cast<size_t>(i) * 4); };
    const uint32_t headerSize = field(0), width = field(4), height = field(5), lsbFirst = field(7) == 0;
    const uint32_t bitsPerPixel = field(11), bytesPerLine = field(12);
    const uint32_t redMask = field(14), greenMask = field(15), blueMask = field(16), colours = field(19);
    if (bitsPerPixel != 32 && bitsPerPixel != 24) return false;
    // The 16384 cap keeps width times step and the size sums within 32 bits.
    if (width == 0 || height == 0 || width > 16384 || height > 16384) return false;
    const size_t start = headerSize + static_cast<size_t>(colours) * 12;
    // A dump too short for every row is refused, so the loops below stay in bounds.
    if (bytes.size() < start + static_cast<size_t>(bytesPerLine) * height) return false;
    const uint32_t step = bitsPerPixel / 8;
    if (bytesPerLine < width * step) return false;
    out.SetPixelFormat(plat::PixelFormat::Bgr24);
    out.SetSize(static_cast<int>(width), static_cast<int>(height));
    for (uint32_t y = 0; y < height; ++y) {
        const size_t row = start + static_cast<size_t>(y) * bytesPerLine;
        for (uint32_t x = 0; x < width; ++x) {
            uint32_t v = 0;
            for (uint32_t i = 0; i < step; ++i) {
                const uint32_t b = static_cast<uint8_t>(bytes[row + x * step + i]);
                // Assembles one pixel in the dump's byte order. For example, at 32 bits with the
                // least significant byte first, the bytes 10 20 30 00 give 0x00302010.
                v |= lsbFirst ? b << (8 * i) : b << (8 * (step - 1 - i));
            }
            // Each mask selects a channel and Shift moves it down. With redMask 0xFF0000 and v
            // 0x00302010, r is 0x30.
            const int r = static_cast<int>((v & redMask) >> Shift(redMask));
            const int g = static_cast<int>((v & greenMask) >> Shift(greenMask));
            const int b = static_cast<int>((v & blueMask) >> Shift(blueMask));
            out.SetPixel(static_cast<int>(x), static_cast<int>(y), plat::MakeColour(r, g, b));
        }
    }
    return true;
}

}  // namespace xvfbtest

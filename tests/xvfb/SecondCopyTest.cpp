// A second copy of the real program started while the first runs: it finds the first, asks it to
// come to the front and ends, and never maps a window of its own, so the screen does not flash.
// An X event watcher on the root window sees every window mapped on the display.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "XDisplay.h"
#include "support/HeadlessApp.h"
#include "support/Paths.h"

namespace xvfbtest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waits until the file holds the text, or the time is up.
bool WaitForText(const fs::path& path, const std::string& text, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (ReadFile(path).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

// The first visible window titled exactly "Mowiaki", as xdotool gives it (decimal), or empty.
std::string WaitForVisibleWindow(const VirtualDisplay& display, ChildProcess& program, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end && program.Running()) {
        const std::string ids = display.Run("xdotool search --onlyvisible --name '^Mowiaki$'").value_or("");
        if (!ids.empty()) return ids.substr(0, ids.find('\n'));
        std::this_thread::sleep_for(50ms);
    }
    return {};
}

TEST(SecondCopy, EndsWithoutEverMappingAWindow) {
    const fs::path game = testsupport::GameDir();
    if (!fs::exists(game / "mowiaki") || !fs::exists(game / "Data/Intf/mT_Splh.xji"))
        GTEST_SKIP() << "the game with its data pack is not built in " << game;
    for (const char* tool : {"/usr/bin/xev", "/usr/bin/xdotool"})
        ASSERT_EQ(access(tool, X_OK), 0) << tool << " is missing: run scripts/setup";
    VirtualDisplay display(1024, 768);
    if (!display.Ready()) GTEST_SKIP() << "no virtual X display: " << display.Error();

    testsupport::TempDir temp;
    fs::create_directories(temp / "runtime");
    const std::map<std::string, std::string> env = {{"DISPLAY", display.Name()},
                                                    {"SDL_AUDIODRIVER", "dummy"},
                                                    {"XDG_RUNTIME_DIR", (temp / "runtime").string()},
                                                    {"ASAN_OPTIONS", "detect_leaks=0"}};
    const std::vector<std::string> command = {(game / "mowiaki").string(), "--window", "1024x768"};
    ChildProcess first(command, env, temp.Path());
    const std::string firstWindow = WaitForVisibleWindow(display, first, 30s);
    ASSERT_FALSE(firstWindow.empty()) << "the first copy showed no window";

    // The watcher is ready once it reports a known change: the first copy's window moved.
    const fs::path events = temp / "events.txt";
    ChildProcess watcher({"/bin/sh", "-c", "exec xev -root -event substructure > '" + events.string() + "'"},
                         {{"DISPLAY", display.Name()}}, temp.Path());
    bool watching = false;
    for (int attempt = 0; attempt < 40 && !watching; ++attempt) {
        display.Run("xdotool windowmove " + firstWindow + " " + std::to_string(attempt % 2) + " 0");
        watching = WaitForText(events, "ConfigureNotify", 1s);
    }
    ASSERT_TRUE(watching) << "the X event watcher saw nothing";

    ChildProcess second(command, env, temp.Path());
    const std::optional<int> exitCode = second.WaitForExit(30s);
    ASSERT_TRUE(exitCode.has_value()) << "the second copy did not end";
    EXPECT_EQ(*exitCode, 0);
    EXPECT_TRUE(first.Running()) << "the first copy ended";
    // The watcher has caught up with the second copy's requests once it sees a later move.
    display.Run("xdotool windowmove " + firstWindow + " 5 0");
    EXPECT_TRUE(WaitForText(events, "(5,0)", 10s));
    watcher.Kill();

    std::stringstream hex;
    hex << "window 0x" << std::hex << std::stoul(firstWindow);
    std::istringstream lines(ReadFile(events));
    std::string line, mapped;
    while (std::getline(lines, line)) {
        if (line.rfind("MapNotify", 0) != 0) continue;
        std::string detail;
        std::getline(lines, detail);  // "    event 0x..., window 0x..., override NO"
        if (detail.find(hex.str() + ",") == std::string::npos) mapped += detail + "\n";
    }
    EXPECT_TRUE(mapped.empty()) << "the second copy mapped a window:\n" << mapped;
}

}  // namespace
}  // namespace xvfbtest

// The installed program under a read-only prefix: it reads its data from <prefix>/share/mowiaki,
// reaches the main menu, leaves on Esc and keeps its statistics in the user's XDG data folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "XDisplay.h"
#include "gfx/Jpeg.h"
#include "support/Install.h"
#include "support/Paths.h"

namespace xvfbtest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Writes the tree back on the way out, so that the temporary folder can go.
struct WritableAgain {
    fs::path root;
    ~WritableAgain() { testsupport::SetTreeWritable(root, true); }
};

// Most of the screen lit: the menu covers the whole 1024x768 set.
bool MenuCoversScreen(const plat::Bitmap& s) {
    int lit = 0, count = 0;
    for (int y = 8; y < s.Height(); y += 40)
        for (int x = 8; x < s.Width(); x += 40, ++count) lit += s.Pixel(x, y) != plat::kBlack;
    return count > 0 && lit * 10 > count * 9;
}

// Starts the program in a virtual display with a home of its own under temp, waits for the menu
// alone (the splash from share gone), and leaves it with Esc and the closing screen.
void RunsToTheMenuAndLeaves(VirtualDisplay& display, const fs::path& program, const fs::path& share,
                            const testsupport::TempDir& temp) {
    for (const char* dir : {"runtime", "home", "work"}) fs::create_directories(temp / dir);
    ChildProcess child({program.string(), "--window", "1024x768"},
                       {{"DISPLAY", display.Name()},
                        {"SDL_AUDIODRIVER", "dummy"},
                        {"XDG_RUNTIME_DIR", (temp / "runtime").string()},
                        {"XDG_DATA_HOME", (temp / "xdg").string()},
                        {"HOME", (temp / "home").string()},
                        {"ASAN_OPTIONS", "detect_leaks=0"}},
                       temp / "work");

    // The menu alone: the whole screen lit, and the splash gone from its middle.
    plat::Bitmap splash;
    ASSERT_TRUE(DecodeJpegFile((share / "Data/Intf/mT_Splh.xji").string(), splash));
    const int sx = (1024 - splash.Width()) / 2, sy = (768 - splash.Height()) / 2;
    const auto showsSplash = [&](const plat::Bitmap& s) {
        for (const auto& [fx, fy] : {std::pair{1, 1}, {1, 3}, {3, 1}, {3, 3}, {2, 2}}) {
            const int x = splash.Width() * fx / 4, y = splash.Height() * fy / 4;
            const plat::Colour want = splash.Pixel(x, y), got = s.Pixel(sx + x, sy + y);
            for (int shift : {0, 8, 16})
                if (std::abs(int(got >> shift & 0xFF) - int(want >> shift & 0xFF)) > 12) return false;
        }
        return true;
    };
    plat::Bitmap shot;
    bool menu = false;
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (!menu && std::chrono::steady_clock::now() < end && child.Running()) {
        menu = display.Screenshot(shot) && MenuCoversScreen(shot) && !showsSplash(shot);
        if (!menu) std::this_thread::sleep_for(50ms);
    }
    ASSERT_TRUE(menu) << "the installed program never showed its menu";

    display.Run("xdotool mousemove 512 384 key Escape");
    std::optional<int> exitCode = child.WaitForExit(5s);
    if (!exitCode && child.Running()) {
        display.Run("xdotool mousemove 497 674 click 1");
        exitCode = child.WaitForExit(30s);
    }
    ASSERT_TRUE(exitCode.has_value()) << "the program did not end";
    EXPECT_EQ(*exitCode, 0);
}

TEST(InstalledProgram, RunsFromAReadOnlyPrefixAndKeepsStatisticsInTheXdgDataFolder) {
    if (!testsupport::GameReadyToInstall()) GTEST_SKIP() << "the game is not built in " << testsupport::GameDir();
    VirtualDisplay display(1024, 768);
    if (!display.Ready()) GTEST_SKIP() << "no virtual X display: " << display.Error();

    testsupport::TempDir temp;
    const fs::path prefix = temp / "prefix";
    const testsupport::CommandResult install = testsupport::InstallGame(prefix);
    ASSERT_EQ(install.ExitCode, 0) << install.Output;
    WritableAgain restore{prefix};
    testsupport::SetTreeWritable(prefix, false);
    RunsToTheMenuAndLeaves(display, prefix / "bin/mowiaki", prefix / "share/mowiaki", temp);

    const fs::path userDir = temp / "xdg/mowiaki";
    EXPECT_TRUE(fs::is_regular_file(userDir / "prgst3.stt"));
    EXPECT_TRUE(fs::is_regular_file(userDir / "Nagrane/record.xtr"));
    struct stat st {};
    ASSERT_EQ(stat(userDir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_FALSE(fs::exists(prefix / "bin/prgst3.stt"));
    EXPECT_FALSE(fs::exists(prefix / "share/mowiaki/prgst3.stt"));
    EXPECT_FALSE(fs::exists(temp / "work/prgst3.stt"));
}

// The .deb that cpack makes (once per test run, by ctest's setup test): Debian's checker finds no
// error in it, and the program unpacked from it runs to its menu.
TEST(DebPackage, PassesLintianAndItsProgramRuns) {
    if (!testsupport::GameReadyToInstall()) GTEST_SKIP() << "the game is not built in " << testsupport::GameDir();
    if (testsupport::RunCommand("command -v dpkg-deb").ExitCode != 0) GTEST_SKIP() << "dpkg-deb is missing";
    VirtualDisplay display(1024, 768);
    if (!display.Ready()) GTEST_SKIP() << "no virtual X display: " << display.Error();

    testsupport::TempDir temp;
    const fs::path deb = testsupport::PackedDeb();
    ASSERT_FALSE(deb.empty()) << "no .deb: ctest's setup test packs it before this test runs";
    EXPECT_EQ(deb.filename(), "mowiaki_1.0_amd64.deb");

    if (testsupport::RunCommand("command -v lintian").ExitCode == 0) {
        const testsupport::CommandResult lint = testsupport::RunCommand("lintian --fail-on error " + testsupport::Quoted(deb));
        EXPECT_EQ(lint.ExitCode, 0) << lint.Output;
        EXPECT_EQ(lint.Output.find("E: "), std::string::npos) << lint.Output;
    }

    const fs::path root = temp / "root";
    const testsupport::CommandResult unpack =
        testsupport::RunCommand("dpkg-deb -x " + testsupport::Quoted(deb) + " " + testsupport::Quoted(root));
    ASSERT_EQ(unpack.ExitCode, 0) << unpack.Output;
    for (const char* doc : {"usr/share/doc/mowiaki/copyright", "usr/share/doc/mowiaki/changelog.gz",
                            "usr/share/man/man6/mowiaki.6.gz"})
        EXPECT_TRUE(fs::is_regular_file(root / doc)) << doc;
    RunsToTheMenuAndLeaves(display, root / "usr/bin/mowiaki", root / "usr/share/mowiaki", temp);
}

}  // namespace
}  // namespace xvfbtest

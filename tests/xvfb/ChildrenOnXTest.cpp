// Two children on a virtual X display with the real program: Ala plays a round of the memory
// game, then Ola's session starts, and the spreadsheet of Ala lists Ala's game only. The program
// runs from a folder of its own (a copy of the executable beside the data pack), so the
// children's folders it makes never reach the build tree the other tests use.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <thread>

#include "RoundSupport.h"
#include "gfx/Jpeg.h"
#include "play/ChildProfiles.h"
#include "support/Paths.h"

namespace xvfbtest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr plat::Point kFirstSlot{229, 210};  // of the 6-card board in the 1024x768 set

// A program folder of its own: the executable copied, the data pack linked.
fs::path MakeProgramFolder(const fs::path& folder) {
    const fs::path game = testsupport::GameDir();
    fs::create_directories(folder);
    fs::copy_file(game / "mowiaki", folder / "mowiaki");
    for (const char* name : {"Data", "resource.pak"})
        if (fs::exists(game / name)) fs::create_symlink(game / name, folder / name);
    return folder / "mowiaki";
}

std::map<std::string, std::string> Environment(const VirtualDisplay& display, const fs::path& runtime) {
    return {{"DISPLAY", display.Name()},
            {"SDL_AUDIODRIVER", "dummy"},
            {"XDG_RUNTIME_DIR", runtime.string()},
            {"ASAN_OPTIONS", "detect_leaks=0"}};
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

size_t Lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

TEST(ChildrenOnX, AlaPlaysThenOlaStartsAndAlasSpreadsheetListsOnlyHerGame) {
    if (!GameBuiltWith("R3_Tmem2.xji")) GTEST_SKIP() << "the game with its data pack is not built";
    VirtualDisplay display(kWidth, kHeight);
    if (!display.Ready()) GTEST_SKIP() << "no virtual X display: " << display.Error();
    plat::Bitmap back;
    ASSERT_TRUE(DecodeJpegFile((testsupport::GameDir() / "Data/Intf/Spec/blkcard0.xji").string(), back));

    testsupport::TempDir temp;
    const fs::path exe = MakeProgramFolder(temp / "program");
    fs::create_directories(temp / "runtime");
    const auto env = Environment(display, temp / "runtime");
    const std::vector<std::string> window = {exe.string(), "--window", "1024x768"};
    plat::Bitmap shot;
    {
        std::vector<std::string> argv = window;
        argv.insert(argv.end(), {"--child", "Ala"});
        ChildProcess program(argv, env, temp.Path());
        ASSERT_TRUE(WaitForMenu(display, shot)) << "the main menu never showed";
        SaveScreenshot(shot, "xvfb-children-ala-menu.png");
        StartFromMenu(display, 143);
        ASSERT_TRUE(WaitFor(display, shot, 30s, [&](const plat::Bitmap& s) { return Shows(s, back, kFirstSlot); }))
            << "the memory board never showed";
        EXPECT_TRUE(EscapeToSummary(display, shot)) << "Esc never showed the summary";
        const std::optional<int> exitCode = LeaveFromSummary(display, program);
        ASSERT_TRUE(exitCode.has_value()) << "Ala's session did not end";
        EXPECT_EQ(*exitCode, 0);
    }
    {
        std::vector<std::string> argv = window;
        argv.insert(argv.end(), {"--child", "Ola"});
        ChildProcess program(argv, env, temp.Path());
        ASSERT_TRUE(WaitForMenu(display, shot)) << "the main menu never showed";
        SaveScreenshot(shot, "xvfb-children-ola-menu.png");
        display.Run("xdotool mousemove 512 384 key Escape");
        EXPECT_TRUE(WaitForClosingScreen(display, shot)) << "Esc never showed the closing screen";
        display.Run("xdotool " + ClickAt({kClosingExit.X + 30, kClosingExit.Y + 25}));
        const std::optional<int> exitCode = program.WaitForExit(30s);
        ASSERT_TRUE(exitCode.has_value()) << "Ola's session did not end";
        EXPECT_EQ(*exitCode, 0);
    }

    const ChildProfiles profiles(temp / "program");
    ASSERT_EQ(profiles.List().size(), 2u);
    EXPECT_EQ(profiles.LastChild()->Name, "Ola");
    for (const auto& [name, games] : {std::pair{"Ala", 1u}, std::pair{"Ola", 0u}}) {
        const fs::path csv = temp / (std::string(name) + ".csv");
        ChildProcess report({exe.string(), "--csv", csv.string(), "--child", name}, env, temp.Path());
        const std::optional<int> code = report.WaitForExit(30s);
        ASSERT_TRUE(code.has_value());
        EXPECT_EQ(*code, 0) << name;
        const std::string text = ReadAll(csv);
        EXPECT_EQ(Lines(text), 1 + games) << name << ":\n" << text;  // the heading and one row per game
    }
    // The program's own statistics file was never made: every game went to a child.
    EXPECT_FALSE(fs::exists(temp / "program" / "prgst3.stt"));
}

}  // namespace
}  // namespace xvfbtest

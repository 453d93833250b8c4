// Odd-one-out games in the real program on a virtual X display: tab 3 and start on the menu, a
// task of four pictures, a card zoomed by a right click, the odd card found by trying the cards
// in turn, then twenty games in a row through Esc and play again. Screenshots of the task, the
// zoom and the solved mark are kept in <build>/screenshots/ for a person to look at; the
// statistics file of the run's own program folder holds exactly twenty records at the end.
#include <gtest/gtest.h>

#include <thread>

#include "RoundSupport.h"
#include "gfx/Jpeg.h"

namespace xvfbtest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The level-1 row of four 93 x 126 cards of the 1024x768 set, and the zoom frame around a card.
constexpr int kCardTop = 198, kFirstCard = 193, kCardStep = 133;
constexpr plat::Size kCard{93, 126};
constexpr plat::Size kZoomFrame{364, 274};
constexpr plat::Colour kFuchsia = plat::MakeColour(255, 0, 255);

plat::Point CardAt(int slot) { return {kFirstCard + slot * kCardStep, kCardTop}; }
plat::Point Middle(int slot) { return {CardAt(slot).X + kCard.Width / 2, kCardTop + kCard.Height / 2}; }

// A copy of the built game in a folder of its own, so that its statistics file is the test's.
fs::path ProgramCopy(const fs::path& game, const fs::path& folder) {
    fs::create_directories(folder);
    fs::copy_file(game / "mowiaki", folder / "mowiaki");
    fs::create_directory_symlink(fs::canonical(game / "Data"), folder / "Data");
    fs::create_symlink(fs::canonical(game / "resource.pak"), folder / "resource.pak");
    return folder / "mowiaki";
}

TEST(OddOneOutRoundOnX, ATaskAZoomAndASolvedMarkThenTwentyGamesInARow) {
    if (!GameBuiltWith("R3_Tcnp.xji")) GTEST_SKIP() << "the game with its data pack is not built";
    VirtualDisplay display(1024, 768);
    if (!display.Ready()) GTEST_SKIP() << "no virtual X display: " << display.Error();

    const fs::path spec = testsupport::GameDir() / "Data/Intf/Spec";
    plat::Bitmap board;
    plat::Bitmap ratings[3];
    ASSERT_TRUE(DecodeJpegFile((spec / "R3_Tcnp.xji").string(), board));
    const char* ratingFiles[3] = {"mStatsB.xji", "mStatsM.xji", "mStatsG.xji"};
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(DecodeJpegFile((spec / ratingFiles[i]).string(), ratings[i]));

    testsupport::TempDir temp;
    fs::create_directories(temp / "runtime");
    const fs::path program = ProgramCopy(testsupport::GameDir(), temp / "program");
    ChildProcess child({program.string(), "--window", "1024x768"},
                       {{"DISPLAY", display.Name()},
                        {"SDL_AUDIODRIVER", "dummy"},
                        {"XDG_RUNTIME_DIR", (temp / "runtime").string()},
                        {"ASAN_OPTIONS", "detect_leaks=0"}},
                       temp.Path());

    plat::Bitmap shot;
    ASSERT_TRUE(WaitForMenu(display, shot)) << "the main menu never showed";

    const auto cardsShown = [&](const plat::Bitmap& s) {
        for (int slot = 0; slot < 4; ++slot)
            if (Shows(s, board, CardAt(slot), CardAt(slot), kCard)) return false;
        // Beside the row the background shows: the game's own board, not the menu.
        return Shows(s, board, {0, 0}, {0, 0}, {150, 150});
    };
    const auto summaryShown = [&](const plat::Bitmap& s) {
        for (const plat::Bitmap& picture : ratings)
            if (Shows(s, picture, {kSummary.X + 40, kSummary.Y + 20}, {40, 20}, {520, 140})) return true;
        return false;
    };

    // Tab 3, start: the first task's four pictures.
    StartFromMenu(display, 233);
    const bool taskSeen = WaitFor(display, shot, 30s, cardsShown);
    SaveScreenshot(shot, "xvfb-oddoneout-task.png");
    ASSERT_TRUE(taskSeen) << "the odd-one-out task never showed";

    // A right click on the second card: the frame around it covers the background above the row.
    const plat::Point centre = Middle(1);
    const plat::Point frameEdge{centre.X, centre.Y - kZoomFrame.Height / 2 + 8};
    const auto zoomShown = [&](const plat::Bitmap& s) {
        return !Near(s.Pixel(frameEdge.X, frameEdge.Y), board.Pixel(frameEdge.X, frameEdge.Y)) &&
               !Shows(s, board, {centre.X - 100, centre.Y - 80}, {centre.X - 100, centre.Y - 80}, {200, 60});
    };
    // The view stays for the word and 400 ms; a screenshot of a busy machine may come too late
    // for it, so the child may ask again.
    bool zoomSeen = false;
    for (int attempt = 0; attempt < 3 && !zoomSeen; ++attempt) {
        display.Run("xdotool " + MoveTo(centre) + " click 3");
        zoomSeen = WaitFor(display, shot, 5s, zoomShown);
        if (zoomSeen) SaveScreenshot(shot, "xvfb-oddoneout-zoom.png");
        ASSERT_TRUE(WaitFor(display, shot, 10s, [&](const plat::Bitmap& s) {
            return cardsShown(s) && Near(s.Pixel(frameEdge.X, frameEdge.Y), board.Pixel(frameEdge.X, frameEdge.Y));
        })) << "the zoom view never went";
    }
    EXPECT_TRUE(zoomSeen) << "the zoom view was never seen";

    // The cards in turn until the solved mark frames one of them.
    const auto marked = [&](const plat::Bitmap& s, int slot) {
        return Near(s.Pixel(CardAt(slot).X - 3, kCardTop + 40), kFuchsia) &&
               Near(s.Pixel(CardAt(slot).X + kCard.Width + 2, kCardTop + 40), kFuchsia);
    };
    bool solved = false;
    for (int slot = 0; slot < 4 && !solved; ++slot) {
        display.Run("xdotool " + ClickAt(Middle(slot)));
        solved = WaitFor(display, shot, 1500ms, [&](const plat::Bitmap& s) { return marked(s, slot); });
    }
    SaveScreenshot(shot, "xvfb-oddoneout-solved.png");
    EXPECT_TRUE(solved) << "no card of the task was ever marked solved";

    // Twenty games in all: each ended with Esc, the next through play again.
    // A press made while the program says a word is dropped, as a child's would be: then again.
    const auto nextGameShown = [&](const plat::Bitmap& s) { return !summaryShown(s) && cardsShown(s); };
    for (int round = 1; round <= 20; ++round) {
        ASSERT_TRUE(EscapeToSummary(display, shot)) << "no summary after game " << round;
        if (round == 20) break;
        bool next = false;
        for (int attempt = 0; attempt < 3 && !next; ++attempt) {
            display.Run("xdotool " + ClickAt({kSummary.X + 235 + 35, kSummary.Y + 340 + 30}));
            next = WaitFor(display, shot, 5s, nextGameShown);
        }
        ASSERT_TRUE(next) << "game " << round + 1 << " never showed";
    }

    const std::optional<int> exitCode = LeaveFromSummary(display, child);
    ASSERT_TRUE(exitCode.has_value()) << "the program did not end";
    EXPECT_EQ(*exitCode, 0);

    const fs::path stats = temp / "program/prgst3.stt";
    ASSERT_TRUE(fs::exists(stats));
    EXPECT_EQ(fs::file_size(stats), 20u + 20u * 44u);
}

}  // namespace
}  // namespace xvfbtest

// A round of the scribe game in the real program on a virtual X display: tab 1 and start on the
// menu, the help read for the answer, then every letter dragged into its slot with xdotool.
// Screenshots of a drag in progress and of the completed word are kept in <build>/screenshots/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "RoundSupport.h"
#include "gfx/Jpeg.h"
#include "support/HeadlessApp.h"
#include "support/Paths.h"

namespace xvfbtest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
// Design places of the 1024x768 set: the menu's strip and start button, the scribe buttons, the
// board from line 505 with its slot row at 40 and its loose row at 180, letters 64 x 77.
constexpr plat::Point kHelp{922, 130};
constexpr int kBoardTop = 505;
constexpr int kSlotTop = kBoardTop + 40;
constexpr int kLooseTop = kBoardTop + 180;
constexpr plat::Size kLetter{64, 77};
constexpr plat::Colour kBoard = plat::MakeColour(203, 182, 151);
constexpr plat::Colour kEmptySlot = plat::MakeColour(232, 222, 208);
constexpr plat::Colour kRightFrame = plat::MakeColour(0, 255, 0);

std::string At(plat::Point p) { return MoveTo(p); }

// The left edges of the runs of pixels on row y that are (or, with `is` false, are not) colour.
std::vector<int> Runs(const plat::Bitmap& s, int y, plat::Colour colour, bool is, int minLength) {
    std::vector<int> lefts;
    int start = -1;
    for (int x = 0; x <= s.Width(); ++x) {
        const bool in = x < s.Width() && Near(s.Pixel(x, y), colour) == is;
        if (in && start < 0) start = x;
        if (!in && start >= 0) {
            if (x - start >= minLength) lefts.push_back(start);
            start = -1;
        }
    }
    return lefts;
}

std::vector<int> EmptySlots(const plat::Bitmap& s) { return Runs(s, kSlotTop + kLetter.Height / 2, kEmptySlot, true, 40); }
std::vector<int> LooseLetters(const plat::Bitmap& s) { return Runs(s, kLooseTop + kLetter.Height / 2, kBoard, false, 40); }

plat::Point Middle(plat::Point corner) { return {corner.X + kLetter.Width / 2, corner.Y + kLetter.Height / 2}; }

TEST(ScribeRoundOnX, LettersDraggedIntoTheirSlotsAreShownAndPhotographed) {
    if (!GameBuiltWith("R3_Tpod3.xji")) GTEST_SKIP() << "the game with its data pack is not built";
    VirtualDisplay display(kWidth, kHeight);
    if (!display.Ready()) GTEST_SKIP() << "no virtual X display: " << display.Error();

    RealProgram program(display, {kWidth, kHeight});
    plat::Bitmap shot;
    ASSERT_TRUE(WaitForMenu(display, shot)) << "the main menu never showed";

    // Tab 1, start: a row of empty slots and as many loose letters.
    StartFromMenu(display, 53);
    ASSERT_TRUE(WaitFor(display, shot, 30s, [&](const plat::Bitmap& s) {
        return EmptySlots(s).size() >= 2 && EmptySlots(s).size() == LooseLetters(s).size();
    })) << "the scribe board never showed";
    const std::vector<int> slots = EmptySlots(shot);
    const std::vector<int> loose = LooseLetters(shot);

    // The help shows the answer for a while: which letter belongs in which slot.
    display.Run("xdotool " + At({kHelp.X + 35, kHelp.Y + 30}) + " click 1");
    plat::Bitmap answer;
    ASSERT_TRUE(WaitFor(display, answer, 10s, [&](const plat::Bitmap& s) {
        return EmptySlots(s).empty() && LooseLetters(s).empty();
    })) << "the answer never showed";
    std::vector<int> target(slots.size(), -1);  // the loose letter for each slot
    std::vector<bool> used(loose.size(), false);
    // The loose letters are read from the first shot, the answer's letters from the second.
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        for (size_t letter = 0; letter < loose.size() && target[slot] < 0; ++letter) {
            if (used[letter]) continue;
            bool same = true;
            for (int y = 4; y < kLetter.Height - 4 && same; y += 2)
                for (int x = 4; x < kLetter.Width - 4 && same; x += 2)
                    same = Near(answer.Pixel(slots[slot] + x, kSlotTop + y), shot.Pixel(loose[letter] + x, kLooseTop + y));
            if (same) {
                target[slot] = static_cast<int>(letter);
                used[letter] = true;
            }
        }
        ASSERT_GE(target[slot], 0) << "no loose letter looks like the answer in slot " << slot;
    }
    ASSERT_TRUE(WaitFor(display, shot, 10s, [&](const plat::Bitmap& s) { return LooseLetters(s).size() == loose.size(); }))
        << "the board never came back after the help";

    // The first letter half way to its slot: it is seen there, its home is bare.
    const plat::Point home0 = Middle({loose[static_cast<size_t>(target[0])], kLooseTop});
    const plat::Point slot0 = Middle({slots[0], kSlotTop});
    const plat::Point half{(home0.X + slot0.X) / 2, (home0.Y + slot0.Y) / 2 + 10};
    display.Run("xdotool " + At(home0) + " mousedown 1 sleep 0.1 " + At({home0.X + 5, home0.Y - 5}) + " sleep 0.1 " +
                At(half));
    const bool dragSeen = WaitFor(display, shot, 5s, [&](const plat::Bitmap& s) {
        return Near(s.Pixel(home0.X, home0.Y), kBoard) && !Near(s.Pixel(half.X, half.Y), kBoard) &&
               LooseLetters(s).size() == loose.size() - 1;
    });
    SaveScreenshot(shot, "xvfb-scribe-drag.png");
    EXPECT_TRUE(dragSeen) << "the dragged letter was never seen on its way";
    display.Run("xdotool " + At(slot0) + " sleep 0.1 mouseup 1");
    EXPECT_TRUE(WaitFor(display, shot, 5s, [&](const plat::Bitmap& s) {
        return Near(s.Pixel(slots[0] - 2, kSlotTop + 30), kRightFrame);
    })) << "the first letter never locked into its slot";

    // The other letters, one after the other.
    for (size_t slot = 1; slot < slots.size(); ++slot) {
        const plat::Point from = Middle({loose[static_cast<size_t>(target[slot])], kLooseTop});
        const plat::Point to = Middle({slots[slot], kSlotTop});
        display.Run("xdotool " + At(from) + " mousedown 1 sleep 0.1 " + At({from.X + 8, from.Y - 8}) + " sleep 0.1 " +
                    At(to) + " sleep 0.1 mouseup 1");
        EXPECT_TRUE(WaitFor(display, shot, 5s, [&](const plat::Bitmap& s) {
            return Near(s.Pixel(slots[slot] - 2, kSlotTop + 30), kRightFrame);
        })) << "letter " << slot << " never locked into its slot";
    }
    const bool wordSeen = WaitFor(display, shot, 20s, [&](const plat::Bitmap& s) {
        for (int left : slots)
            if (!Near(s.Pixel(left - 2, kSlotTop + 30), kRightFrame)) return false;
        return LooseLetters(s).empty();
    });
    SaveScreenshot(shot, "xvfb-scribe-word.png");
    EXPECT_TRUE(wordSeen) << "the completed word was never seen";

    // Esc, the summary's end, then Esc and the closing screen's exit button end the program.
    // Esc: the summary, once the praise and the word have been given.
    EXPECT_TRUE(EscapeToSummary(display, shot)) << "Esc never showed the summary";
    const std::optional<int> exitCode = LeaveFromSummary(display, program.Process());
    ASSERT_TRUE(exitCode.has_value()) << "the program did not end";
    EXPECT_EQ(*exitCode, 0);
}

}  // namespace
}  // namespace xvfbtest

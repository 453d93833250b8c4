// Whole memory games through the real forms: from the menu's tab 2 and its start button, cards
// turned by clicks on their places, to the summary, its answers and the statistics file.
#include <gtest/gtest.h>

#include <tuple>

#include "MemoryRun.h"
#include "app/CDisplay.h"
#include "app/Program.h"
#include "content/Maski.h"
#include "content/WordPictures.h"
#include "games/memory/MemoryLayout.h"
#include "games/memory/TFormVovore2.h"
#include "gfx/controls/CPrzyciskC.h"
#include "play/CStatRec.h"
#include "play/CUstGry.h"
#include "play/TFormKoniecGry.h"
#include "menu/TFormMain.h"

namespace memorye2e {
namespace {

struct Screen {
    int width, height;
};

std::string Named(const testing::TestParamInfo<Screen>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// The two cards of a word still on the board, the first-of-pair card first.
std::pair<CKarta*, CKarta*> PairInPlay() {
    for (int slot = 0; slot < MemoryRun::Game().SlotCount(); ++slot) {
        CKarta* card = MemoryRun::Game().Card(slot);
        if (!card->InPlay() || card->kind != CKarta::kFirstOfPair) continue;
        return MemoryRun::PairOf(slot);
    }
    throw std::logic_error("no pair left");
}

// A second-of-pair card of another word than `card`.
CKarta* OtherSecond(const CKarta& card) {
    for (int slot = 0; slot < MemoryRun::Game().SlotCount(); ++slot) {
        CKarta* other = MemoryRun::Game().Card(slot);
        if (other->kind == CKarta::kSecondOfPair && other->name != card.name) return other;
    }
    throw std::logic_error("one word only");
}

// Turns the two cards of a word still on the board and lets the pair leave.
void FindAPair(MemoryRun& run) {
    const auto [a, b] = PairInPlay();
    run.ClickCard(*a);
    run.ClickCard(*b);
    run.Wait(CKarta::kMatchMs);
}

int64_t Now() { return plat::App().GetClock().NowMs(); }

bool BoardShowsBacks(const MemoryRun& run) {
    for (int slot = 0; slot < MemoryRun::Game().SlotCount(); ++slot) {
        const CKarta& card = *MemoryRun::Game().Card(slot);
        if (!run.ScreenShows(card.back, card.Place().Left, card.Place().Top)) return false;
    }
    return true;
}

class WholeGame : public testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        if (!MemoryRun::PackBuilt()) GTEST_SKIP() << "the data pack is not built in " << testsupport::GameDir();
    }
};

// A child at level 1: a hint first, a wrong pair, then every pair, more than two minutes in all
// with nothing but clicks on cards after the hint; the summary is answered with "end".
TEST_P(WholeGame, FromTheMenuToTheStatisticsFile) {
    MemoryRun run(GetParam().width, GetParam().height);
    CKarta *wrongA = nullptr, *wrongB = nullptr, *foundA = nullptr, *foundB = nullptr;
    int64_t hintStart = 0;
    run.Step([&] { run.StartMemoryFromMenu(); });
    run.Step([&] {
        ASSERT_TRUE(MemoryRun::Memory().Visible());
        ASSERT_EQ(MemoryRun::Game().SlotCount(), 6);
        EXPECT_TRUE(BoardShowsBacks(run));
        EXPECT_EQ(MemoryRun::Deal().size(), 6u);
        hintStart = Now();
        run.Click(MemoryRun::Memory().HelpButton().GetImage());
    });
    run.Step([&] {
        EXPECT_EQ(Now() - hintStart, 6 * 80);  // the faces were shown for 480 ms
        EXPECT_EQ(MemoryRun::Memory().HintsLeft(), 2);
        EXPECT_TRUE(BoardShowsBacks(run));
        // Two second-of-pair cards: the hint did not raise them, so every pair still scores two.
        wrongA = PairInPlay().second;
        wrongB = OtherSecond(*wrongA);
        run.ClickCard(*wrongA);
        run.ClickCard(*wrongB);
    });
    run.Step([&] {
        // Both faces are up during the pause...
        EXPECT_TRUE(run.ScreenShows(wrongA->face, wrongA->Place().Left, wrongA->Place().Top));
        EXPECT_TRUE(run.ScreenShows(wrongB->face, wrongB->Place().Left, wrongB->Place().Top));
        run.Wait(CKarta::kMissMs);
    });
    run.Step([&] {
        // ...and turned back after it.
        EXPECT_TRUE(BoardShowsBacks(run));
        run.Wait(70000);
    });
    run.Step([&] {
        std::tie(foundA, foundB) = PairInPlay();
        run.ClickCard(*foundA);
        run.ClickCard(*foundB);
    });
    run.Step([&] {
        // The pair has left the board at once; the game waits for the end of its pause.
        for (const CKarta* card : {foundA, foundB}) {
            EXPECT_FALSE(card->InPlay());
            EXPECT_FALSE(run.ScreenShows(card->back, card->Place().Left, card->Place().Top));
            EXPECT_FALSE(run.ScreenShows(card->face, card->Place().Left, card->Place().Top));
        }
        EXPECT_FALSE(MemoryRun::Game().InputEnabled());
        // The word's large picture has faded in fully where its frame is white (the middle).
        const plat::Rect frame = MemoryRun::Memory().PictureRect();
        const auto picture = LoadWordPicture(foundA->name, frame.Width(), frame.Height());
        const plat::Point middle{frame.Width() / 2, frame.Height() / 2};
        EXPECT_EQ(run.App().Pixel(frame.Left + middle.X, frame.Top + middle.Y), picture->Pixel(middle.X, middle.Y));
        const auto& sounds = run.App().Sounds();
        ASSERT_FALSE(sounds.empty());
        EXPECT_EQ(sounds.back().Path, "Data/Smd/" + foundA->name + ".pw");
        EXPECT_TRUE(sounds.back().Wait);
        EXPECT_TRUE(sounds.back().Played);
        run.Wait(CKarta::kMatchMs);
        run.Wait(70000);
    });
    run.Step([&] {
        // After the pause the picture has faded out: the place shows the background again.
        const plat::Rect frame = MemoryRun::Memory().PictureRect();
        const auto background = MemoryRun::JpegPicture(memory::BackgroundPath(Display()));
        EXPECT_TRUE(run.ScreenShows(*background, frame, frame.Left - Display().OffsetX, frame.Top - Display().OffsetY));
        FindAPair(run);
    });
    run.Step([&] { FindAPair(run); });
    run.Step([&] {
        // The last pair's pause has ended: the summary is up over the game.
        ASSERT_TRUE(MemoryRun::Summary().Visible());
        EXPECT_TRUE(MemoryRun::Game().IsFinished());
        EXPECT_EQ(MemoryRun::Summary().lab_Dobre->Caption(), "6");
        EXPECT_EQ(MemoryRun::Summary().lab_Zle->Caption(), "1");
        EXPECT_EQ(MemoryRun::Summary().lab_Pomoc->Caption(), "1");
        run.ClickEnd();
    });
    run.Step([&] {
        EXPECT_FALSE(MemoryRun::Summary().Visible());
        EXPECT_FALSE(MemoryRun::Memory().Visible());
        EXPECT_TRUE(MemoryRun::Menu().Active());
        const std::vector<GameRecord> records = run.Records();
        ASSERT_EQ(records.size(), 1u);
        const GameRecord& r = records[0];
        EXPECT_EQ(r.Game, 2);
        EXPECT_EQ(r.Level, 1);
        EXPECT_EQ(r.Phonemes, GL_SS);
        EXPECT_EQ(r.Positions, POS_NAGLOS);
        EXPECT_EQ(r.Completed, 1);
        EXPECT_EQ(r.Hints, 1);
        EXPECT_EQ(r.Correct, 6);  // every pair turned up at most twice per card
        EXPECT_EQ(r.Wrong, 1);
        EXPECT_GE(r.Seconds, 140);
    });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.App().StepsLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(BothSets, WholeGame, testing::Values(Screen{800, 600}, Screen{1024, 768}), Named);

class MemoryFromTheMenu : public testing::Test {
protected:
    void SetUp() override {
        if (!MemoryRun::PackBuilt()) GTEST_SKIP() << "the data pack is not built in " << testsupport::GameDir();
    }
};

TEST_F(MemoryFromTheMenu, EscStopsEarlyAndPlayingAgainDrawsNewWordsAndANewDeal) {
    MemoryRun run(1024, 768);
    std::vector<std::string> firstDeal;
    run.Step([&] { run.StartMemoryFromMenu(); });
    run.Step([&] {
        firstDeal = MemoryRun::Deal();
        FindAPair(run);
        run.Click(MemoryRun::Memory().HelpButton().GetImage());
    });
    run.Step([&] { run.PressEsc(); });
    run.Step([&] {
        ASSERT_TRUE(MemoryRun::Summary().Visible());
        const std::vector<GameRecord> records = run.Records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].Completed, 0);
        EXPECT_EQ(records[0].Correct, 2);
        EXPECT_EQ(records[0].Hints, 1);
        run.ClickPlayAgain();
    });
    run.Step([&] {
        EXPECT_FALSE(MemoryRun::Summary().Visible());
        ASSERT_TRUE(MemoryRun::Memory().Visible());
        EXPECT_NE(MemoryRun::Deal(), firstDeal);
        EXPECT_EQ(MemoryRun::Game().Remaining(), 6);
        EXPECT_EQ(MemoryRun::Memory().HintsLeft(), 3);
        EXPECT_TRUE(MemoryRun::Memory().HelpButton().GetImage().Visible());
        EXPECT_TRUE(BoardShowsBacks(run));
        EXPECT_EQ(StatRec()->Pomoc + StatRec()->Dobre + StatRec()->Zle, 0);
        FindAPair(run);
    });
    run.Step([&] { FindAPair(run); });
    run.Step([&] { FindAPair(run); });
    run.Step([&] {
        ASSERT_TRUE(MemoryRun::Summary().Visible());
        run.ClickEnd();
    });
    run.Step([&] {
        const std::vector<GameRecord> records = run.Records();
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[1].Completed, 1);
        EXPECT_EQ(records[1].Correct, 6);
        EXPECT_EQ(records[1].Hints, 0);
    });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.App().StepsLeft(), 0u);
}

// Esc in the pause after the last pair, and the summary answered before that pause would have
// ended: the game's end never comes back as a second record or a summary over the menu.
TEST_F(MemoryFromTheMenu, AStopInThePauseAfterTheLastPairIsTheGamesOnlyEnd) {
    MemoryRun run(800, 600);
    run.Step([&] { run.StartMemoryFromMenu(); });
    run.Step([&] { FindAPair(run); });
    run.Step([&] { FindAPair(run); });
    run.Step([&] {
        const auto [a, b] = PairInPlay();
        run.ClickCard(*a);
        run.ClickCard(*b);
        run.PressEsc();
    });
    run.Step([&] {
        ASSERT_TRUE(MemoryRun::Summary().Visible());
        ASSERT_EQ(run.Records().size(), 1u);
        EXPECT_EQ(run.Records()[0].Completed, 1);  // every pair had been found
        // The found word's large picture is gone: around the summary its place shows the background.
        const plat::Rect frame = MemoryRun::Memory().PictureRect();
        const plat::Rect summary = MemoryRun::Summary().BoundsRect();
        const auto background = MemoryRun::JpegPicture(memory::BackgroundPath(Display()));
        int compared = 0;
        for (int y = frame.Top; y < frame.Bottom; y += 3)
            for (int x = frame.Left; x < frame.Right; x += 3) {
                if (summary.Contains(x, y)) continue;
                ++compared;
                ASSERT_EQ(run.App().Pixel(x, y), background->Pixel(x - Display().OffsetX, y - Display().OffsetY)) << x << "," << y;
            }
        EXPECT_GT(compared, 100);
        run.ClickEnd();
    });
    run.Step([&] {
        EXPECT_TRUE(MemoryRun::Menu().Active());
        run.Wait(5000);
    });
    run.Step([&] {
        EXPECT_FALSE(MemoryRun::Summary().Visible());
        EXPECT_TRUE(MemoryRun::Menu().Active());
        EXPECT_EQ(run.Records().size(), 1u);
    });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.App().StepsLeft(), 0u);
}

TEST_F(MemoryFromTheMenu, ThreeHintsAGameAtLeast600msApartAndNoneDuringAPause) {
    MemoryRun run(1024, 768);
    const auto clickHelp = [&] { run.Click(MemoryRun::Memory().HelpButton().GetImage()); };
    run.Step([&] { run.StartMemoryFromMenu(); });
    run.Step([&] {
        clickHelp();
        run.Wait(550);
        clickHelp();  // 550 ms after the first hint ended: too early
    });
    run.Step([&] {
        EXPECT_EQ(StatRec()->Pomoc, 1);
        EXPECT_EQ(MemoryRun::Memory().HintsLeft(), 2);
        run.Wait(600);  // no sooner: a press within 500 ms of the last one is a double click
        clickHelp();
    });
    run.Step([&] {
        EXPECT_EQ(StatRec()->Pomoc, 2);
        const auto [a, b] = PairInPlay();
        run.ClickCard(*a);
        run.ClickCard(*b);
        run.Wait(700);
        clickHelp();  // in the pause after the pair
        run.Wait(600);
    });
    run.Step([&] {
        EXPECT_EQ(StatRec()->Pomoc, 2);
        clickHelp();
    });
    run.Step([&] {
        EXPECT_EQ(StatRec()->Pomoc, 3);
        EXPECT_EQ(MemoryRun::Memory().HintsLeft(), 0);
        EXPECT_FALSE(MemoryRun::Memory().HelpButton().GetImage().Visible());
        run.Wait(1000);
        clickHelp();  // where the button was
    });
    run.Step([&] {
        EXPECT_EQ(StatRec()->Pomoc, 3);
        run.PressEsc();
    });
    run.Step([&] { run.ClickPlayAgain(); });
    run.Step([&] {
        EXPECT_EQ(MemoryRun::Memory().HintsLeft(), 3);
        EXPECT_TRUE(MemoryRun::Memory().HelpButton().GetImage().Visible());
        EXPECT_EQ(StatRec()->Pomoc, 0);
    });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.App().StepsLeft(), 0u);
}

// The menu's own buttons reach only the five words with Ś; the test sets the record to all
// fifteen words (S, Ś and SZ) so that the larger boards can be filled.
struct Board {
    int level, width, height, cards;
};

class LargerBoards : public testing::TestWithParam<Board> {
protected:
    void SetUp() override {
        if (!MemoryRun::PackBuilt()) GTEST_SKIP() << "the data pack is not built in " << testsupport::GameDir();
    }
};

TEST_P(LargerBoards, ArePlayedToTheEnd) {
    const Board board = GetParam();
    MemoryRun run(board.width, board.height);
    run.Step([&] {
        UstVovore2().Poziom = static_cast<int16_t>(board.level);
        UstVovore2().Gloski = GL_S | GL_SS | GL_SZ;
        run.StartMemoryFromMenu();
    });
    run.Step([&] {
        ASSERT_EQ(MemoryRun::Game().SlotCount(), board.cards);
        EXPECT_TRUE(BoardShowsBacks(run));
        FindAPair(run);
    });
    for (int pair = 1; pair < board.cards / 2; ++pair) run.Step([&] { FindAPair(run); });
    run.Step([&] {
        ASSERT_TRUE(MemoryRun::Summary().Visible());
        run.PressEsc();  // the summary's Esc is its end
    });
    run.Step([&] {
        EXPECT_FALSE(MemoryRun::Memory().Visible());
        const std::vector<GameRecord> records = run.Records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].Level, board.level);
        EXPECT_EQ(records[0].Phonemes, GL_S | GL_SS | GL_SZ);
        EXPECT_EQ(records[0].Completed, 1);
        EXPECT_EQ(records[0].Correct, board.cards);
        EXPECT_EQ(records[0].Wrong, 0);
    });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.App().StepsLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Levels2And3, LargerBoards,
                         testing::Values(Board{2, 1024, 768, 12}, Board{3, 800, 600, 20}, Board{3, 1024, 768, 20}),
                         [](const testing::TestParamInfo<Board>& info) {
                             return "Level" + std::to_string(info.param.level) + "_" +
                                    std::to_string(info.param.width);
                         });

}  // namespace
}  // namespace memorye2e

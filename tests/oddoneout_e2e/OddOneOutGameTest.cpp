// Whole odd-one-out games through the real forms: from the menu's tab 3 and its start button,
// cards and buttons clicked at their places on the screen, to the summary, its answers and the
// statistics file.
#include <gtest/gtest.h>

#include "OddOneOutRun.h"
#include "app/CDisplay.h"
#include "app/Program.h"
#include "app/TFormKomunikat.h"
#include "content/Maski.h"
#include "content/WordPictures.h"
#include "games/oddoneout/OddOneOutLayout.h"
#include "games/oddoneout/TFormRoZidAdavor2.h"
#include "gfx/CTransBitmap.h"
#include "gfx/CZoom.h"
#include "gfx/Jpeg.h"
#include "gfx/controls/CPrzyciskP.h"
#include "gfx/controls/CPrzyciskW.h"
#include "play/CStatRec.h"
#include "play/CUstGry.h"
#include "play/TFormKoniecGry.h"
#include "menu/TFormMain.h"

namespace oddoneoute2e {
namespace {

struct Screen {
    int width, height;
};

std::string Named(const testing::TestParamInfo<Screen>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

int64_t Now() { return plat::App().GetClock().NowMs(); }

bool ShowsSolvedMark(OddOneOutRun& run) {
    const plat::Rect r = OddOneOutRun::Game().CardRect(OddOneOutRun::OddSlot());
    const plat::Colour mark = CgraNiep_Karty::kSolvedMarkColour;
    return run.App().Pixel(r.Left - 3, r.Top + 40) == mark && run.App().Pixel(r.Right + 2, r.Top + 40) == mark &&
           run.App().Pixel(r.Left + 30, r.Top - 3) == mark;
}

// The background of the run's set, as the screen shows it where nothing lies over it.
bool ShowsBackground(OddOneOutRun& run, const plat::Rect& r) {
    plat::Bitmap background;
    if (!DecodeJpegFile(oddoneout::BackgroundPath(Display()), background)) return false;
    for (int y = r.Top; y < r.Bottom; y += 2)
        for (int x = r.Left; x < r.Right; x += 2)
            if (run.App().Pixel(x, y) != background.Pixel(x - Display().OffsetX, y - Display().OffsetY)) return false;
    return true;
}

// The odd card clicked, then the next button (but for the last task).
void SolveAndGoOn(OddOneOutRun& run) {
    run.ClickCard(OddOneOutRun::OddSlot());
    if (OddOneOutRun::Game().Current() < OddOneOutRun::Game().TaskCount() - 1) run.Click(OddOneOutRun::Form().NextButton());
}

class WholeGame : public testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        if (!OddOneOutRun::PackBuilt()) GTEST_SKIP() << "the data pack is not built in " << testsupport::GameDir();
    }
};

// A child at level 1: help on the first task, a wrong card on the first and the third, the odd
// card of every task, then stop; the summary is answered with "end".
TEST_P(WholeGame, FromTheMenuToTheStatisticsFile) {
    OddOneOutRun run(GetParam().width, GetParam().height);
    size_t soundsBefore = 0;
    run.Step([&] { run.StartFromMenu(); });
    run.Step([&] {
        ASSERT_TRUE(OddOneOutRun::Form().Visible());
        ASSERT_EQ(OddOneOutRun::Game().TaskCount(), 5);
        ASSERT_EQ(OddOneOutRun::Game().CardsPerTask(), 4);
        EXPECT_EQ(OddOneOutRun::Game().CardSize(), (Display().IsSmallSet() ? plat::Size{70, 95} : plat::Size{93, 126}));
        EXPECT_TRUE(run.ShowsTask());
        soundsBefore = run.App().Sounds().size();
        run.Click(OddOneOutRun::Form().HelpButton());
    });
    run.Step([&] {
        const CgraNiep_Karty::STask& task = OddOneOutRun::Game().CurrentTask();
        EXPECT_EQ(run.WordsSaid(soundsBefore, false),
                  std::vector<std::string>{task.cards[static_cast<size_t>(task.oddIndex)]->name});
        EXPECT_FALSE(task.solved);
        EXPECT_EQ(StatRec()->Pomoc, 1);
        run.ClickCard(OddOneOutRun::WrongSlot());
        run.ClickCard(OddOneOutRun::OddSlot());
    });
    run.Step([&] {
        EXPECT_TRUE(OddOneOutRun::Game().CurrentTask().solved);
        EXPECT_TRUE(ShowsSolvedMark(run));
        EXPECT_EQ(StatRec()->Dobre, 1);
        EXPECT_EQ(StatRec()->Zle, 1);
        run.Click(OddOneOutRun::Form().NextButton());
    });
    run.Step([&] {
        EXPECT_EQ(OddOneOutRun::Game().Current(), 1);
        EXPECT_TRUE(run.ShowsTask());
        EXPECT_FALSE(ShowsSolvedMark(run));
        SolveAndGoOn(run);
    });
    run.Step([&] {
        run.ClickCard(OddOneOutRun::WrongSlot());
        SolveAndGoOn(run);
    });
    run.Step([&] { SolveAndGoOn(run); });
    run.Step([&] { SolveAndGoOn(run); });
    run.Step([&] {
        EXPECT_EQ(OddOneOutRun::Game().Current(), 4);
        EXPECT_TRUE(OddOneOutRun::Game().AllSolved());
        // The game waits for stop, also after the last task.
        EXPECT_FALSE(OddOneOutRun::Summary().Visible());
        run.Click(OddOneOutRun::Form().StopButton());
    });
    run.Step([&] {
        ASSERT_TRUE(OddOneOutRun::Summary().Visible());
        EXPECT_EQ(OddOneOutRun::Summary().lab_Dobre->Caption(), "5");
        EXPECT_EQ(OddOneOutRun::Summary().lab_Zle->Caption(), "2");
        EXPECT_EQ(OddOneOutRun::Summary().lab_Pomoc->Caption(), "1");
        run.ClickEnd();
    });
    run.Step([&] {
        EXPECT_FALSE(OddOneOutRun::Summary().Visible());
        EXPECT_FALSE(OddOneOutRun::Form().Visible());
        EXPECT_TRUE(OddOneOutRun::Menu().Active());
        // Closing the form gave every picture of the game back.
        for (int i = 0; i < kOriginalWordCount; ++i) EXPECT_EQ(Slowa().Entry(i).picture, nullptr);
        const std::vector<GameRecord> records = run.Records();
        ASSERT_EQ(records.size(), 1u);
        const GameRecord& r = records[0];
        EXPECT_EQ(r.Game, 3);
        EXPECT_EQ(r.Level, 1);
        EXPECT_EQ(r.Phonemes, GL_SS);
        EXPECT_EQ(r.Positions, POS_NAGLOS);
        EXPECT_EQ(r.Completed, 1);
        EXPECT_EQ(r.Hints, 1);
        EXPECT_EQ(r.Correct, 5);
        EXPECT_EQ(r.Wrong, 2);
    });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.App().StepsLeft(), 0u);
}

// On the first task only next is shown, on the last only previous, both in between.
TEST_P(WholeGame, PreviousAndNextAreShownOnlyWhereThereIsATaskToGoTo) {
    OddOneOutRun run(GetParam().width, GetParam().height);
    const auto expectButtons = [&](bool previous, bool next) {
        TFormRoZidAdavor2& form = OddOneOutRun::Form();
        EXPECT_EQ(form.PreviousButton().Visible(), previous) << "task " << OddOneOutRun::Game().Current();
        EXPECT_EQ(form.NextButton().Visible(), next) << "task " << OddOneOutRun::Game().Current();
        EXPECT_EQ(ShowsBackground(run, form.PreviousButton().BoundsRect()), !previous);
        EXPECT_EQ(ShowsBackground(run, form.NextButton().BoundsRect()), !next);
        EXPECT_TRUE(run.ShowsTask());
    };
    // A second press within 500 ms is a double click, not a second move: the child waits.
    const auto press = [&](CPrzyciskW& button) {
        run.App().Wait(600);
        run.Click(button);
    };
    run.Step([&] { run.StartFromMenu(); });
    run.Step([&] {
        expectButtons(false, true);
        press(OddOneOutRun::Form().NextButton());
    });
    for (int task = 1; task < 4; ++task)
        run.Step([&] {
            expectButtons(true, true);
            press(OddOneOutRun::Form().NextButton());
        });
    run.Step([&] {
        EXPECT_EQ(OddOneOutRun::Game().Current(), 4);
        expectButtons(true, false);
        press(OddOneOutRun::Form().PreviousButton());
    });
    run.Step([&] {
        expectButtons(true, true);
        for (int i = 0; i < 3; ++i) press(OddOneOutRun::Form().PreviousButton());
    });
    run.Step([&] {
        EXPECT_EQ(OddOneOutRun::Game().Current(), 0);
        expectButtons(false, true);
        run.PressEsc();
    });
    run.Step([&] { run.ClickEnd(); });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.App().StepsLeft(), 0u);
}

// A right click: the card's large picture in the frame centred on the card, its word said, the
// pause, and the screen exactly as before.
TEST_P(WholeGame, ARightClickZoomsTheCardAndLeavesTheScreenAsItWas) {
    OddOneOutRun run(GetParam().width, GetParam().height);
    std::unique_ptr<plat::Bitmap> before, during;
    size_t soundsBefore = 0;
    int64_t clickTime = 0;
    run.Step([&] { run.StartFromMenu(); });
    run.Step([&] {
        before = run.ScreenCopy();
        soundsBefore = run.App().Sounds().size();
        const plat::Rect first = OddOneOutRun::Game().CardRect(0);
        run.App().RightClick(first.Right + 3, first.Top + 20);  // between cards: nothing
    });
    run.Step([&] {
        EXPECT_EQ(run.App().Sounds().size(), soundsBefore);
        EXPECT_TRUE(OddOneOutRun::Shows(run.App().Screen(), *before, 0, 0));
        run.WatchPresents([&](const plat::Bitmap& screen) {
            if (during) return;
            during = std::make_unique<plat::Bitmap>();
            during->Assign(screen);
        });
        clickTime = Now();
        run.RightClickCard(1);
    });
    run.Step([&] {
        run.WatchPresents(nullptr);
        const CgraNiep_Karty& game = OddOneOutRun::Game();
        const std::string name = game.CurrentTask().cards[1]->name;
        EXPECT_EQ(run.WordsSaid(soundsBefore, true), std::vector<std::string>{name});
        const plat::SoundRecord& said = run.App().Sounds().back();
        EXPECT_GE(Now() - clickTime, said.LengthMs + CZoom::kPauseAfterWordMs);
        // The frame of the set, centred on the card.
        const CZoom& zoom = OddOneOutRun::Form().Zoom();
        const plat::Size frame = Display().IsSmallSet() ? plat::Size{282, 212} : plat::Size{364, 274};
        const plat::Rect card = game.CardRect(1);
        const int cx = card.Left + card.Width() / 2, cy = card.Top + card.Height() / 2;
        EXPECT_EQ(zoom.ZoomRect(), plat::Rect::FromSize(cx - frame.Width / 2, cy - frame.Height / 2, frame.Width, frame.Height));
        ASSERT_NE(during, nullptr);
        // The middle of the window shows the word's large picture, the frame's edge is drawn,
        // and nothing outside the frame changed.
        const plat::Size window = zoom.WindowSize();
        const auto picture = LoadWordPicture(name, window.Width, window.Height);
        const plat::Point w{zoom.ZoomRect().Left + zoom.WindowOffset().X, zoom.ZoomRect().Top + zoom.WindowOffset().Y};
        EXPECT_EQ(during->Pixel(w.X + window.Width / 2, w.Y + window.Height / 2),
                  picture->Pixel(window.Width / 2, window.Height / 2));
        EXPECT_NE(during->Pixel(zoom.ZoomRect().Left + 10, cy), before->Pixel(zoom.ZoomRect().Left + 10, cy));
        EXPECT_EQ(during->Pixel(zoom.ZoomRect().Left - 1, cy), before->Pixel(zoom.ZoomRect().Left - 1, cy));
        EXPECT_EQ(during->Pixel(cx, zoom.ZoomRect().Bottom), before->Pixel(cx, zoom.ZoomRect().Bottom));
        // Afterwards the screen is exactly as before, and nothing was counted.
        EXPECT_TRUE(OddOneOutRun::Shows(run.App().Screen(), *before, 0, 0));
        EXPECT_EQ(StatRec()->Dobre + StatRec()->Zle + StatRec()->Pomoc, 0);
        run.PressEsc();
    });
    run.Step([&] { run.ClickEnd(); });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.App().StepsLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(BothSets, WholeGame, testing::Values(Screen{800, 600}, Screen{1024, 768}), Named);

class OddOneOutFromTheMenu : public testing::Test {
protected:
    void SetUp() override {
        if (!OddOneOutRun::PackBuilt()) GTEST_SKIP() << "the data pack is not built in " << testsupport::GameDir();
    }
};

// Say: each card of the row flashed and said in order. A stop pressed while the words are said
// is the game's end once, after the last word.
TEST_F(OddOneOutFromTheMenu, SayAllSaysTheRowInOrderAndAStopMeanwhileComesAfterIt) {
    OddOneOutRun run(1024, 768);
    size_t soundsBefore = 0;
    std::vector<std::string> row;
    run.Step([&] { run.StartFromMenu(); });
    run.Step([&] {
        for (int i = 0; i < 4; ++i) row.push_back(OddOneOutRun::Game().CurrentTask().cards[static_cast<size_t>(i)]->name);
        soundsBefore = run.App().Sounds().size();
        run.Click(OddOneOutRun::Form().SayButton());
    });
    run.Step([&] {
        EXPECT_EQ(run.WordsSaid(soundsBefore, true), row);
        EXPECT_TRUE(run.ShowsTask());
        soundsBefore = run.App().Sounds().size();
        run.Click(OddOneOutRun::Form().SayButton());
        run.Click(OddOneOutRun::Form().StopButton());
    });
    run.Step([&] {
        EXPECT_EQ(run.WordsSaid(soundsBefore, true), row);
        ASSERT_TRUE(OddOneOutRun::Summary().Visible());
        ASSERT_EQ(run.Records().size(), 1u);
        EXPECT_EQ(run.Records()[0].Wrong, 5);  // five unsolved tasks, counted once
        run.ClickEnd();
    });
    run.Step([&] {
        EXPECT_FALSE(OddOneOutRun::Form().Visible());
        EXPECT_EQ(run.Records().size(), 1u);
    });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.App().StepsLeft(), 0u);
}

// Esc pressed while a wrong card flashes or a card is zoomed: the flash or the zoom runs to its
// end (the wrong answer counted, the word said), then the game ends once.
TEST_F(OddOneOutFromTheMenu, AStopDuringAFlashOrAZoomComesAfterIt) {
    OddOneOutRun run(800, 600);
    size_t soundsBefore = 0;
    std::string zoomed;
    run.Step([&] { run.StartFromMenu(); });
    run.Step([&] {
        run.ClickCard(OddOneOutRun::WrongSlot());
        run.PressEsc();
    });
    run.Step([&] {
        ASSERT_TRUE(OddOneOutRun::Summary().Visible());
        ASSERT_EQ(run.Records().size(), 1u);
        EXPECT_EQ(run.Records()[0].Wrong, 1 + 5);
        run.ClickPlayAgain();
    });
    run.Step([&] {
        soundsBefore = run.App().Sounds().size();
        zoomed = OddOneOutRun::Game().CurrentTask().cards[2]->name;
        run.RightClickCard(2);
        run.PressEsc();
    });
    run.Step([&] {
        EXPECT_EQ(run.WordsSaid(soundsBefore, true), std::vector<std::string>{zoomed});
        ASSERT_TRUE(OddOneOutRun::Summary().Visible());
        ASSERT_EQ(run.Records().size(), 2u);
        EXPECT_EQ(run.Records()[1].Wrong, 5);
        run.ClickEnd();
    });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.App().StepsLeft(), 0u);
}

// Stop with three of five tasks solved: three right answers, the wrong click plus the two
// unsolved tasks as wrong answers, not finished. Play again, then every task and Esc: finished.
TEST_F(OddOneOutFromTheMenu, StopCountsUnsolvedTasksAsWrongAndPlayingAgainStartsAfresh) {
    OddOneOutRun run(800, 600);
    bool pleaseWaitSeen = false;
    run.Step([&] { run.StartFromMenu(); });
    run.Step([&] {
        run.ClickCard(OddOneOutRun::WrongSlot());
        SolveAndGoOn(run);
    });
    run.Step([&] { SolveAndGoOn(run); });
    run.Step([&] {
        run.ClickCard(OddOneOutRun::OddSlot());
        run.ClickCard(OddOneOutRun::OddSlot());  // a solved task takes no more clicks
    });
    run.Step([&] {
        EXPECT_EQ(OddOneOutRun::Game().UnsolvedCount(), 2);
        run.Click(OddOneOutRun::Form().StopButton());
    });
    run.Step([&] {
        ASSERT_TRUE(OddOneOutRun::Summary().Visible());
        EXPECT_EQ(OddOneOutRun::Summary().lab_Dobre->Caption(), "3");
        EXPECT_EQ(OddOneOutRun::Summary().lab_Zle->Caption(), "3");
        const std::vector<GameRecord> records = run.Records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].Correct, 3);
        EXPECT_EQ(records[0].Wrong, 3);
        EXPECT_EQ(records[0].Completed, 0);
        // While the new game is prepared, the please-wait picture is on the screen.
        CTransBitmap& sprite = OddOneOutRun::Menu().PleaseWait();
        ASSERT_NE(sprite.Colour(), nullptr);
        ASSERT_EQ(sprite.Alpha()->Pixel(160, 60) & 0xFF, 255u);
        const plat::Colour middle = sprite.Colour()->Pixel(160, 60);
        run.WatchPresents([&, middle](const plat::Bitmap& screen) {
            pleaseWaitSeen = pleaseWaitSeen || screen.Pixel(400, 300) == middle;
        });
        run.ClickPlayAgain();
    });
    run.Step([&] {
        run.WatchPresents(nullptr);
        EXPECT_TRUE(pleaseWaitSeen);
        EXPECT_FALSE(OddOneOutRun::Summary().Visible());
        ASSERT_TRUE(OddOneOutRun::Form().Visible());
        EXPECT_EQ(OddOneOutRun::Game().Current(), 0);
        EXPECT_EQ(OddOneOutRun::Game().UnsolvedCount(), 5);
        EXPECT_FALSE(OddOneOutRun::Form().PreviousButton().Visible());
        EXPECT_TRUE(OddOneOutRun::Form().NextButton().Visible());
        EXPECT_TRUE(run.ShowsTask());
        EXPECT_FALSE(ShowsSolvedMark(run));
        EXPECT_EQ(StatRec()->Pomoc + StatRec()->Dobre + StatRec()->Zle, 0);
        SolveAndGoOn(run);
    });
    for (int task = 1; task < 5; ++task) run.Step([&] { SolveAndGoOn(run); });
    run.Step([&] { run.PressEsc(); });
    run.Step([&] {
        ASSERT_TRUE(OddOneOutRun::Summary().Visible());
        const std::vector<GameRecord> records = run.Records();
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[1].Completed, 1);
        EXPECT_EQ(records[1].Correct, 5);
        EXPECT_EQ(records[1].Wrong, 0);
        run.ClickEnd();
    });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.App().StepsLeft(), 0u);
}

// The SZ row is told apart from the S row: every task shows SZ-row words and one S-row word.
TEST_F(OddOneOutFromTheMenu, PractisingTheSZRowContrastsItWithTheSRow) {
    OddOneOutRun run(800, 600);
    run.Step([&] {
        UstRoZidAdavor2().Gloski = GL_SZ | GL_ZZ | GL_CZ | GL_DZZ;
        run.StartFromMenu();
    });
    run.Step([&] {
        ASSERT_TRUE(OddOneOutRun::Form().Visible());
        EXPECT_FALSE(Forms().Komunikat->Visible());
        const CgraNiep_Karty& game = OddOneOutRun::Game();
        ASSERT_GT(game.TaskCount(), 0);
        for (int t = 0; t < game.TaskCount(); ++t) {
            const CgraNiep_Karty::STask& task = game.Task(t);
            for (int i = 0; i < game.CardsPerTask(); ++i) {
                const int row = task.cards[static_cast<size_t>(i)]->flags & GL_ALL;
                if (i == task.oddIndex)
                    EXPECT_NE(row & (GL_S | GL_Z | GL_C | GL_DZ), 0) << "task " << t;
                else
                    EXPECT_NE(row & (GL_SZ | GL_ZZ | GL_CZ | GL_DZZ), 0) << "task " << t;
            }
        }
        run.PressEsc();
    });
    run.Step([&] { run.ClickEnd(); });
    EXPECT_EQ(run.Run(), 0);
}

// Twenty games in a row through play again, each with a task solved: exactly twenty records.
TEST_F(OddOneOutFromTheMenu, TwentyGamesInARowWriteTwentyRecords) {
    OddOneOutRun run(1024, 768);
    run.Step([&] { run.StartFromMenu(); });
    for (int game = 0; game < 20; ++game) {
        run.Step([&] {
            ASSERT_TRUE(OddOneOutRun::Form().Visible());
            EXPECT_TRUE(run.ShowsTask());
            run.ClickCard(OddOneOutRun::OddSlot());
            run.PressEsc();
        });
        run.Step([&, game] {
            ASSERT_TRUE(OddOneOutRun::Summary().Visible());
            if (game < 19)
                run.ClickPlayAgain();
            else
                run.ClickEnd();
        });
    }
    run.Step([&] {
        EXPECT_FALSE(OddOneOutRun::Form().Visible());
        const std::vector<GameRecord> records = run.Records();
        ASSERT_EQ(records.size(), 20u);
        for (const GameRecord& r : records) {
            EXPECT_EQ(r.Game, 3);
            EXPECT_EQ(r.Correct, 1);
            EXPECT_EQ(r.Wrong, 4);
            EXPECT_EQ(r.Completed, 0);
        }
    });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.App().StepsLeft(), 0u);
}

// The menu's own buttons reach only Ś; the record is set to S and Ś so that both combinations
// take turns over the longer games.
struct Level {
    int level, width, height, cards, tasks;
};

class LargerGames : public testing::TestWithParam<Level> {
protected:
    void SetUp() override {
        if (!OddOneOutRun::PackBuilt()) GTEST_SKIP() << "the data pack is not built in " << testsupport::GameDir();
    }
};

TEST_P(LargerGames, ArePlayedToTheEnd) {
    const Level level = GetParam();
    OddOneOutRun run(level.width, level.height);
    run.Step([&] {
        UstRoZidAdavor2().Poziom = static_cast<int16_t>(level.level);
        UstRoZidAdavor2().Gloski = GL_S | GL_SS;
        run.StartFromMenu();
    });
    run.Step([&] {
        ASSERT_EQ(OddOneOutRun::Game().TaskCount(), level.tasks);
        ASSERT_EQ(OddOneOutRun::Game().CardsPerTask(), level.cards);
        EXPECT_TRUE(run.ShowsTask());
        SolveAndGoOn(run);
    });
    for (int task = 1; task < level.tasks; ++task)
        run.Step([&] {
            EXPECT_TRUE(run.ShowsTask());
            SolveAndGoOn(run);
        });
    run.Step([&] {
        EXPECT_TRUE(OddOneOutRun::Game().AllSolved());
        run.Click(OddOneOutRun::Form().StopButton());
    });
    run.Step([&] {
        ASSERT_TRUE(OddOneOutRun::Summary().Visible());
        run.PressEsc();  // the summary's Esc is its end
    });
    run.Step([&] {
        EXPECT_FALSE(OddOneOutRun::Form().Visible());
        const std::vector<GameRecord> records = run.Records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].Level, level.level);
        EXPECT_EQ(records[0].Phonemes, GL_S | GL_SS);
        EXPECT_EQ(records[0].Completed, 1);
        EXPECT_EQ(records[0].Correct, level.tasks);
        EXPECT_EQ(records[0].Wrong, 0);
    });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.App().StepsLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Levels2And3, LargerGames,
                         testing::Values(Level{2, 1024, 768, 5, 10}, Level{3, 800, 600, 6, 15},
                                         Level{3, 1024, 768, 6, 15}),
                         [](const testing::TestParamInfo<Level>& info) {
                             return "Level" + std::to_string(info.param.level) + "_" + std::to_string(info.param.width);
                         });

}  // namespace
}  // namespace oddoneoute2e

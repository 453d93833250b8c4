// Diver games through the real forms: from the menu's tab 4 and its start button, arrow keys
// chosen from what the game shows, to the summary, its answers and the statistics file.
#include <gtest/gtest.h>

#include <memory>

#include "DiverRun.h"
#include "app/CDisplay.h"
#include "games/diver/TFormZuvad.h"
#include "gfx/CTransBitmap.h"
#include "gfx/controls/CPrzyciskW.h"
#include "play/CUstGry.h"
#include "menu/TFormMain.h"
#include "platform/Keys.h"

namespace divere2e {
namespace {

struct Screen {
    int width, height;
};

std::string Named(const testing::TestParamInfo<Screen>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

TFormZuvad& Form() { return DiverRun::Diver(); }

// From the menu to the first moment the child can steer.
void OpenAndWaitForControl(DiverRun& run) {
    run.Do([&] { run.StartDiverFromMenu(); });
    run.Phase([] { return DiverRun::DiverShown() && Form().InControl(); }, 400);
}

// Answers the summary with "end" and waits for the menu.
void EndFromSummary(DiverRun& run) {
    run.Phase([] { return DiverRun::SummaryShown(); }, 50);
    run.Do([&] { run.ClickEnd(); });
    run.Phase([] { return !DiverRun::DiverShown(); }, 50);
}

class WholeGame : public testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        if (!DiverRun::PackBuilt()) GTEST_SKIP() << "the data pack is not built in " << testsupport::GameDir();
    }
};

// Level 1: both stages crossed by jumps onto correct rafts, one wrong jump, the exit at the
// marked height, and the summary; the record says completed.
TEST_P(WholeGame, LevelOneFromTheMenuToTheStatisticsFile) {
    DiverRun run(GetParam().width, GetParam().height);
    Pilot pilot(run, 1);
    int stagesSeen = 0;
    bool labelsOk = true;
    OpenAndWaitForControl(run);
    run.Do([&] {
        EXPECT_EQ(Form().FramePeriod(), Display().IsSmallSet() ? 51 : 40);
        EXPECT_EQ(Form().Position(), TFormZuvad::kLeftPlatform);
        EXPECT_EQ(Form().Diver().X, Form().Layout().StartX);
    });
    run.Phase([&] {
        if (DiverRun::DiverShown() && Form().Game().StageIndex + 1 > stagesSeen) {
            stagesSeen = Form().Game().StageIndex + 1;
            labelsOk = labelsOk && Form().Game().Stages.Count() == 8;
        }
        return pilot.Tick();
    });
    run.Do([&] {
        EXPECT_TRUE(Form().Game().Completed);
        EXPECT_TRUE(Form().Game().IsLastStage());
    });
    EndFromSummary(run);
    run.Run();

    EXPECT_EQ(stagesSeen, 2);
    EXPECT_TRUE(labelsOk);
    EXPECT_EQ(pilot.WrongJumps, 1);
    EXPECT_EQ(pilot.Exits, 2);
    EXPECT_GE(pilot.CorrectJumps, 6) << "at least three pipes crossed in each stage";
    const auto records = run.Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Game, CUstGry::kZuvad);
    EXPECT_EQ(records[0].Completed, 1);
    EXPECT_EQ(records[0].Correct, pilot.CorrectJumps);
    EXPECT_GE(records[0].Wrong, 1);
    EXPECT_EQ(records[0].Phonemes, GL_SS);
}

// Esc shows the summary; the frames go on under it, so the rafts keep moving behind it.
TEST_P(WholeGame, EscBeforeTheEndWritesNotCompleted) {
    DiverRun run(GetParam().width, GetParam().height);
    int yUnderSummary = 0;
    OpenAndWaitForControl(run);
    run.Do([&] { run.PressEsc(); });
    run.Phase([&] {
        if (!DiverRun::SummaryShown()) return false;
        yUnderSummary = Form().Pipe(0).Rafts.First()->Value->Y;
        return true;
    }, 50);
    run.Frames(10);
    run.Do([&] {
        EXPECT_TRUE(DiverRun::SummaryShown());
        EXPECT_NE(Form().Pipe(0).Rafts.First()->Value->Y, yUnderSummary);
    });
    EndFromSummary(run);
    run.Run();
    const auto records = run.Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Completed, 0);
}

// Play again prepares a new game, which loads every picture and keeps the window busy: the
// please-wait picture reaches the screen before that, not only the window's pixels.
TEST_P(WholeGame, PlayAgainPutsThePleaseWaitPictureOnTheScreen) {
    DiverRun run(GetParam().width, GetParam().height);
    const int centreX = GetParam().width / 2, centreY = GetParam().height / 2;
    bool pleaseWaitSeen = false;
    OpenAndWaitForControl(run);
    run.Do([&] { run.PressEsc(); });
    run.Phase([] { return DiverRun::SummaryShown(); }, 50);
    run.Do([&] {
        CTransBitmap& sprite = DiverRun::Menu().PleaseWait();
        ASSERT_NE(sprite.Colour(), nullptr);
        const int x = sprite.Colour()->Width() / 2, y = sprite.Colour()->Height() / 2;
        ASSERT_EQ(sprite.Alpha()->Pixel(x, y) & 0xFF, 255u);
        const plat::Colour middle = sprite.Colour()->Pixel(x, y);
        ASSERT_NE(run.App().Screen().Pixel(centreX, centreY), middle);
        run.App().Backend().OnPresent = [&, middle](const plat::Bitmap& screen) {
            if (pleaseWaitSeen || screen.Pixel(centreX, centreY) != middle) return;
            pleaseWaitSeen = true;
            run.Photograph("diver-please-wait-" + Named({GetParam(), 0}) + ".png");
        };
        run.ClickPlayAgain();
    });
    run.Do([&] {
        run.App().Backend().OnPresent = nullptr;
        EXPECT_TRUE(pleaseWaitSeen);
        run.PressEsc();
    });
    EndFromSummary(run);
    run.Run();
    EXPECT_EQ(run.Records().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(BothSets, WholeGame, testing::Values(Screen{800, 600}, Screen{1024, 768}), Named);

class DiverPlay : public testing::Test {
protected:
    void SetUp() override {
        if (!DiverRun::PackBuilt()) GTEST_SKIP() << "the data pack is not built in " << testsupport::GameDir();
    }
};

// Onto a raft of pipe 1, then no more keys: the raft carries the diver out, which counts a wrong
// answer, and he walks in again from the left.
TEST_F(DiverPlay, ACarryOutRestartsFromTheLeft) {
    DiverRun run(800, 600);
    bool lost = false;
    OpenAndWaitForControl(run);
    run.Phase([&] {
        const CZuvadRura::STratwa* raft = Form().Pipe(0).LandingRaft(Form().Diver());
        if (raft && raft->Correct) {
            run.PressRight();
            return true;
        }
        return false;
    });
    run.Phase([] { return Form().Position() == 0 && Form().Pipe(0).RiderSettled; }, 50);
    run.Phase([&] {
        lost = lost || (Form().Paused() && Form().Pipe(0).Rider == nullptr);
        return lost && Form().InControl();
    }, 2000);
    run.Do([&] {
        EXPECT_EQ(Form().Position(), TFormZuvad::kLeftPlatform);
        EXPECT_EQ(Form().Diver().X, Form().Layout().StartX);
        EXPECT_EQ(Form().Diver().Y, Form().Layout().StartY);
        EXPECT_TRUE(Form().Diver().Visible);
        run.PressEsc();
    });
    EndFromSummary(run);
    run.Run();
    EXPECT_TRUE(lost);
    const auto records = run.Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Correct, 1);
    EXPECT_EQ(records[0].Wrong, 1);
}

// Help while the rafts are covered and again in play: two hints; in play it marks the wrong
// rafts for about three seconds.
TEST_F(DiverPlay, HelpCountsAHintEvenWhenThePipesAreCovered) {
    DiverRun run(800, 600);
    run.Do([&] { run.StartDiverFromMenu(); });
    run.Phase([] { return DiverRun::DiverShown(); }, 50);
    run.Do([&] { run.Click(Form().HelpButton()); });
    run.Do([&] { EXPECT_EQ(Form().Pipe(0).HighlightMode, CZuvadRura::kBlankMode); });
    run.Phase([] { return Form().InControl(); }, 400);
    run.Do([&] { run.Click(Form().HelpButton()); });
    run.Do([&] {
        for (int i = 0; i < TFormZuvad::kPipes; ++i) {
            EXPECT_EQ(Form().Pipe(i).HighlightMode, CZuvadRura::kHintMode);
            EXPECT_GT(Form().Pipe(i).HighlightTimer, 50);
        }
        run.PressEsc();
    });
    EndFromSummary(run);
    run.Run();
    const auto records = run.Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Hints, 2);
}

// A jump onto a wrong raft of pipe 1: one wrong answer, the error voice when he lands, and back
// on the left platform six frames later, at the height he reached; Position never changes.
TEST_F(DiverPlay, AWrongJumpCountsPlaysTheErrorAndReturns) {
    DiverRun run(800, 600);
    size_t soundsBefore = 0;
    OpenAndWaitForControl(run);
    run.Phase([&] {
        const CZuvadRura::STratwa* raft = Form().Pipe(0).LandingRaft(Form().Diver());
        if (!raft || raft->Correct) return false;
        soundsBefore = run.App().Sounds().size();
        run.PressRight();
        return true;
    });
    run.Phase([&] {
        EXPECT_EQ(Form().Position(), TFormZuvad::kLeftPlatform);
        return Form().InControl();
    }, 40);
    run.Do([&] {
        EXPECT_EQ(Form().Diver().X, Form().Layout().StartX);
        // He comes back at the height he reached on the raft, within the steering range.
        EXPECT_GE(Form().Diver().Y, Form().Diver().MinY);
        EXPECT_LE(Form().Diver().Y, Form().Diver().MaxY);
        bool errorVoice = false;
        for (size_t i = soundsBefore; i < run.App().Sounds().size(); ++i)
            errorVoice = errorVoice || run.App().Sounds()[i].Path.find("Data/Intf/Smd/b") != std::string::npos;
        EXPECT_TRUE(errorVoice);
        run.PressEsc();
    });
    EndFromSummary(run);
    run.Run();
    ASSERT_EQ(run.Records().size(), 1u);
    EXPECT_EQ(run.Records()[0].Wrong, 1);
    EXPECT_EQ(run.Records()[0].Correct, 0);
}

// Key-downs repeated while the right arrow is held jump once; a new press jumps again.
TEST_F(DiverPlay, AHeldRightArrowJumpsOnce) {
    DiverRun run(800, 600);
    int offeredWhileHeld = 0;
    OpenAndWaitForControl(run);
    run.Phase([&] {
        const CZuvadRura::STratwa* raft = Form().Pipe(0).LandingRaft(Form().Diver());
        if (!raft || !raft->Correct) return false;
        run.App().KeyDown(plat::VK_RIGHT);
        return true;
    });
    // Held: the system repeats the key-down every frame, no key-up.
    run.Phase([&] {
        run.App().KeyDown(plat::VK_RIGHT, true);
        if (Form().InControl() && Form().Pipe(1).LandingRaft(Form().Diver())) ++offeredWhileHeld;
        EXPECT_EQ(Form().Position(), 0);
        return offeredWhileHeld >= 5 || Form().Pipe(0).WillLoseRider(TFormZuvad::kSafeFrames + 10);
    }, 400);
    run.Do([&] {
        EXPECT_GE(offeredWhileHeld, 1) << "pipe 2 offered a raft while the key was held";
        run.App().KeyUp(plat::VK_RIGHT);
    });
    run.Phase([&] {
        if (!Form().InControl() || !Form().Pipe(1).LandingRaft(Form().Diver())) return false;
        run.PressRight();
        return true;
    }, 400);
    run.Do([&] {
        EXPECT_GT(Form().Diver().Steps, 0) << "a new press jumps";
        run.PressEsc();
    });
    EndFromSummary(run);
    run.Run();
    ASSERT_EQ(run.Records().size(), 1u);
    EXPECT_EQ(run.Records()[0].Correct + run.Records()[0].Wrong, 2);
}

// Twenty games through play-again: nineteen stopped with Esc once the diver is in play, the last
// one played to its end; exactly twenty records, only the last completed.
TEST_F(DiverPlay, TwentyGamesInARowThroughPlayAgain) {
    DiverRun run(800, 600);
    constexpr int kGames = 20;
    Pilot pilot(run);
    OpenAndWaitForControl(run);
    for (int game = 0; game + 1 < kGames; ++game) {
        run.Do([&] { run.PressEsc(); });
        run.Phase([] { return DiverRun::SummaryShown(); }, 50);
        run.Do([&] { run.ClickPlayAgain(); });
        run.Phase([] { return !DiverRun::SummaryShown() && Form().InControl(); }, 400);
    }
    run.Phase([&] { return pilot.Tick(); });
    EndFromSummary(run);
    run.Run();
    const auto records = run.Records();
    ASSERT_EQ(records.size(), static_cast<size_t>(kGames));
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].Game, CUstGry::kZuvad);
        EXPECT_EQ(records[i].Completed, i + 1 == records.size() ? 1 : 0) << i;
    }
}

}  // namespace
}  // namespace divere2e

// The window answers while the game says words: a child who presses again and again during say-all
// neither freezes the window nor sets off one say-all after another, and a stop made meanwhile
// ends the game right after the word being said.
#include <gtest/gtest.h>

#include "OddOneOutRun.h"
#include "games/oddoneout/TFormRoZidAdavor2.h"
#include "gfx/controls/CPrzyciskW.h"
#include "play/CUstGry.h"
#include "play/TFormKoniecGry.h"

namespace oddoneoute2e {
namespace {

int64_t Now() { return plat::App().GetClock().NowMs(); }

// Words said whole since `from`: played with waiting, not left unsaid by a stop.
int WordsSaidWhole(const OddOneOutRun& run, size_t from) {
    int n = 0;
    const auto& sounds = run.App().Sounds();
    for (size_t i = from; i < sounds.size(); ++i)
        if (sounds[i].Wait && sounds[i].Played && !sounds[i].Skipped && sounds[i].Path.starts_with("Data/Smd/")) ++n;
    return n;
}

TEST(OddOneOutBusy, PressesDuringSayAllAreAnsweredAtOnceAndNeverQueueUp) {
    if (!OddOneOutRun::PackBuilt()) GTEST_SKIP() << "the data pack is not built in " << testsupport::GameDir();
    OddOneOutRun run(800, 600);
    int64_t start = 0, sayAllMs = 0;
    int task = 0;
    size_t soundsBefore = 0;
    run.Step([&] {
        UstRoZidAdavor2().Poziom = 3;  // "dużo": six cards a task
        run.StartFromMenu();
    });
    run.Step([&] {
        ASSERT_EQ(OddOneOutRun::Game().CardsPerTask(), 6);
        task = OddOneOutRun::Game().Current();
        soundsBefore = run.App().Sounds().size();
        start = Now();
        run.Click(OddOneOutRun::Form().SayButton());
    });
    int64_t secondWordFrom = 0;
    run.Step([&] {
        sayAllMs = Now() - start;
        const auto& sounds = run.App().Sounds();
        for (size_t i = soundsBefore, words = 0; i < sounds.size(); ++i)
            if (sounds[i].Path.starts_with("Data/Smd/") && ++words == 2) secondWordFrom = sounds[i].StartMs - start;
        ASSERT_GT(secondWordFrom, 0);
        EXPECT_GT(sayAllMs, 3000);
        start = Now();
        soundsBefore = run.App().Sounds().size();
        run.Click(OddOneOutRun::Form().SayButton());
        // Ten quick presses of "powiedz" and "nast" by turns while the words are said.
        run.Meanwhile(start + 200, 250, 10, [&](int i) {
            run.Click(i % 2 ? OddOneOutRun::Form().NextButton() : OddOneOutRun::Form().SayButton());
        });
    });
    run.Step([&] {
        EXPECT_EQ(Now() - start, sayAllMs);  // one say-all long, not eleven
        EXPECT_EQ(WordsSaidWhole(run, soundsBefore), 6);
        EXPECT_EQ(OddOneOutRun::Game().Current(), task);
        EXPECT_LE(run.LongestInputDelayMs(), 10);
        start = Now();
        soundsBefore = run.App().Sounds().size();
        run.Click(OddOneOutRun::Form().SayButton());
        // Esc, the stop button and Esc again, all while the second word is said.
        run.Meanwhile(start + secondWordFrom + 10, 20, 3, [&](int i) {
            if (i == 1)
                run.Click(OddOneOutRun::Form().StopButton());
            else
                run.PressEsc();
        });
    });
    run.Step([&] {
        ASSERT_TRUE(OddOneOutRun::Summary().Visible());
        // The game ended once, right after the second word.
        EXPECT_EQ(WordsSaidWhole(run, soundsBefore), 2);
        EXPECT_LT(Now() - start, sayAllMs / 2);
        ASSERT_EQ(run.Records().size(), 1u);
        run.ClickEnd();
    });
    run.Step([&] { EXPECT_EQ(run.Records().size(), 1u); });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.App().StepsLeft(), 0u);
}

}  // namespace
}  // namespace oddoneoute2e

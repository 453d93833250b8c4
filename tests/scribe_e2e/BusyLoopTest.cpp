// The window answers while the help shows the answer and says the word: presses made meanwhile
// are taken at once and dropped (one help counted, not twelve), and the stop button pressed
// meanwhile ends the game at once, leaving the word unsaid.
#include <gtest/gtest.h>

#include "ScribeRun.h"
#include "games/scribe/TFormPodpisz3.h"
#include "gfx/controls/CPrzyciskW.h"
#include "play/CStatRec.h"
#include "play/TFormKoniecGry.h"

namespace scribee2e {
namespace {

int64_t Now() { return plat::App().GetClock().NowMs(); }
TFormPodpisz3& Form() { return ScribeRun::Scribe(); }

TEST(ScribeBusy, PressesDuringTheHelpAreDroppedAndAStopEndsItAtOnce) {
    if (!ScribeRun::PackBuilt()) GTEST_SKIP() << "the data pack is not built in " << testsupport::GameDir();
    ScribeRun run(1024, 768);
    int64_t start = 0, helpMs = 0;
    run.Step([&] { run.StartScribeFromMenu(); });
    run.Step([&] {
        start = Now();
        run.Click(Form().HelpButton());
    });
    run.Step([&] {
        helpMs = Now() - start;
        EXPECT_GT(helpMs, 2200);
        start = Now();
        run.Click(Form().HelpButton());
        run.Meanwhile(start + 100, 200, 10, [&](int i) { run.Click(i % 2 ? Form().NextButton() : Form().HelpButton()); });
    });
    run.Step([&] {
        EXPECT_EQ(Now() - start, helpMs);
        EXPECT_EQ(StatRec()->Pomoc, 2);
        EXPECT_EQ(Form().Current(), 0);
        EXPECT_LE(run.LongestInputDelayMs(), 10);
        start = Now();
        run.Click(Form().HelpButton());
        run.Meanwhile(start + 100, 0, 1, [&](int) { run.Click(Form().StopButton()); });
    });
    run.Step([&] {
        ASSERT_TRUE(ScribeRun::Summary().Visible());
        EXPECT_LT(Now() - start, 1000);
        ASSERT_EQ(run.Records().size(), 1u);
        EXPECT_EQ(run.Records()[0].Hints, 3);
        run.ClickEnd();
    });
    run.Step([&] { EXPECT_EQ(run.Records().size(), 1u); });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.App().StepsLeft(), 0u);
}

}  // namespace
}  // namespace scribee2e

// While the diver game starts (the please-wait, the pipes uncovered, the diver walking in), the
// loop takes each press within a frame, and Esc pressed then ends the game.
#include <gtest/gtest.h>

#include "DiverRun.h"
#include "games/diver/TFormZuvad.h"
#include "platform/Keys.h"

namespace divere2e {
namespace {

int64_t Now() { return plat::App().GetClock().NowMs(); }

TEST(DiverBusy, PressesDuringTheStartAreTakenWithinAFrameAndEscEndsTheGame) {
    if (!DiverRun::PackBuilt()) GTEST_SKIP() << "the data pack is not built in " << testsupport::GameDir();
    DiverRun run(800, 600);
    int64_t start = 0;
    run.Do([&] {
        start = Now();
        run.StartDiverFromMenu();
        run.Meanwhile(start + 10, 35, 20, [&](int i) { run.App().Key(i % 2 ? plat::VK_UP : plat::VK_RIGHT); });
        run.Meanwhile(start + 800, 0, 1, [&](int) { run.PressEsc(); });
    });
    run.Phase([] { return DiverRun::SummaryShown(); }, 400);
    run.Do([&] {
        EXPECT_LE(run.LongestInputDelayMs(), DiverRun::Diver().FramePeriod());
        EXPECT_LT(Now() - start, 1000);
        run.ClickEnd();
    });
    run.Phase([] { return !DiverRun::DiverShown(); }, 50);
    run.Run();
    ASSERT_EQ(run.Records().size(), 1u);
    EXPECT_EQ(run.Records()[0].Completed, 0);
}

}  // namespace
}  // namespace divere2e

// Window timers under the virtual clock: order, one pending tick, restart on enabling, never
// during Sleep, and ticking inside modal loops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Form.h"
#include "platform/Timer.h"
#include "support/HeadlessApp.h"

namespace {

using testsupport::HeadlessApp;

// Each log entry is a name followed by '@' and the virtual milliseconds since the fixture was
// made.
struct Fixture {
    HeadlessApp app;
    plat::Form main;
    std::vector<std::string> log;
    int64_t start = 0;
    Fixture() {
        main.SetBounds(0, 0, 800, 600);
        start = app.Clock().NowMs();
    }
    // The returned handler records something like "pair@1000" at the moment it runs.
    std::function<void()> Note(const std::string& name) {
        return [this, name] { log.push_back(name + "@" + std::to_string(app.Clock().NowMs() - start)); };
    }
};

// Over 2500 ms the 1000 ms timer fires at 1000 and 2000, and the 1200 ms timer fires at 1200 and
// 2400. The 120000 ms timer never comes due.
TEST(Timer, TimersFireInTimeOrderAsTheClockPasses) {
    Fixture f;
    plat::Timer pair(1000), miss(1200), stats(120000);
    pair.OnTimer = f.Note("pair");
    miss.OnTimer = f.Note("miss");
    stats.OnTimer = f.Note("stats");
    f.app.Step([&] { f.app.Wait(2500); });
    f.app.Run(f.main);
    EXPECT_EQ(f.log, (std::vector<std::string>{"pair@1000", "miss@1200", "pair@2000", "miss@2400"}));
}

// a was created before b. The handlers are assigned in the other order, so only creation order can
// explain "a" firing first.
TEST(Timer, TimersDueTogetherFireInCreationOrder) {
    Fixture f;
    plat::Timer a(500), b(500);
    b.OnTimer = f.Note("b");
    a.OnTimer = f.Note("a");
    f.app.Step([&] { f.app.Wait(500); });
    f.app.Run(f.main);
    EXPECT_EQ(f.log, (std::vector<std::string>{"a@500", "b@500"}));
}

// Sleep(1000) covers ten intervals but leaves only one tick pending, which runs at 1000. The next
// tick comes a full interval later, at 1100.
TEST(Timer, SleepingHandlerGetsOneTickNotABacklog) {
    Fixture f;
    plat::Timer t(100);
    t.OnTimer = f.Note("t");
    f.app.Step([&] { f.app.App().Sleep(1000); });  // a fade holding the loop
    f.app.Step([&] { f.app.Wait(100); });
    f.app.Run(f.main);
    EXPECT_EQ(f.log, (std::vector<std::string>{"t@1000", "t@1100"}));
}

// The count is read right after Sleep(500) returns, and it must still be zero.
TEST(Timer, NothingTicksDuringSleep) {
    Fixture f;
    plat::Timer t(100);
    int ticks = 0;
    t.OnTimer = [&] { ++ticks; };
    int ticksAfterSleep = -1;
    f.app.Step([&] {
        f.app.App().Sleep(500);
        ticksAfterSleep = ticks;
    });
    f.app.Run(f.main);
    EXPECT_EQ(ticksAfterSleep, 0);
}

// The timer is silent while disabled from 0 to 700. Enabled at 700, it would fire at 1700, but the
// disable and re-enable at 1400 move that to 2400. SetInterval(50) at 2400 then fires at 2450.
TEST(Timer, EnablingRestartsTheIntervalAndDisabledTimersStaySilent) {
    Fixture f;
    plat::Timer t(1000, false);
    t.OnTimer = f.Note("t");
    f.app.Step([&] { f.app.Wait(700); });
    f.app.Step([&] { t.SetEnabled(true); f.app.Wait(700); });
    f.app.Step([&] { t.SetEnabled(false); t.SetEnabled(true); f.app.Wait(700); });
    f.app.Step([&] { f.app.Wait(300); });
    f.app.Step([&] { t.SetInterval(50); f.app.Wait(60); });
    f.app.Run(f.main);
    EXPECT_EQ(f.log, (std::vector<std::string>{"t@2400", "t@2450"}));
}

// Resetting the unique_ptr destroys the ticking timer from inside its own handler. Neither timer
// may fire again during the 1000 ms.
TEST(Timer, HandlerMayStopOrDestroyItsTimer) {
    Fixture f;
    auto once = std::make_unique<plat::Timer>(100);
    plat::Timer stopper(100);
    int onceTicks = 0, stopperTicks = 0;
    once->OnTimer = [&] {
        ++onceTicks;
        once.reset();
    };
    stopper.OnTimer = [&] {
        ++stopperTicks;
        stopper.SetEnabled(false);
    };
    f.app.Step([&] { f.app.Wait(1000); });
    f.app.Run(f.main);
    EXPECT_EQ(onceTicks, 1);
    EXPECT_EQ(stopperTicks, 1);
}

// ShowModal blocks step one, so the next step runs inside the modal loop. The pause timer fires
// there at 1000. The click queued after the 1500 ms wait is handled at 1500, and modal result 2
// ends ShowModal at that same time.
TEST(Timer, TimersTickWhileAModalFormShowsAndInputWaitsForTheTime) {
    Fixture f;
    plat::Form summary;
    summary.SetBounds(100, 100, 600, 450);
    plat::Timer pause(1000, false);
    pause.OnTimer = [&] {
        pause.SetEnabled(false);
        f.Note("pause")();
    };
    summary.OnClick = [&] {
        f.Note("click")();
        summary.SetModalResult(2);
    };
    f.app.Step([&] {
        pause.SetEnabled(true);
        summary.ShowModal();
        f.Note("closed")();
    });
    f.app.Step([&] {
        f.app.Wait(1500);
        f.app.Click(300, 300);  // handled after the time has passed
    });
    f.app.Run(f.main);
    EXPECT_EQ(f.log, (std::vector<std::string>{"pause@1000", "click@1500", "closed@1500"}));
}

}  // namespace

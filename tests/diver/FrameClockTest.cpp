// The diver's frame clock on the virtual clock: frames of one period, the first wait free, a late
// frame not made up, and the tick-count fallback.
#include "games/diver/CSynchLoop.h"

#include <gtest/gtest.h>

#include "platform/Clock.h"

namespace {

// A clock without a high-resolution counter.
class TickOnlyClock : public plat::VirtualClock {
public:
    int64_t Frequency() override { return 0; }
};

TEST(CSynchLoop, FramesOfOnePeriodAndNoCatchingUp) {
    plat::VirtualClock clock;
    CSynchLoop loop(clock);
    loop.SetPeriod(40);
    const int64_t t0 = clock.Counter();
    loop.Wait();
    EXPECT_LT(clock.Counter() - t0, 1000000) << "the first wait after SetPeriod does not wait";

    const int64_t start = clock.Counter();
    loop.Wait();
    const int64_t second = clock.Counter();
    EXPECT_GE(second - start, 39000000);
    EXPECT_LT(second - start, 41000000);

    // A frame whose own work takes 60 ms: the wait returns at once, and the next frame is again a
    // whole period long, measured from the late wait.
    clock.Advance(60);
    const int64_t late = clock.Counter();
    loop.Wait();
    const int64_t afterLate = clock.Counter();
    EXPECT_LT(afterLate - late, 1000000);
    loop.Wait();
    EXPECT_GE(clock.Counter() - afterLate, 39000000);
    EXPECT_LT(clock.Counter() - afterLate, 41000000);
}

TEST(CSynchLoop, ShortPeriodsStillPace) {
    plat::VirtualClock clock;
    CSynchLoop loop(clock);
    loop.SetPeriod(2);
    loop.Wait();
    const int64_t start = clock.Counter();
    loop.Wait();
    EXPECT_GE(clock.Counter() - start, 1900000);
}

TEST(CSynchLoop, TickModeWithoutACounter) {
    TickOnlyClock clock;
    CSynchLoop loop(clock);
    loop.SetPeriod(51);
    EXPECT_TRUE(loop.TickMode());
    loop.Wait();
    const int64_t start = clock.NowMs();
    loop.Wait();
    EXPECT_EQ(clock.NowMs() - start, 51);
}

}  // namespace

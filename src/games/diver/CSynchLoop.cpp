#include "games/diver/CSynchLoop.h"

#include "platform/Clock.h"

CSynchLoop::CSynchLoop(plat::Clock& clock) : clock_(clock) { SetPeriod(20); }

void CSynchLoop::SetPeriod(int ms) {
    period_ = ms;
    last_ = 0;
    const int64_t frequency = clock_.Frequency();
    tickMode_ = frequency <= 0;
    if (tickMode_) return;
    frequency_ = frequency;
    ticksPerFrame_ = frequency_ * ms / 1000;
}

void CSynchLoop::Wait() {
    if (tickMode_)
        WaitOnTicks();
    else
        WaitOnCounter();
}

// One absolute-deadline sleep stands for the 1 ms sleeps and the final spin: it ends as
// precisely and leaves the processor free meanwhile.
void CSynchLoop::WaitOnCounter() {
    int64_t now = clock_.Counter();
    const int64_t deadline = last_ + ticksPerFrame_;
    if (last_ != 0 && now < deadline) {
        clock_.SleepUntilCounter(deadline);
        now = clock_.Counter();
    }
    last_ = now;
}

// A tick count that wrapped below last does not wait at all.
void CSynchLoop::WaitOnTicks() {
    int64_t now = clock_.NowMs();
    if (now >= last_) {
        while (now < last_ + period_) {
            clock_.Sleep(1);
            now = clock_.NowMs();
        }
    }
    last_ = now;
}

// The frame clock of the diver game: Wait returns when at least one frame period has passed since
// the previous wait ended, so the world moves by its fixed steps at a steady rate. A late frame
// is not made up: the next one is measured from the moment the late wait ended.
#pragma once

#include <cstdint>

namespace plat {
class Clock;
}

class CSynchLoop {
public:
    explicit CSynchLoop(plat::Clock& clock);
    CSynchLoop(const CSynchLoop&) = delete;
    CSynchLoop& operator=(const CSynchLoop&) = delete;

    void SetPeriod(int ms);
    // Blocks until the frame that began at the last wait is over; the first wait after SetPeriod
    // returns at once.
    void Wait();

    int Period() const { return period_; }
    bool TickMode() const { return tickMode_; }

private:
    void WaitOnCounter();
    void WaitOnTicks();

    plat::Clock& clock_;
    int64_t frequency_ = 0;
    int64_t last_ = 0;
    int64_t ticksPerFrame_ = 0;
    int period_ = 20;
    bool tickMode_ = false;
};

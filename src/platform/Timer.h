// A window timer: while enabled with an interval above 0 and OnTimer set, it ticks every
// Interval ms from the message loop (never during Sleep), at most one pending tick at a time.
// Enabling it or changing its interval restarts the interval. Needs the Application to exist.
#pragma once

#include <cstdint>
#include <functional>

namespace plat {

class Timer {
public:
    Timer();
    explicit Timer(int intervalMs, bool enabled = true);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    std::function<void()> OnTimer;

    // When the next tick is due on the application clock (meaningful while Running()).
    int64_t DueMs() const { return due_; }
    bool Running() const { return enabled_ && interval_ > 0; }

private:
    friend class TimerQueue;
    void Restart();

    int interval_ = 1000;
    bool enabled_ = true;
    int64_t due_ = 0;
    uint64_t order_ = 0;  // creation order, to fire timers due at the same moment in order
};

}  // namespace plat

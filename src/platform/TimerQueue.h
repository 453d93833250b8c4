// Every timer of the process, and the choice of which one ticks next. Timers due at the same
// moment tick in the order they were created.
#pragma once

#include <cstdint>
#include <vector>

namespace plat {

class Timer;
class Clock;

// Process-wide state behind static calls: nothing owns a queue.
class TimerQueue {
public:
    TimerQueue() = delete;

    static void Register(Timer& timer);
    static void Unregister(Timer& timer);
    // Starts the interval of a timer now (or when an application exists).
    static void Restart(Timer& timer);

    // The earliest due time of a timer that would tick, or -1.
    static int64_t NextDueMs();
    // Ticks the earliest due timer at clock time now; false when none is due.
    static bool FireOneDue(int64_t nowMs);
    // Restarts every running timer from now (a new application's clock).
    static void RestartAll();
};

}  // namespace plat

// Time for the program: a monotonic millisecond clock, the high-resolution counter, the UTC wall
// time and Sleep. RealClock in the program; VirtualClock in tests, where time only moves when
// someone sleeps or advances it, so no test waits for real.
#pragma once

#include <cstdint>

namespace plat {

// The Windows SYSTEMTIME layout, always in UTC.
struct SystemTime {
    uint16_t Year = 0;
    uint16_t Month = 0;      // 1 .. 12
    uint16_t DayOfWeek = 0;  // 0 = Sunday
    uint16_t Day = 0;
    uint16_t Hour = 0;
    uint16_t Minute = 0;
    uint16_t Second = 0;
    uint16_t Milliseconds = 0;
    bool operator==(const SystemTime&) const = default;
};

// Milliseconds since 1970-01-01 UTC <-> SystemTime.
SystemTime SystemTimeFromUnixMs(int64_t unixMs);
int64_t UnixMsFromSystemTime(const SystemTime& t);

class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t NowMs() = 0;      // monotonic milliseconds (GetTickCount)
    virtual int64_t Counter() = 0;    // high-resolution counter (QueryPerformanceCounter)
    virtual int64_t Frequency() = 0;  // counts per second
    virtual SystemTime UtcNow() = 0;  // wall time, UTC (GetSystemTime)
    virtual int64_t UtcNowMs() = 0;   // the same as milliseconds since 1970
    virtual void Sleep(int ms) = 0;
    // Sleeps until Counter() reaches the value (at once when it has already passed): the pacing of
    // fixed-period frames, precise to well under a millisecond without a busy wait.
    virtual void SleepUntilCounter(int64_t counter) = 0;
};

class RealClock : public Clock {
public:
    int64_t NowMs() override;
    int64_t Counter() override;
    int64_t Frequency() override { return 1000000000; }
    SystemTime UtcNow() override;
    int64_t UtcNowMs() override;
    void Sleep(int ms) override;
    void SleepUntilCounter(int64_t counter) override;
};

// Starts at 2024-01-15 09:00:00.000 UTC (a Monday) with NowMs() = 1000; Sleep and Advance move
// it at once. Every counter read costs CounterReadCostNs of virtual time, so that a busy-wait on
// the counter ends as it would on a real machine.
class VirtualClock : public Clock {
public:
    static constexpr int64_t kStartUnixMs = 1705309200000;  // 2024-01-15 09:00:00 UTC

    int64_t NowMs() override { return nowNs_ / 1000000; }
    int64_t Counter() override;
    int64_t Frequency() override { return 1000000000; }
    SystemTime UtcNow() override { return SystemTimeFromUnixMs(UtcNowMs()); }
    int64_t UtcNowMs() override { return NowMs() - kStartMonotonicMs + kStartUnixMs + wallShiftMs_; }
    void Sleep(int ms) override;
    void SleepUntilCounter(int64_t counter) override;

    void Advance(int64_t ms) { nowNs_ += ms * 1000000; }
    void AdvanceTo(int64_t nowMs) {
        if (nowMs * 1000000 > nowNs_) nowNs_ = nowMs * 1000000;
    }
    // Moves the wall time alone, as when the user changes the system clock.
    void ShiftWallTime(int64_t ms) { wallShiftMs_ += ms; }
    void SetWallTime(const SystemTime& t);
    int64_t CounterReadCostNs = 1000;
    int64_t TotalSleptMs() const { return sleptMs_; }

private:
    static constexpr int64_t kStartMonotonicMs = 1000;
    int64_t nowNs_ = kStartMonotonicMs * 1000000;
    int64_t wallShiftMs_ = 0;
    int64_t sleptMs_ = 0;
};

}  // namespace plat

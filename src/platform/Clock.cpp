/*
 * Converts between milliseconds since 1970 UTC and SystemTime through a count of days, and
 * implements both clocks. RealClock reads std::chrono's steady_clock for NowMs and Counter and
 * system_clock for the wall time. VirtualClock keeps one nanosecond counter that moves only when
 * it is read, slept on or advanced, and adds a shift to it for the wall time.
 */
#include "platform/Clock.h"

#include <cerrno>
#include <chrono>
#include <thread>

#include <time.h>

namespace plat {

namespace {

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Counts years from March, so a leap day falls at the end of its year; 1970-01-01 gives y =
    // 1969, doy = 306, doe = 135080, era 4 and the result 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

// Rounds toward minus infinity where / rounds toward zero: FloorDiv(-1, 86400000) is -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

SystemTime SystemTimeFromUnixMs(int64_t unixMs) {
    // Floor division puts a time before 1970 on the right day: unixMs = -1 gives days = -1 and
    // msOfDay = 86399999, that is 23:59:59.999 on 1969-12-31.
    const int64_t days = FloorDiv(unixMs, 86400000);
    const int64_t msOfDay = unixMs - days * 86400000;
    int64_t y;
    unsigned m, d;
    CivilFromDays(days, y, m, d);
    SystemTime t;
    t.Year = static_cast<uint16_t>(y);
    t.Month = static_cast<uint16_t>(m);
    t.Day = static_cast<uint16_t>(d);
    // days % 7 can be as low as -6; adding 11 keeps the sum positive and maps day 0 to 4, so days
    // = -1 gives 3, a Wednesday.
    t.DayOfWeek = static_cast<uint16_t>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    t.Hour = static_cast<uint16_t>(msOfDay / 3600000);
    t.Minute = static_cast<uint16_t>(msOfDay / 60000 % 60);
    t.Second = static_cast<uint16_t>(msOfDay / 1000 % 60);
    t.Milliseconds = static_cast<uint16_t>(msOfDay % 1000);
    return t;
}

int64_t UnixMsFromSystemTime(const SystemTime& t) {
    const int64_t days = DaysFromCivil(t.Year, t.Month, t.Day);
    return ((days * 24 + t.Hour) * 60 + t.Minute) * 60000 + t.Second * 1000 + t.Milliseconds;
}

int64_t RealClock::NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t RealClock::Counter() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

SystemTime RealClock::UtcNow() { return SystemTimeFromUnixMs(UtcNowMs()); }

int64_t RealClock::UtcNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void RealClock::Sleep(int ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The counter is steady_clock, which is CLOCK_MONOTONIC on Linux: an absolute deadline on that
// clock wakes within tens of microseconds and cannot drift by the time spent computing it.
void RealClock::SleepUntilCounter(int64_t counter) {
    timespec deadline{};
    deadline.tv_sec = static_cast<time_t>(counter / 1000000000);
    deadline.tv_nsec = static_cast<long>(counter % 1000000000);
    // clock_nanosleep returns its error instead of setting errno; only an interrupted wait is
    // retried, and the counter check ends the loop once the deadline has passed.
    while (Counter() < counter && clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
}

int64_t VirtualClock::Counter() {
    // Each read moves time on, so a loop polling Counter() reaches any later value.
    nowNs_ += CounterReadCostNs;
    return nowNs_;
}

void VirtualClock::Sleep(int ms) {
    if (ms <= 0) return;
    nowNs_ += static_cast<int64_t>(ms) * 1000000;
    sleptMs_ += ms;
}

void VirtualClock::SleepUntilCounter(int64_t counter) {
    if (counter > nowNs_) {
        // Only whole milliseconds are counted: waiting 1.5 ms adds 1 to TotalSleptMs.
        sleptMs_ += (counter - nowNs_) / 1000000;
        nowNs_ = counter;
    }
}

void VirtualClock::SetWallTime(const SystemTime& t) {
    // Shifts the wall time by its distance from t, so UtcNowMs() returns t from here on while
    // NowMs() stays where it was.
    wallShiftMs_ += UnixMsFromSystemTime(t) - UtcNowMs();
}

}  // namespace plat

/*
 * Ties each timer's life to the process-wide queue: registered on construction, removed on
 * destruction, with its due time recomputed by the queue on creation, enabling or a new interval.
 */
#include "platform/Timer.h"

#include "platform/TimerQueue.h"

namespace plat {

Timer::Timer() {
    TimerQueue::Register(*this);
    Restart();
}

Timer::Timer(int intervalMs, bool enabled) : interval_(intervalMs), enabled_(enabled) {
    TimerQueue::Register(*this);
    Restart();
}

Timer::~Timer() { TimerQueue::Unregister(*this); }

void Timer::Restart() { TimerQueue::Restart(*this); }

void Timer::SetInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    Restart();
}

void Timer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled_) Restart();
}

}  // namespace plat

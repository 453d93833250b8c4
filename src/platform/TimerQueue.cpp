#include "platform/TimerQueue.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Timer.h"

namespace plat {

namespace {

std::vector<Timer*>& Registry() {
    static std::vector<Timer*> timers;
    return timers;
}

uint64_t& NextOrder() {
    static uint64_t order = 0;
    return order;
}

bool Ticks(const Timer& t) { return t.Running() && t.OnTimer && t.DueMs() >= 0; }

}  // namespace

void TimerQueue::Register(Timer& timer) {
    timer.order_ = NextOrder()++;
    Registry().push_back(&timer);
}

void TimerQueue::Unregister(Timer& timer) {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), &timer), r.end());
}

void TimerQueue::Restart(Timer& timer) {
    Application* app = Application::Current();
    timer.due_ = app ? app->GetClock().NowMs() + timer.interval_ : -1;
}

void TimerQueue::RestartAll() {
    for (Timer* t : Registry()) Restart(*t);
}

int64_t TimerQueue::NextDueMs() {
    int64_t next = -1;
    for (const Timer* t : Registry())
        if (Ticks(*t) && (next < 0 || t->due_ < next)) next = t->due_;
    return next;
}

bool TimerQueue::FireOneDue(int64_t nowMs) {
    Timer* due = nullptr;
    for (Timer* t : Registry()) {
        if (!Ticks(*t) || t->due_ > nowMs) continue;
        if (!due || t->due_ < due->due_ || (t->due_ == due->due_ && t->order_ < due->order_)) due = t;
    }
    if (!due) return false;
    // One pending tick at most: the next one comes a whole interval after this one is handled.
    due->due_ = nowMs + due->interval_;
    // The handler may destroy the timer, so it runs from a copy.
    const std::function<void()> handler = due->OnTimer;
    handler();
    return true;
}

}  // namespace plat

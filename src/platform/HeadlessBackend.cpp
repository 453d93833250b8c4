#include "platform/HeadlessBackend.h"

#include <algorithm>

namespace plat {

HeadlessBackend::HeadlessBackend(Size screen) : screen_(screen) {}

bool HeadlessBackend::PollEvent(InputEvent& event) {
    if (events_.empty()) return TakeArrived(event);
    event = events_.front();
    events_.pop_front();
    return true;
}

bool HeadlessBackend::WaitForEvents(int timeoutMs, bool idleBusy) {
    if (!events_.empty()) return true;
    if (!timed_.empty()) {
        // A busy idle handler (a game's frames) moves the clock itself; otherwise time passes
        // until the next arrival or the next due timer.
        if (!idleBusy) AdvanceTowardsArrival(timeoutMs < 0 ? timed_.front().ArrivalMs : clock_.NowMs() + timeoutMs);
        return true;
    }
    // Nobody scripted anything: there is nothing to wait for, so the loops end.
    return IdleScript ? IdleScript(idleBusy) : false;
}

bool HeadlessBackend::PollEventWhileBusy(InputEvent& event) { return TakeArrived(event); }

void HeadlessBackend::WaitWhileBusy(int timeoutMs) {
    if (timeoutMs > 0) AdvanceTowardsArrival(clock_.NowMs() + timeoutMs);
}

void HeadlessBackend::PushEventAt(int64_t arrivalMs, const InputEvent& event) {
    auto later = timed_.begin();
    while (later != timed_.end() && later->ArrivalMs <= arrivalMs) ++later;
    timed_.insert(later, TimedEvent{event, arrivalMs, -1});
}

bool HeadlessBackend::TakeArrived(InputEvent& event) {
    if (timed_.empty() || timed_.front().ArrivalMs > clock_.NowMs()) return false;
    TimedEvent taken = timed_.front();
    timed_.pop_front();
    taken.TakenMs = clock_.NowMs();
    takenTimed_.push_back(taken);
    event = taken.Event;
    return true;
}

void HeadlessBackend::AdvanceTowardsArrival(int64_t limitMs) {
    int64_t until = limitMs;
    if (!timed_.empty()) until = std::min(until, timed_.front().ArrivalMs);
    const int64_t now = clock_.NowMs();
    if (until > now) clock_.Sleep(static_cast<int>(until - now));
}

void HeadlessBackend::Present(const Bitmap& screen, const std::vector<Rect>& changed) {
    ++presentCount_;
    lastPresented_ = changed;
    if (OnPresent) OnPresent(screen);
}

}  // namespace plat

// The backend of the tests: a screen of a given size, the virtual clock, a queue of scripted
// input, and an idle script that runs whenever the message loop has nothing else to do. When the
// script has run out, WaitForEvents tells every loop to end, so a test can never hang.
// Input can also be scripted on the clock: such an event arrives at its time, whatever the program
// is doing then, as a child's click does; the backend notes when the loop took it.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/Backend.h"
#include "platform/FakeCapture.h"
#include "platform/FakeRecorder.h"

namespace plat {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(Size screen);

    Size ScreenSize() const override { return screen_; }
    Clock& GetClock() override { return clock_; }
    VirtualClock& Virtual() { return clock_; }

    bool PollEvent(InputEvent& event) override;
    bool WaitForEvents(int timeoutMs, bool idleBusy) override;
    bool PollEventWhileBusy(InputEvent& event) override;
    void WaitWhileBusy(int timeoutMs) override;
    void Present(const Bitmap& screen, const std::vector<Rect>& changed) override;
    void SetCursor(Cursor cursor) override { cursor_ = cursor; }
    void SetTitle(const std::string& utf8) override { title_ = utf8; }
    void RaiseWindow() override { ++raiseCount_; }
    AudioOutput* Audio() override { return nullptr; }
    bool KeepsLogs() const override { return true; }
    std::unique_ptr<RecordingDevice> CreateRecorder(Application& app) override {
        return std::make_unique<FakeRecorder>(app, clock_, recorderInput_);
    }
    std::unique_ptr<SoundCapture> CreateCapture() override { return std::make_unique<FakeCapture>(clock_, recorderInput_); }
    // What every fake recording device and live capture hears, and how they fail.
    FakeRecorderInput& RecorderInput() { return recorderInput_; }

    // Scripted input, handled in order by the message loop.
    void PushEvent(const InputEvent& event) { events_.push_back(event); }
    bool HasPendingEvents() const { return !events_.empty() || !timed_.empty(); }
    // Input that arrives at a time of the clock, even while a handler waits. Untimed input stands
    // for a user who acts once the program is ready: it is only taken when the loop is free.
    void PushEventAt(int64_t arrivalMs, const InputEvent& event);
    // Each timed event, with when it arrived and when the loop took it.
    struct TimedEvent {
        InputEvent Event;
        int64_t ArrivalMs = 0;
        int64_t TakenMs = -1;
    };
    const std::vector<TimedEvent>& TakenTimedEvents() const { return takenTimed_; }
    // Runs when the loop waits for input; returns false when it has nothing more to do.
    std::function<bool(bool idleBusy)> IdleScript;
    // Sees every presented screen: what a wait inside a handler shows (a flash, a zoom).
    std::function<void(const Bitmap& screen)> OnPresent;

    Cursor CurrentCursor() const { return cursor_; }
    const std::string& Title() const { return title_; }
    int RaiseCount() const { return raiseCount_; }
    int PresentCount() const { return presentCount_; }
    // The rectangles handed over by the last present.
    const std::vector<Rect>& LastPresented() const { return lastPresented_; }

private:
    Size screen_;
    VirtualClock clock_;
    bool TakeArrived(InputEvent& event);
    void AdvanceTowardsArrival(int64_t limitMs);

    std::deque<InputEvent> events_;
    std::deque<TimedEvent> timed_;  // in order of arrival
    std::vector<TimedEvent> takenTimed_;
    Cursor cursor_ = Cursor::Default;
    std::string title_;
    int raiseCount_ = 0;
    int presentCount_ = 0;
    std::vector<Rect> lastPresented_;
    FakeRecorderInput recorderInput_;
};

}  // namespace plat

// Input that arrives while a handler waits (a word being said, a pause between pictures). The
// window answers it at once, but none of it piles up to run later: a child who presses again
// because nothing seems to happen must not set off the same long action ten times. One stop (Esc,
// or a press on the form's stop button) is kept for right after the handler; the rest is dropped.
#pragma once

#include <deque>
#include <functional>
#include <set>

#include "platform/Backend.h"

namespace plat {

class InputDuringWaits {
public:
    enum class Verdict {
        Drop,    // a press, a key or a wheel turn made meanwhile
        Keep,    // kept for the loop, after the handler
        Answer,  // the desktop's own: the window closing, a repaint
    };

    // isStopAt: whether a screen point lies on a stop control of the form under it.
    Verdict Take(const InputEvent& event, const std::function<bool(Point)>& isStopAt);

    // A stop was made during the wait: the handler's remaining waits end at once.
    bool StopPending() const { return stopKept_; }
    // The kept events, oldest first, for the loop once the handler has returned.
    bool TakeKept(InputEvent& event);
    bool HasKept() const { return !kept_.empty(); }
    // After the wait: true (once) for the release of a press that was dropped meanwhile, which the
    // loop drops too, so no control sees half a click.
    bool SwallowsRelease(const InputEvent& event);
    // The action that was waited on opened a new form: a stop made meanwhile no longer applies.
    void DropKept();

private:
    static unsigned ButtonBit(MouseButton button) { return 1u << static_cast<unsigned>(button); }
    Verdict TakeMouseMove(const InputEvent& event);
    Verdict TakeMouseDown(const InputEvent& event, const std::function<bool(Point)>& isStopAt);
    Verdict TakeMouseUp(const InputEvent& event);
    Verdict TakeKey(const InputEvent& event);
    Verdict Kept(const InputEvent& event);

    std::deque<InputEvent> kept_;
    bool stopKept_ = false;
    bool escapeKept_ = false;       // the Esc press kept as the stop: its character and release go too
    unsigned droppedButtons_ = 0;   // presses dropped meanwhile: their releases are dropped too
    std::set<int> droppedKeys_;     // the same for keys
};

}  // namespace plat

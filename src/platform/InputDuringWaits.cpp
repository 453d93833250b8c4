/*
 * Sorts each event that arrives during a handler's wait into drop, keep or answer, and remembers
 * enough to keep clicks and keys whole afterwards. Take routes each kind to a helper, and at most
 * one stop is kept per wait. Dropped presses and keys are recorded so that SwallowsRelease drops
 * their releases exactly once. TakeKept hands the kept events back oldest first and clears the
 * stop once the queue is empty.
 */
#include "platform/InputDuringWaits.h"

#include "platform/Keys.h"

namespace plat {

InputDuringWaits::Verdict InputDuringWaits::Take(const InputEvent& event, const std::function<bool(Point)>& isStopAt) {
    using Kind = InputEvent::Kind;
    switch (event.Type) {
        case Kind::Quit:
        case Kind::Expose:
            return Verdict::Answer;
        case Kind::MouseMove:
            return TakeMouseMove(event);
        case Kind::MouseDown:
            return TakeMouseDown(event, isStopAt);
        case Kind::MouseUp:
            return TakeMouseUp(event);
        case Kind::KeyDown:
        case Kind::KeyUp:
        case Kind::Char:
            return TakeKey(event);
        case Kind::Wheel:
        case Kind::Wait:
            break;
    }
    return Verdict::Drop;
}

// Only where the pointer ended up matters afterwards (hover, the next click's place).
InputDuringWaits::Verdict InputDuringWaits::TakeMouseMove(const InputEvent& event) {
    // Only a move right after another kept move replaces it; a move after a kept press is
    // appended, so the press keeps its own position.
    if (!kept_.empty() && kept_.back().Type == InputEvent::Kind::MouseMove) kept_.pop_back();
    return Kept(event);
}

InputDuringWaits::Verdict InputDuringWaits::TakeMouseDown(const InputEvent& event,
                                                          const std::function<bool(Point)>& isStopAt) {
    // Only the first press on a stop control is kept; any later press, even on the stop, is
    // dropped and its button marked.
    if (!stopKept_ && isStopAt && isStopAt(Point{event.X, event.Y})) {
        stopKept_ = true;
        return Kept(event);
    }
    droppedButtons_ |= ButtonBit(event.Button);
    return Verdict::Drop;
}

// A release ends either a press dropped meanwhile, the kept stop, or a press made before the wait,
// whose control still holds the mouse and waits for it.
InputDuringWaits::Verdict InputDuringWaits::TakeMouseUp(const InputEvent& event) {
    return SwallowsRelease(event) ? Verdict::Drop : Kept(event);
}

InputDuringWaits::Verdict InputDuringWaits::TakeKey(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    const bool escape = event.Type == Kind::Char ? event.Char == kCharEscape : event.Key == VK_ESCAPE;
    // Only a fresh Esc press becomes the stop, and only while no stop is kept; an auto-repeat
    // falls through and is dropped like any key.
    if (escape && event.Type == Kind::KeyDown && !event.Repeat && !stopKept_) {
        stopKept_ = escapeKept_ = true;
        return Kept(event);
    }
    // The character and release that follow the kept Esc press are kept with it; the release ends
    // this, so a later Esc character counts as an ordinary key.
    if (escape && escapeKept_ && event.Type != Kind::KeyDown) {
        if (event.Type == Kind::KeyUp) escapeKept_ = false;
        return Kept(event);
    }
    // A key held since before the wait is let go now: whoever tracks it must hear that.
    if (event.Type == Kind::KeyUp) return SwallowsRelease(event) ? Verdict::Drop : Kept(event);
    if (event.Type == Kind::KeyDown) droppedKeys_.insert(event.Key);
    return Verdict::Drop;
}

InputDuringWaits::Verdict InputDuringWaits::Kept(const InputEvent& event) {
    kept_.push_back(event);
    return Verdict::Keep;
}

bool InputDuringWaits::TakeKept(InputEvent& event) {
    if (kept_.empty()) {
        stopKept_ = false;
        return false;
    }
    event = kept_.front();
    kept_.pop_front();
    if (kept_.empty()) stopKept_ = false;
    return true;
}

bool InputDuringWaits::SwallowsRelease(const InputEvent& event) {
    if (event.Type == InputEvent::Kind::MouseUp) {
        const unsigned bit = ButtonBit(event.Button);
        if (!(droppedButtons_ & bit)) return false;
        droppedButtons_ &= ~bit;
        return true;
    }
    // erase returns 1 only while the key is recorded, so each dropped key swallows exactly one
    // release.
    if (event.Type == InputEvent::Kind::KeyUp) return droppedKeys_.erase(event.Key) > 0;
    return false;
}

void InputDuringWaits::DropKept() {
    kept_.clear();
    stopKept_ = escapeKept_ = false;
}

}  // namespace plat

#include "platform/HeadlessBackend.h"

namespace plat {

HeadlessBackend::HeadlessBackend(Size screen) : screen_(screen) {}

bool HeadlessBackend::PollEvent(InputEvent& event) {
    if (events_.empty()) return false;
    event = events_.front();
    events_.pop_front();
    return true;
}

bool HeadlessBackend::WaitForEvents(int /*timeoutMs*/, bool idleBusy) {
    if (!events_.empty()) return true;
    // Nobody scripted anything: there is nothing to wait for, so the loops end.
    return IdleScript ? IdleScript(idleBusy) : false;
}

void HeadlessBackend::Present(const Bitmap& screen, const std::vector<Rect>& changed) {
    ++presentCount_;
    lastPresented_ = changed;
    if (OnPresent) OnPresent(screen);
}

}  // namespace plat

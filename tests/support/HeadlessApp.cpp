/*
 * Drives the real application on a headless backend from a test script. The constructor hands the
 * backend to the Application, keeps a raw pointer to it, and installs RunNextStep as its idle
 * hook, so each idle call of any message loop runs one queued step. Steps queue input through
 * Push, either at once or stamped with a clock time set by ArrivingAt. When the steps run out,
 * RunNextStep records it and returns false, which Run reports.
 */
#include "support/HeadlessApp.h"

#include "platform/Form.h"
#include "platform/TextCodec.h"

namespace testsupport {

using plat::InputEvent;

HeadlessApp::HeadlessApp(int screenWidth, int screenHeight) {
    auto backend = std::make_unique<plat::HeadlessBackend>(plat::Size{screenWidth, screenHeight});
    backend_ = backend.get();
    app_ = std::make_unique<plat::Application>(std::move(backend));
    app_->SetMessageBoxAutoAnswer(true);
    backend_->IdleScript = [this](bool idleBusy) { return RunNextStep(idleBusy); };
}

// steps_ is destroyed before app_, so the hook, which captures this, is cleared first; otherwise
// application teardown could call into a half-destroyed script.
HeadlessApp::~HeadlessApp() { backend_->IdleScript = nullptr; }

void HeadlessApp::Step(std::function<void()> step) { steps_.push_back(std::move(step)); }

bool HeadlessApp::RunNextStep(bool idleBusy) {
    // While a busy idle handler has skip credits, each idle call spends one and reports work
    // without running a step; IdleCycles(2) lets two busy calls pass.
    if (idleBusy && idleSkip_ > 0) {
        --idleSkip_;
        return true;
    }
    if (nextStep_ >= steps_.size()) {
        exhausted_ = true;
        return false;
    }
    // The step may run nested loops that take further steps, so it is taken off first.
    const std::function<void()> step = steps_[nextStep_++];
    if (step) step();
    return true;
}

bool HeadlessApp::Run(plat::Form& mainForm) {
    app_->Run(mainForm);
    // exhausted_ is never reset, so once the script has run out every later Run also returns
    // false.
    return !exhausted_;
}

void HeadlessApp::RunScript() {
    while (!app_->Terminated()) app_->HandleMessage();
}

void HeadlessApp::Push(const InputEvent& event) {
    // arrivalMs_ is -1 outside ArrivingAt; a negative clockMs there also sends input at once.
    if (arrivalMs_ >= 0)
        backend_->PushEventAt(arrivalMs_, event);
    else
        backend_->PushEvent(event);
}

void HeadlessApp::ArrivingAt(int64_t clockMs, const std::function<void()>& input) {
    // The outer time is restored afterwards, so nested calls stamp only their own input.
    const int64_t outer = arrivalMs_;
    arrivalMs_ = clockMs;
    input();
    arrivalMs_ = outer;
}

void HeadlessApp::MouseMove(int x, int y) {
    InputEvent e;
    e.Type = InputEvent::Kind::MouseMove;
    e.X = mouseX_ = x;
    e.Y = mouseY_ = y;
    Push(e);
}

void HeadlessApp::MouseDown(int x, int y, plat::MouseButton button) {
    InputEvent e;
    e.Type = InputEvent::Kind::MouseDown;
    e.X = mouseX_ = x;
    e.Y = mouseY_ = y;
    e.Button = button;
    Push(e);
}

void HeadlessApp::MouseUp(int x, int y, plat::MouseButton button) {
    InputEvent e;
    e.Type = InputEvent::Kind::MouseUp;
    e.X = mouseX_ = x;
    e.Y = mouseY_ = y;
    e.Button = button;
    Push(e);
}

void HeadlessApp::Click(int x, int y, plat::MouseButton button) {
    MouseMove(x, y);
    MouseDown(x, y, button);
    MouseUp(x, y, button);
}

void HeadlessApp::DoubleClick(int x, int y) {
    Click(x, y);
    MouseDown(x, y);
    MouseUp(x, y);
}

void HeadlessApp::Drag(int fromX, int fromY, int toX, int toY, plat::MouseButton button) {
    MouseMove(fromX, fromY);
    MouseDown(fromX, fromY, button);
    constexpr int kSteps = 4;
    for (int i = 1; i <= kSteps; ++i)
        MouseMove(fromX + (toX - fromX) * i / kSteps, fromY + (toY - fromY) * i / kSteps);
    MouseUp(toX, toY, button);
}

void HeadlessApp::KeyDown(int vk, bool repeat) {
    InputEvent e;
    e.Type = InputEvent::Kind::KeyDown;
    e.Key = vk;
    e.Repeat = repeat;
    Push(e);
}

void HeadlessApp::KeyUp(int vk) {
    InputEvent e;
    e.Type = InputEvent::Kind::KeyUp;
    e.Key = vk;
    Push(e);
}

void HeadlessApp::Key(int vk) {
    KeyDown(vk);
    char32_t c = 0;
    if (vk == plat::VK_ESCAPE) c = 27;
    else if (vk == plat::VK_RETURN) c = 13;
    else if (vk == plat::VK_BACK) c = 8;
    else if (vk == plat::VK_TAB) c = 9;
    else if (vk == plat::VK_SPACE) c = ' ';
    else if (vk >= '0' && vk <= '9') c = static_cast<char32_t>(vk);
    else if (vk >= 'A' && vk <= 'Z') c = static_cast<char32_t>(vk - 'A' + 'a');
    if (c) Char(c);
    KeyUp(vk);
}

void HeadlessApp::KeyWith(int vk, plat::ShiftState shift) {
    InputEvent e;
    e.Type = InputEvent::Kind::KeyDown;
    e.Key = vk;
    e.Shift = shift;
    Push(e);
    // Only Escape gets a character here; the same event, shift state included, is reused for the
    // key up.
    if (vk == plat::VK_ESCAPE) Char(27);
    e.Type = InputEvent::Kind::KeyUp;
    Push(e);
}

void HeadlessApp::Char(char32_t c) {
    InputEvent e;
    e.Type = InputEvent::Kind::Char;
    e.Char = c;
    Push(e);
}

void HeadlessApp::Type(const std::string& utf8) {
    size_t pos = 0;
    while (pos < utf8.size()) Char(plat::DecodeUtf8(utf8, pos));
}

void HeadlessApp::Wheel(int delta, int x, int y) {
    InputEvent e;
    e.Type = InputEvent::Kind::Wheel;
    e.WheelDelta = delta;
    // Negative coordinates fall back to the last position given to MouseMove, MouseDown or
    // MouseUp, starting at 0,0.
    e.X = x < 0 ? mouseX_ : x;
    e.Y = y < 0 ? mouseY_ : y;
    Push(e);
}

void HeadlessApp::Wait(int64_t ms) {
    InputEvent e;
    e.Type = InputEvent::Kind::Wait;
    e.Ms = ms;
    Push(e);
}

void HeadlessApp::Quit() {
    InputEvent e;
    e.Type = InputEvent::Kind::Quit;
    Push(e);
}

plat::Colour HeadlessApp::Pixel(int x, int y) const { return app_->Screen().Pixel(x, y); }

const plat::Bitmap& HeadlessApp::Screen() const { return app_->Screen(); }

bool HeadlessApp::SaveScreenshot(const std::filesystem::path& path) const {
    // The match is exact, so any other extension, ".PNG" included, gets BMP bytes.
    if (path.extension() == ".png") return WritePng(Screen(), path);
    return WriteBmp(Screen(), path);
}

}  // namespace testsupport

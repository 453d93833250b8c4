// Runs the real application and message loop on the headless backend for a test: a screen of a
// chosen size, the virtual clock, and a script of steps that the loop runs one at a time whenever
// it has nothing else to do (inside modal loops too). Input helpers queue events that the loop
// handles after the step returns, in order. When the script runs out, every loop is told to end.
//
//   HeadlessApp app(800, 600);
//   MyForm form;
//   app.Step([&] { app.Click(100, 100); });
//   app.Step([&] { EXPECT_EQ(app.Pixel(100, 100), plat::kRed); });
//   app.Run(form);
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/HeadlessBackend.h"
#include "platform/Keys.h"

namespace plat {
class Form;
}

namespace testsupport {

class HeadlessApp {
public:
    HeadlessApp(int screenWidth = 800, int screenHeight = 600);
    ~HeadlessApp();
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    plat::Application& App() { return *app_; }
    plat::HeadlessBackend& Backend() { return *backend_; }
    plat::VirtualClock& Clock() { return backend_->Virtual(); }

    // Appends a step to the script.
    void Step(std::function<void()> step);
    // Runs the loop with mainForm until it closes (true) or the script runs out (false).
    bool Run(plat::Form& mainForm);
    // Runs a bare loop, without a main form, until the script runs out.
    void RunScript();
    bool ScriptExhausted() const { return exhausted_; }
    size_t StepsLeft() const { return steps_.size() - nextStep_; }

    // Input, queued in order; positions are screen coordinates.
    void MouseMove(int x, int y);
    void MouseDown(int x, int y, plat::MouseButton button = plat::MouseButton::Left);
    void MouseUp(int x, int y, plat::MouseButton button = plat::MouseButton::Left);
    // Move, press, release.
    void Click(int x, int y, plat::MouseButton button = plat::MouseButton::Left);
    void RightClick(int x, int y) { Click(x, y, plat::MouseButton::Right); }
    // Two clicks at once (the second press becomes a double click).
    void DoubleClick(int x, int y);
    // Press at from, move in a few steps to to, release there.
    void Drag(int fromX, int fromY, int toX, int toY, plat::MouseButton button = plat::MouseButton::Left);
    void KeyDown(int vk, bool repeat = false);
    void KeyUp(int vk);
    // Key down, its character when it has one (Esc, Enter, Backspace, Tab, space, digits,
    // letters in lower case), key up.
    void Key(int vk);
    // The same with modifiers held (plat::ssShift, ssCtrl, ssAlt), as Shift+Ctrl+Esc.
    void KeyWith(int vk, plat::ShiftState shift);
    void Char(char32_t c);
    // One character event per code point of the text.
    void Type(const std::string& utf8);
    void Wheel(int delta, int x = -1, int y = -1);
    // Lets ms pass on the virtual clock, due timers firing in order.
    void Wait(int64_t ms);
    // The input that `input` queues arrives at that time of the clock instead, whatever the
    // program is doing then (a handler waiting on a word, say), as a child's clicks do.
    void ArrivingAt(int64_t clockMs, const std::function<void()>& input);
    // When the loop took each such input, against when it arrived.
    const std::vector<plat::HeadlessBackend::TimedEvent>& TimedInput() const { return backend_->TakenTimedEvents(); }
    // The next `cycles` calls of a busy idle handler run without a script step between them.
    void IdleCycles(int cycles) { idleSkip_ += cycles; }
    // A user closing the desktop window.
    void Quit();

    // The screen as last composed (the loop composes before running each step).
    plat::Colour Pixel(int x, int y) const;
    const plat::Bitmap& Screen() const;
    // Writes the screen as a 24-bit BMP (".bmp") or PNG (".png").
    bool SaveScreenshot(const std::filesystem::path& path) const;

    const std::vector<plat::SoundRecord>& Sounds() const { return app_->SoundLog(); }
    const std::vector<plat::MessageBoxRecord>& MessageBoxes() const { return app_->MessageBoxLog(); }
    // false: message boxes are shown as forms and the test answers them by clicking.
    void AnswerMessageBoxesAtOnce(bool value) { app_->SetMessageBoxAutoAnswer(value); }

private:
    bool RunNextStep(bool idleBusy);
    void Push(const plat::InputEvent& event);

    plat::HeadlessBackend* backend_ = nullptr;
    std::unique_ptr<plat::Application> app_;
    std::vector<std::function<void()>> steps_;
    size_t nextStep_ = 0;
    bool exhausted_ = false;
    int idleSkip_ = 0;
    int64_t arrivalMs_ = -1;
    int mouseX_ = 0;
    int mouseY_ = 0;
};

// Writers used by SaveScreenshot, usable on any bitmap.
bool WriteBmp(const plat::Bitmap& bitmap, const std::filesystem::path& path);
bool WritePng(const plat::Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace testsupport

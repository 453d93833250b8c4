/*
 * Forwards each GameRuntime request to the running application returned by plat::App():
 * presenting, sleeping, the clock, posted calls, idle work, the error box, and the capture and
 * recorder devices the application's backend creates. ProgramRuntime hands out one function-static
 * instance.
 */
#include "play/GameRuntime.h"

#include "platform/Application.h"
#include "platform/Backend.h"
#include "platform/RecordingDevice.h"
#include "platform/SoundCapture.h"

namespace {

class ApplicationRuntime final : public GameRuntime {
public:
    void Present() override { plat::App().Present(); }
    void Pause(int ms) override { plat::App().Sleep(ms); }
    plat::Clock& Clock() override { return plat::App().GetClock(); }
    void Post(std::function<void()> call) override { plat::App().Post(std::move(call)); }
    // A form that outlives its application (a test's, at its end) has no loop left to clear.
    void SetIdle(std::function<void(bool& done)> work) override {
        // Application::Current() is checked before plat::App() is touched, so with no application
        // the work is dropped instead of stored.
        if (plat::Application::Current()) plat::App().OnIdle = std::move(work);
    }
    void ShowError(plat::Form* owner, const std::string& text, const std::string& caption) override {
        plat::App().MessageBox(owner, text, caption, plat::MessageBoxIcon::Error);
    }
    std::unique_ptr<plat::SoundCapture> OpenCapture() override { return plat::App().GetBackend().CreateCapture(); }
    std::unique_ptr<plat::RecordingDevice> OpenRecorder() override {
        return plat::App().GetBackend().CreateRecorder(plat::App());
    }
};

}  // namespace

GameRuntime& ProgramRuntime() {
    // Built on the first call and kept for the program's life; since it holds no state, one
    // instance serves every form.
    static ApplicationRuntime runtime;
    return runtime;
}

// What a game asks of the running program besides its own window: to show at once what it drew, to
// pause with it in view, the time, a call once the current event is over, the work of each idle
// turn of the loop, a microphone, a recorder and the error box. The composition root hands the
// program's own (ProgramRuntime); a game never reaches for the application itself.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace plat {
class Clock;
class Form;
class RecordingDevice;
class SoundCapture;
}  // namespace plat

class GameRuntime {
public:
    virtual ~GameRuntime() = default;

    // What has been drawn so far is seen now, before the handler returns.
    virtual void Present() = 0;
    // Shows what has been drawn, then blocks the window for ms.
    virtual void Pause(int ms) = 0;
    virtual plat::Clock& Clock() = 0;
    // Runs call from the message loop once the current event is handled.
    virtual void Post(std::function<void()> call) = 0;
    // Work for every idle turn of the loop; empty ends it.
    virtual void SetIdle(std::function<void(bool& done)> work) = 0;
    virtual void ShowError(plat::Form* owner, const std::string& text, const std::string& caption) = 0;
    virtual std::unique_ptr<plat::SoundCapture> OpenCapture() = 0;
    // The machine's recorder (one file at a time); null when the program has none.
    virtual std::unique_ptr<plat::RecordingDevice> OpenRecorder() = 0;
};

// The runtime of the application that runs now; it holds nothing, so it serves every run.
GameRuntime& ProgramRuntime();

// The seam between the program and the machine: the screen, input, time, the mouse pointer and
// the sound output. SdlBackend drives a real window; HeadlessBackend serves the tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Clock.h"
#include "platform/Keys.h"
#include "platform/RecordingDevice.h"

namespace plat {

struct WaveData;
class SoundCapture;

// One input event in screen coordinates, as the backend delivers it to the message loop.
struct InputEvent {
    enum class Kind {
        MouseMove,
        MouseDown,
        MouseUp,
        Wheel,    // WheelDelta: +120 per notch away from the user
        KeyDown,  // Key: virtual key code; Repeat for an auto-repeat while held
        KeyUp,
        Char,     // Char: one typed character (Esc 27, Enter 13, Backspace 8, Tab 9)
        Wait,     // Ms: let this much time pass on the clock, firing timers as they fall due
        Expose,   // the window needs presenting again
        Quit,     // the user closed the window: the application terminates
    };
    Kind Type = Kind::MouseMove;
    int X = 0;
    int Y = 0;
    MouseButton Button = MouseButton::Left;
    ShiftState Shift = 0;
    int WheelDelta = 0;
    int Key = 0;
    bool Repeat = false;
    char32_t Char = 0;
    int64_t Ms = 0;
};

// One voice of sound output.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts playing the samples, replacing whatever plays.
    virtual bool Play(const WaveData& wave) = 0;
    virtual void Stop() = 0;
    virtual bool Playing() = 0;
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual Size ScreenSize() const = 0;
    virtual Clock& GetClock() = 0;

    // Takes the next pending input event, if any; never blocks.
    virtual bool PollEvent(InputEvent& event) = 0;
    // The loop has nothing to do: block until input arrives or timeoutMs passes (-1: no limit).
    // idleBusy: the idle handler wants to run again at once, so do not block.
    // Returns false when every message loop must end (the headless script is exhausted).
    virtual bool WaitForEvents(int timeoutMs, bool idleBusy) = 0;

    // Input that has arrived while a handler waits (a word playing, a pause). The loop answers it
    // at once instead of leaving it queued for later.
    virtual bool PollEventWhileBusy(InputEvent& event) { return PollEvent(event); }
    // A handler's wait: let up to timeoutMs pass on the clock, returning early when input arrives.
    virtual void WaitWhileBusy(int timeoutMs) { GetClock().Sleep(timeoutMs); }

    // Shows the screen; only the changed rectangles (screen coordinates) differ from what the
    // last present showed.
    virtual void Present(const Bitmap& screen, const std::vector<Rect>& changed) = 0;
    // Ends a WaitForEvents in progress; safe to call from any thread.
    virtual void Wake() {}
    virtual void SetCursor(Cursor cursor) = 0;
    virtual void SetTitle(const std::string& utf8) = 0;
    // Brings the program's window to the front of the desktop.
    virtual void RaiseWindow() = 0;
    // Null when there is no sound device: the program is then silent.
    virtual AudioOutput* Audio() = 0;
    // The recorder's device, or null when the machine has none (the recorder then reports it).
    virtual std::unique_ptr<RecordingDevice> CreateRecorder(Application&) { return nullptr; }
    // Live capture from the input, or null when the machine has none.
    virtual std::unique_ptr<SoundCapture> CreateCapture();
    // Tests read the logs of sounds and message boxes; the real program keeps none.
    virtual bool KeepsLogs() const { return false; }
};

}  // namespace plat

// The backend of the real program: one SDL window (full-screen desktop by default, or a window of
// a given size that stands for a screen of that size), the screen presented through SdlScreen,
// SDL input mapped to our events, and one voice of SDL audio.
#pragma once

#include <memory>
#include <string>

#include "platform/Backend.h"

namespace plat {

struct SdlOptions {
    bool Windowed = false;
    Size WindowSize;  // used when Windowed
    // A window larger than the big picture set stands for a screen of exactly that set, which the
    // renderer scales up smoothly with its aspect kept (black bars at the sides that are left)
    // and whose input SDL maps back to the set's pixels.
    bool Scale = false;
    std::string Title = "Mowiaki";
};

class SdlBackend : public Backend {
public:
    // Null (with the reason) when no display could be opened.
    static std::unique_ptr<SdlBackend> Create(const SdlOptions& options, std::string* error);
    ~SdlBackend() override;

    Size ScreenSize() const override;
    Clock& GetClock() override;
    bool PollEvent(InputEvent& event) override;
    bool WaitForEvents(int timeoutMs, bool idleBusy) override;
    void WaitWhileBusy(int timeoutMs) override;
    void Present(const Bitmap& screen, const std::vector<Rect>& changed) override;
    void Wake() override;
    void SetCursor(Cursor cursor) override;
    void SetTitle(const std::string& utf8) override;
    void RaiseWindow() override;
    AudioOutput* Audio() override;
    std::unique_ptr<RecordingDevice> CreateRecorder(Application& app) override;
    std::unique_ptr<SoundCapture> CreateCapture() override;

    // The screen the program sees for a window of this size.
    static Size ScreenFor(Size window, bool scale);

    // The size of the window's drawable area, for checks under a virtual display.
    Size WindowPixelSize() const;

private:
    SdlBackend();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat

// The recording device on SDL: capture from the default input and playback on the default output,
// both opened in the recordings' own format (mono 16-bit 22050 Hz; SDL converts for the
// hardware) only while they run, so the program holds no microphone while idle.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/RecordingDevice.h"

namespace plat {

class SdlRecorder : public RecordingDevice {
public:
    // Null when the audio subsystem cannot start; a machine without an input device still gets
    // a recorder, whose Record then reports kRecorderNoDevice.
    static std::unique_ptr<SdlRecorder> Create(Application& app);
    ~SdlRecorder() override;

protected:
    bool StartCapture() override;
    void StopCapture() override;
    bool StartPlayback() override;
    void StopPlayback() override;

private:
    explicit SdlRecorder(Application& app) : RecordingDevice(app) {}
    uint32_t OpenDevice(bool capture);
    static void CaptureCallback(void* self, uint8_t* stream, int length);
    static void PlaybackCallback(void* self, uint8_t* stream, int length);

    uint32_t capture_ = 0;
    uint32_t playback_ = 0;
};

}  // namespace plat

/*
 * Gives RecordingDevice its capture and playback streams on SDL. Each Start closes any earlier
 * device of its kind, opens a new one with OpenDevice and unpauses it. Each Stop closes the device
 * and zeroes its handle, and does nothing when none is open. The callbacks run on SDL's audio
 * threads and pass samples through AcceptCaptured and TakePlayback.
 */
#include "platform/SdlRecorder.h"

#include <SDL.h>

#include <cstring>

namespace plat {

std::unique_ptr<SdlRecorder> SdlRecorder::Create(Application& app) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    return std::unique_ptr<SdlRecorder>(new SdlRecorder(app));
}

SdlRecorder::~SdlRecorder() {
    // The callbacks must be gone before the samples they touch.
    StopCapture();
    // Both devices are closed before the subsystem is released.
    StopPlayback();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

uint32_t SdlRecorder::OpenDevice(bool capture) {
    SDL_AudioSpec want{}, have{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = capture ? &SdlRecorder::CaptureCallback : &SdlRecorder::PlaybackCallback;
    want.userdata = this;
    // No changes allowed: SDL converts between our format and the hardware's.
    return SDL_OpenAudioDevice(nullptr, capture ? 1 : 0, &want, &have, 0);
}

bool SdlRecorder::StartCapture() {
    StopCapture();
    capture_ = OpenDevice(true);
    if (capture_ == 0) return SetError(kRecorderNoDevice);
    SDL_PauseAudioDevice(capture_, 0);
    return true;
}

void SdlRecorder::StopCapture() {
    if (capture_ == 0) return;
    SDL_CloseAudioDevice(capture_);
    capture_ = 0;
}

bool SdlRecorder::StartPlayback() {
    StopPlayback();
    playback_ = OpenDevice(false);
    if (playback_ == 0) return SetError(kRecorderNoDevice);
    SDL_PauseAudioDevice(playback_, 0);
    return true;
}

void SdlRecorder::StopPlayback() {
    if (playback_ == 0) return;
    SDL_CloseAudioDevice(playback_);
    playback_ = 0;
}

void SdlRecorder::CaptureCallback(void* self, uint8_t* stream, int length) {
    auto* recorder = static_cast<SdlRecorder*>(self);
    const size_t count = static_cast<size_t>(length) / sizeof(int16_t);
    // The bytes are copied into an int16 vector before being handed to AcceptCaptured.
    std::vector<int16_t> samples(count);
    std::memcpy(samples.data(), stream, count * sizeof(int16_t));
    recorder->AcceptCaptured(samples.data(), count);
}

void SdlRecorder::PlaybackCallback(void* self, uint8_t* stream, int length) {
    auto* recorder = static_cast<SdlRecorder*>(self);
    const size_t count = static_cast<size_t>(length) / sizeof(int16_t);
    // Zeroed first, so any samples TakePlayback leaves unfilled play as silence.
    std::vector<int16_t> samples(count, 0);
    recorder->TakePlayback(samples.data(), count);
    std::memcpy(stream, samples.data(), count * sizeof(int16_t));
}

}  // namespace plat

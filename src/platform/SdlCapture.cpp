/*
 * Captures mono 16-bit audio from the default input through SDL. Create only starts the audio
 * subsystem. Start opens and unpauses a fresh capture device each time, and Callback passes each
 * block to Accept as int16 samples. Stop closes the device; the destructor stops before quitting
 * the subsystem.
 */
#include "platform/SdlCapture.h"

#include <SDL.h>

#include <vector>

#include "platform/RecordingDevice.h"

namespace plat {

std::unique_ptr<SdlCapture> SdlCapture::Create() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    return std::unique_ptr<SdlCapture>(new SdlCapture());
}

SdlCapture::~SdlCapture() {
    // The callback must be gone before the queue it fills.
    Stop();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlCapture::Start() {
    // Stop and Clear first, so a restart leaves no second device open and no old samples queued.
    Stop();
    Clear();
    SDL_AudioSpec want{}, have{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = kBlockSamples;
    want.callback = &SdlCapture::Callback;
    want.userdata = this;
    // No changes allowed: SDL converts from the hardware's format to ours.
    device_ = SDL_OpenAudioDevice(nullptr, 1, &want, &have, 0);
    if (device_ == 0) return SetError(kRecorderNoDevice);
    SDL_PauseAudioDevice(device_, 0);
    return SetError(kRecorderOk);
}

void SdlCapture::Stop() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

void SdlCapture::Callback(void* self, uint8_t* stream, int length) {
    // length is in bytes: 2048 bytes are 1024 samples.
    static_cast<SdlCapture*>(self)->Accept(reinterpret_cast<const int16_t*>(stream), static_cast<size_t>(length) / sizeof(int16_t));
}

}  // namespace plat

/*
 * Plays one sound at a time on an SDL output device. Open starts the audio subsystem and opens a
 * device that may choose its own rate, channel count and format. It records what the device chose
 * and unpauses it. Play converts a whole wave into that format up front and swaps it into buffer_
 * under the device lock. The static Callback runs on SDL's audio thread, copies from buffer_ at
 * position_ and pads the rest with the device's silence byte. Play, Stop and Playing take the lock
 * because buffer_ and position_ are shared with that callback.
 */
#include "platform/SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/WaveFile.h"

namespace plat {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput);
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = out.get();
    // SDL_AUDIO_ALLOW_ANY_CHANGE lets the device differ from want, so every later conversion
    // targets the values in have, not want.
    out->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (out->device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    out->deviceRate_ = have.freq;
    out->deviceChannels_ = have.channels;
    out->deviceFormat_ = have.format;
    out->silence_ = have.silence;
    // The device runs from now on; while buffer_ is empty, the callback writes only silence.
    SDL_PauseAudioDevice(out->device_, 0);
    return out;
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::Play(const WaveData& wave) {
    SDL_AudioCVT cvt;
    // A depth of 8 is read as unsigned bytes, and any other depth as signed 16-bit little-endian.
    const SDL_AudioFormat from = wave.BitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    if (SDL_BuildAudioCVT(&cvt, from, static_cast<Uint8>(wave.Channels), wave.SampleRate, deviceFormat_,
                          static_cast<Uint8>(deviceChannels_), deviceRate_) < 0)
        return false;
    // SDL_ConvertAudio works in place and may need len * len_mult bytes for its widest step, so
    // the buffer is sized for that before the wave is copied into its front.
    std::vector<uint8_t> converted(wave.Samples.size() * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(converted.data(), wave.Samples.data(), wave.Samples.size());
    cvt.buf = converted.data();
    cvt.len = static_cast<int>(wave.Samples.size());
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
    // The converted length is len_cvt; when no conversion is needed, the wave is already in device
    // format and keeps its size.
    converted.resize(cvt.needed ? static_cast<size_t>(cvt.len_cvt) : wave.Samples.size());
    // The swap happens under the device lock, so the callback sees either the old sound or the new
    // one, never a half-assigned buffer.
    SDL_LockAudioDevice(device_);
    buffer_ = std::move(converted);
    position_ = 0;
    SDL_UnlockAudioDevice(device_);
    return true;
}

void SdlAudioOutput::Stop() {
    SDL_LockAudioDevice(device_);
    buffer_.clear();
    position_ = 0;
    SDL_UnlockAudioDevice(device_);
}

bool SdlAudioOutput::Playing() {
    SDL_LockAudioDevice(device_);
    const bool playing = position_ < buffer_.size();
    SDL_UnlockAudioDevice(device_);
    return playing;
}

void SdlAudioOutput::Callback(void* self, uint8_t* stream, int length) {
    auto* out = static_cast<SdlAudioOutput*>(self);
    const size_t want = static_cast<size_t>(length);
    // left is the number of unplayed bytes, clamped so it cannot wrap. With size 1000 and position
    // 900, a 4096-byte request copies 100 bytes and fills 3996 with silence.
    const size_t left = out->buffer_.size() - std::min(out->position_, out->buffer_.size());
    const size_t n = std::min(want, left);
    if (n > 0) std::memcpy(stream, out->buffer_.data() + out->position_, n);
    std::memset(stream + n, out->silence_, want - n);
    out->position_ += n;
}

}  // namespace plat

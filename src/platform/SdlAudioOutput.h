// One voice of sound through an SDL audio device: the wave is converted to the device's format
// once, then fed by the audio callback until it ends or is replaced.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Backend.h"

namespace plat {

class SdlAudioOutput : public AudioOutput {
public:
    // Null when the audio subsystem or a device cannot be opened: the program is then silent.
    static std::unique_ptr<SdlAudioOutput> Open();
    ~SdlAudioOutput() override;

    bool Play(const WaveData& wave) override;
    void Stop() override;
    bool Playing() override;

private:
    SdlAudioOutput() = default;
    static void Callback(void* self, uint8_t* stream, int length);

    uint32_t device_ = 0;
    int deviceRate_ = 0;
    int deviceChannels_ = 0;
    uint16_t deviceFormat_ = 0;
    uint8_t silence_ = 0;
    std::vector<uint8_t> buffer_;  // device-format samples of the sound playing
    size_t position_ = 0;
};

}  // namespace plat

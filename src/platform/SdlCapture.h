// Live capture from the machine's default input on SDL, opened only while listening so that the
// program holds no microphone otherwise.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/SoundCapture.h"

namespace plat {

class SdlCapture : public SoundCapture {
public:
    // Null when the audio subsystem cannot start.
    static std::unique_ptr<SdlCapture> Create();
    ~SdlCapture() override;

    bool Start() override;
    void Stop() override;

private:
    SdlCapture() = default;
    static void Callback(void* self, uint8_t* stream, int length);

    uint32_t device_ = 0;
};

}  // namespace plat

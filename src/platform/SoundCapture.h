// A live stream of sound from the machine's input, for a screen that answers the child while it
// speaks: mono 16-bit samples at 22050 Hz in small blocks, waiting in a short queue until taken.
// Nothing is written anywhere; what is not taken within a second is dropped.
// SdlCapture listens to the default input; FakeCapture serves the tests.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace plat {

class SoundCapture {
public:
    static constexpr int kSampleRate = 22050;
    // The device hands over a block this long (about 11.6 ms): a mirror of the voice must follow
    // within a few tens of milliseconds.
    static constexpr int kBlockSamples = 256;

    virtual ~SoundCapture();
    SoundCapture(const SoundCapture&) = delete;
    SoundCapture& operator=(const SoundCapture&) = delete;

    // Starts listening; false with ErrorCode (a RecorderError) when there is no input device.
    virtual bool Start() = 0;
    virtual void Stop() = 0;
    // The samples captured since the last call, oldest first.
    std::vector<int16_t> Take();
    int ErrorCode() const { return error_; }

    // Raised on the audio thread as each block arrives, with the count of samples delivered so
    // far: the latency benchmark dates the sound at the microphone by it. Set before Start.
    std::function<void(uint64_t delivered)> OnDelivered;

protected:
    SoundCapture() = default;
    // From any thread.
    void Accept(const int16_t* samples, size_t count);
    // Brings the queue up to date before it is read (a device fed on demand).
    virtual void Refresh() {}
    bool SetError(int code);
    void Clear();

private:
    std::mutex mutex_;
    std::deque<int16_t> queue_;
    uint64_t delivered_ = 0;
    int error_ = 0;
};

}  // namespace plat

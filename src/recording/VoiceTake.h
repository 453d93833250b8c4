// One take of a model word on the "Mój głos" form: it records from the machine's input until the
// word has been said and followed by a short silence (or for at most 4 s), prepares the take as
// every own recording is prepared, plays it back, and keeps it as the word's own voice. Until it
// is kept, nothing of the word's current sound changes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Timer.h"
#include "recording/WordVoice.h"

namespace plat {
class RecordingDevice;
}

class VoiceTake {
public:
    enum class State { Idle, Recording, Taken, Rejected };

    VoiceTake();
    ~VoiceTake();
    VoiceTake(const VoiceTake&) = delete;
    VoiceTake& operator=(const VoiceTake&) = delete;

    // Starts a recording; false with a message when the device or the scratch file fails.
    bool Start(std::string* error);
    // Ends a running recording now and prepares what it holds.
    void Finish();
    // Drops the take (a recording is stopped first).
    void Discard();
    // Plays the prepared take without waiting; false when there is none.
    bool Play();
    // Keeps the take as the word's own recording; false with a message when it cannot be written.
    bool Keep(const std::string& key, std::string* error);

    State GetState() const { return state_; }
    const PreparedWordVoice& Prepared() const { return prepared_; }
    // Raised on the window thread when a recording has ended by itself or by Finish.
    std::function<void()> OnFinished;

private:
    void Watch();
    std::string ScratchPath(const char* name) const;
    void RemoveScratch(const char* name) const;

    std::unique_ptr<plat::RecordingDevice> device_;
    plat::Timer watchTimer_;
    SpeechEndDetector detector_;
    size_t watched_ = 0;
    State state_ = State::Idle;
    PreparedWordVoice prepared_;
};

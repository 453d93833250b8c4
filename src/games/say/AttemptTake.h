// The child's attempt at the word on the card: recorded from the machine's input into its own file
// (until the second press, or for at most five seconds), played back at once when it ends, and
// played again on request. A take that is not scored is not kept.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace plat {
class RecordingDevice;
}

class AttemptTake {
public:
    static constexpr int kMaxMs = 5000;

    // device: the machine's recorder, owned; null when the program has none (nothing records).
    explicit AttemptTake(std::unique_ptr<plat::RecordingDevice> device);
    ~AttemptTake();
    AttemptTake(const AttemptTake&) = delete;
    AttemptTake& operator=(const AttemptTake&) = delete;

    // Starts recording into file (its folder is made); false with a message in Polish.
    bool Start(const std::filesystem::path& file, std::string* error);
    // Ends a running recording and keeps what it holds; plays it back when playBack is set.
    void Finish(bool playBack);
    bool Recording() const { return recording_; }
    // Plays the take from its start; false when there is none or it cannot be played.
    bool Play();
    // Silences a playback.
    void Silence();

    // The file of the take; empty when there is none.
    const std::filesystem::path& File() const { return file_; }
    // Takes over an earlier take's file (a score taken back keeps its recording).
    void Adopt(const std::filesystem::path& file);
    // Lets the take go: its file stays when keep is set (a scored attempt) and is deleted otherwise.
    void Release(bool keep);

    // Raised when a recording has ended by itself or by Finish.
    std::function<void()> OnFinished;

private:
    std::unique_ptr<plat::RecordingDevice> device_;
    std::filesystem::path file_;
    bool recording_ = false;
};

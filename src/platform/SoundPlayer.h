// The one voice of wave sounds: a new sound replaces the one playing; a waited sound blocks
// until it has ended (on the clock when there is no sound device).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Application.h"

namespace plat {

class SoundPlayer {
public:
    explicit SoundPlayer(Application& app) : app_(app) {}

    bool Play(const std::string& path, bool wait);
    void Stop();
    bool Playing();
    const std::vector<SoundRecord>& Log() const { return log_; }

private:
    void EndCurrent(int64_t nowMs);

    Application& app_;
    std::vector<SoundRecord> log_;
    int64_t endMs_ = 0;          // clock time the silent voice ends
    long current_ = -1;          // log entry of the sound playing
};

}  // namespace plat

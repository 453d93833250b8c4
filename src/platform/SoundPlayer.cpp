#include "platform/SoundPlayer.h"

#include <algorithm>

#include "platform/WaveFile.h"

namespace plat {

bool SoundPlayer::Play(const std::string& path, bool wait) {
    Clock& clock = app_.GetClock();
    const int64_t start = clock.NowMs();
    const bool logging = app_.GetBackend().KeepsLogs();
    SoundRecord record{path, wait, false, start, 0, start};
    WaveData wave;
    if (!LoadWaveFile(path, wave)) {
        if (logging) log_.push_back(record);
        return false;
    }
    // A stop made meanwhile ends the action now: the words it still had to say are left unsaid.
    if (wait && app_.WaitsCut()) {
        record.Skipped = true;
        if (logging) log_.push_back(record);
        return true;
    }
    EndCurrent(start);  // one voice: the new sound replaces the one playing
    record.Played = true;
    record.LengthMs = wave.DurationMs();
    record.EndMs = start + record.LengthMs;
    if (logging) {
        log_.push_back(record);
        current_ = static_cast<long>(log_.size()) - 1;
    }
    endMs_ = record.EndMs;
    AudioOutput* audio = app_.GetBackend().Audio();
    const bool sounding = audio && audio->Play(wave);
    if (!wait) return true;

    app_.Present();
    // The word being said is let finish, whatever comes meanwhile. A stuck device must not hold
    // the program for longer than the sound lasts.
    if (sounding)
        app_.WaitAnswering(record.EndMs + 1000, false, [audio] { return !audio->Playing(); });
    else
        app_.WaitAnswering(record.EndMs, false);
    current_ = -1;
    return true;
}

void SoundPlayer::EndCurrent(int64_t nowMs) {
    if (current_ >= 0 && current_ < static_cast<long>(log_.size()) && nowMs < log_[current_].EndMs)
        log_[current_].EndMs = nowMs;
    current_ = -1;
    endMs_ = std::min(endMs_, nowMs);
    if (AudioOutput* audio = app_.GetBackend().Audio()) audio->Stop();
}

void SoundPlayer::Stop() { EndCurrent(app_.GetClock().NowMs()); }

bool SoundPlayer::Playing() {
    if (AudioOutput* audio = app_.GetBackend().Audio()) return audio->Playing();
    return app_.GetClock().NowMs() < endMs_;
}

}  // namespace plat

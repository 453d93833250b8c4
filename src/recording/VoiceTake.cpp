/*
 * Records one take through the platform recorder into a scratch wave file and polls the new
 * samples every 100 ms so the speech-end detector can stop it. The whole sound is then pulled into
 * memory and prepared. Start, Finish and Discard move the state between Idle, Recording, Taken and
 * Rejected. Watch and the device's notify both lead to Finish, which ignores any call outside
 * Recording, so a take is finished once. Play and Keep need Taken.
 */
#include "recording/VoiceTake.h"

#include <filesystem>

#include "content/OwnVoice.h"
#include "platform/Application.h"
#include "platform/RecordingDevice.h"
#include "platform/WaveFile.h"
#include "recording/CNagrywanie.h"
#include "recording/OwnVoiceStore.h"

namespace {

constexpr int kWatchMs = 100;

}  // namespace

VoiceTake::VoiceTake() : watchTimer_(kWatchMs, false) {
    plat::Application& app = plat::App();
    device_ = app.GetBackend().CreateRecorder(app);
    // With no device, no callback is set and Start reports the missing device.
    if (device_) device_->OnNotify = [this] { Finish(); };
    watchTimer_.OnTimer = [this] { Watch(); };
    // What a run that was killed mid-take left behind.
    RemoveScratch(".nagranie.wav");
    RemoveScratch(".odsluch.wav");
}

VoiceTake::~VoiceTake() {
    watchTimer_.SetEnabled(false);
    if (device_) device_->Close();
    RemoveScratch(".nagranie.wav");
    RemoveScratch(".odsluch.wav");
}

void VoiceTake::RemoveScratch(const char* name) const {
    std::error_code ec;
    std::filesystem::remove(ScratchPath(name), ec);
}

// Scratch files lie in the folder of own recordings, which the user owns; they never replace a
// word's sound.
std::string VoiceTake::ScratchPath(const char* name) const { return (OwnVoiceDir() / name).string(); }

bool VoiceTake::Start(std::string* error) {
    // Any running or held take is stopped and its scratch files removed before a new one begins.
    Discard();
    if (!device_) {
        if (error) *error = plat::RecorderErrorText(plat::kRecorderNoDevice);
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(OwnVoiceDir(), ec);
    const std::string scratch = ScratchPath(".nagranie.wav");
    // Recording is capped at kWordVoiceMaxMs, the same 4 s that PrepareWordVoice rejects beyond.
    if (!CNagrywanie::WriteEmptyWave(scratch) || !device_->Open(scratch) || !device_->Record(0, kWordVoiceMaxMs)) {
        // The device's own error code wins; without one, the failure is reported as a save
        // failure.
        if (error) *error = plat::RecorderErrorText(device_->ErrorCode() ? device_->ErrorCode() : plat::kRecorderCannotSave);
        device_->Close();
        RemoveScratch(".nagranie.wav");
        return false;
    }
    // A fresh detector and sample count, so no noise floor or frame count carries over from the
    // previous take.
    detector_ = SpeechEndDetector();
    watched_ = 0;
    state_ = State::Recording;
    watchTimer_.SetEnabled(true);
    return true;
}

void VoiceTake::Watch() {
    if (state_ != State::Recording) return;
    // Only samples past watched_ are read, so each sample reaches the detector once.
    const std::vector<int16_t> fresh = device_->SamplesFrom(watched_);
    watched_ += fresh.size();
    detector_.Feed(fresh.data(), fresh.size());
    if (detector_.Finished()) Finish();
}

void VoiceTake::Finish() {
    if (state_ != State::Recording) return;
    watchTimer_.SetEnabled(false);
    device_->Stop();
    const std::vector<int16_t> sound = device_->SamplesFrom(0);
    device_->Close();
    // The take lives in memory from here on.
    RemoveScratch(".nagranie.wav");
    prepared_ = PrepareWordVoice(ToFloat(sound));
    // Both a silent and an overlong take become Rejected; OnFinished is raised either way.
    state_ = prepared_.Fault == WordVoiceFault::None ? State::Taken : State::Rejected;
    if (OnFinished) OnFinished();
}

void VoiceTake::Discard() {
    if (state_ == State::Recording) {
        watchTimer_.SetEnabled(false);
        device_->Stop();
        device_->Close();
    }
    state_ = State::Idle;
    prepared_ = PreparedWordVoice();
    RemoveScratch(".nagranie.wav");
    RemoveScratch(".odsluch.wav");
}

bool VoiceTake::Play() {
    if (state_ != State::Taken) return false;
    const std::string path = ScratchPath(".odsluch.wav");
    return plat::SaveWaveFile(path, plat::MonoWave16(prepared_.Samples, kWordVoiceRate)) && plat::App().PlayWave(path, false);
}

bool VoiceTake::Keep(const std::string& key, std::string* error) {
    if (state_ != State::Taken) {
        if (error) *error = "Nie ma nagrania do zachowania.";
        return false;
    }
    // A failed write leaves the state Taken, so the take can still be played or kept again.
    if (!KeepOwnVoice(key, prepared_.Samples, error)) return false;
    state_ = State::Idle;
    RemoveScratch(".odsluch.wav");
    return true;
}

#include "recording/CNagrywanie.h"

#include <filesystem>

#include "platform/Application.h"
#include "platform/RecordingDevice.h"
#include "platform/WaveFile.h"

CNagrywanie::CNagrywanie(std::function<void()> onPlayDone, std::function<void()> onRecordDone)
    : onRecordDone_(std::move(onRecordDone)), onPlayDone_(std::move(onPlayDone)) {
    plat::Application& app = plat::App();
    player_ = app.GetBackend().CreateRecorder(app);
    if (player_) player_->OnNotify = [this] { OnNotify(); };
}

CNagrywanie::~CNagrywanie() { Close(); }

bool CNagrywanie::WriteEmptyWave(const std::string& path) {
    return plat::SaveWaveFile(path, plat::RecordingWave({}));
}

int CNagrywanie::ErrorCode() const {
    if (ownError_ != 0) return ownError_;
    return player_ ? player_->ErrorCode() : plat::kRecorderNoDevice;
}

// Problems of one file name it, so the user knows which one to look at.
std::string CNagrywanie::ErrorText() const {
    const int code = ErrorCode();
    std::string text = plat::RecorderErrorText(code);
    const bool aboutTheFile = code == plat::kRecorderCannotOpen || code == plat::kRecorderCannotSave || code == plat::kRecorderDamaged ||
                              code == plat::kRecorderIsFolder || code == plat::kRecorderNotAFile;
    if (aboutTheFile && !path_.empty()) text += "\n\n" + path_;
    return text;
}

bool CNagrywanie::Open(const std::string& path) {
    Close();
    saveFailed_ = false;
    ownError_ = 0;
    path_ = path;
    if (!player_) {
        ownError_ = plat::kRecorderNoDevice;
        return false;
    }
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) {
        if (path.empty() || !WriteEmptyWave(path)) {
            ownError_ = plat::kRecorderCannotSave;
            return false;
        }
    }
    // The file stays the one opened even if the current folder changes before it is saved.
    open_ = player_->Open(std::filesystem::absolute(path, ec).string());
    return open_;
}

bool CNagrywanie::Record(int limitMs) {
    if (!open_) return false;
    if (recording_) return true;
    if (playing_) Stop();
    // A new recording starts from nothing and is never appended to the old one; the old take
    // stays in its file, playable, until the new one is saved whole over it.
    if (!player_->Record(0, limitMs)) return false;
    recording_ = true;
    return true;
}

void CNagrywanie::Play() {
    if (playing_ || !open_) return;
    if (recording_) Stop();
    player_->SeekToStart();
    if (player_->Play()) playing_ = true;
}

void CNagrywanie::Save() {
    if (!player_->Save()) saveFailed_ = true;
}

void CNagrywanie::Stop() {
    if (!open_) return;
    player_->Stop();
    playing_ = false;
    if (recording_) {
        recording_ = false;
        Save();
    }
}

void CNagrywanie::Close() {
    if (!open_) return;
    if (recording_ || playing_) Stop();
    player_->Close();
    open_ = false;
}

void CNagrywanie::Disable() {
    Close();
    enabled_ = false;
}

void CNagrywanie::OnNotify() {
    if (!open_) return;
    if (player_->Mode() == plat::RecorderMode::Stopped && recording_) {
        recording_ = false;
        Save();
        if (onRecordDone_) onRecordDone_();
        return;
    }
    if (player_->Mode() == plat::RecorderMode::Stopped && playing_) {
        playing_ = false;
        if (onPlayDone_) onPlayDone_();
    }
}

#include "recording/CNagrywanie.h"

#include <filesystem>
#include <fstream>

#include "platform/Application.h"
#include "platform/RecordingDevice.h"

CNagrywanie::CNagrywanie(std::function<void()> onPlayDone, std::function<void()> onRecordDone)
    : onRecordDone_(std::move(onRecordDone)), onPlayDone_(std::move(onPlayDone)) {
    plat::Application& app = plat::App();
    player_ = app.GetBackend().CreateRecorder(app);
    if (player_) player_->OnNotify = [this] { OnNotify(); };
}

CNagrywanie::~CNagrywanie() { Close(); }

bool CNagrywanie::WriteEmptyWave(const std::string& path) {
    const std::vector<uint8_t> header = plat::RecordingWaveHeader(0);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(header.data()), static_cast<std::streamsize>(header.size()));
    out.close();
    return static_cast<bool>(out);
}

int CNagrywanie::ErrorCode() const {
    if (ownError_ != 0) return ownError_;
    return player_ ? player_->ErrorCode() : plat::kRecorderNoDevice;
}

std::string CNagrywanie::ErrorText() const { return plat::RecorderErrorText(ErrorCode()); }

bool CNagrywanie::Open(const std::string& path) {
    Close();
    saveFailed_ = false;
    ownError_ = 0;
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
    // A new recording always starts from an empty file: never appended to an old one.
    if (player_->LengthMs() > 0 && !Reset()) return false;
    if (!player_->Record(0, limitMs)) return false;
    recording_ = true;
    return true;
}

bool CNagrywanie::Reset() {
    if (!open_) return false;
    const std::string path = player_->FileName();
    Close();
    if (!WriteEmptyWave(path)) {
        ownError_ = plat::kRecorderCannotSave;
        return false;
    }
    open_ = player_->Open(path);
    return open_;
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

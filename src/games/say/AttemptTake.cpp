/*
 * Wraps one recorder device for a single take at a time. Start makes the folder, writes an empty
 * wave, opens it and records for at most kMaxMs. Finish ends the take, either when asked or when
 * the device calls back at its limit; it saves the take, may play it back, and raises OnFinished.
 * Play reopens the take's file when the device holds another one. Release closes the device and
 * deletes the file unless it is kept.
 */
#include "games/say/AttemptTake.h"

#include <system_error>

#include "platform/RecordingDevice.h"
#include "recording/CNagrywanie.h"

AttemptTake::AttemptTake(std::unique_ptr<plat::RecordingDevice> device) : device_(std::move(device)) {
    // The device calls back at the limit of a recording and at the end of a playback.
    if (device_) device_->OnNotify = [this] {
        // The device also calls back at the end of a playback; with no recording running, that
        // call does nothing.
        if (recording_) Finish(true);
    };
}

AttemptTake::~AttemptTake() {
    if (device_) {
        // The callback is cleared before closing, so the device cannot call into this object while
        // it is being destroyed.
        device_->OnNotify = nullptr;
        device_->Close();
    }
}

bool AttemptTake::Start(const std::filesystem::path& file, std::string* error) {
    // A second Start while recording changes nothing and reports success.
    if (recording_) return true;
    // The previous take's file is kept on disk, not deleted.
    Release(true);
    if (!device_) {
        if (error) *error = plat::RecorderErrorText(plat::kRecorderNoDevice);
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // If writing, opening or recording fails, the device is closed and the half-made file removed;
    // a zero device error code gives the cannot-save message.
    if (!CNagrywanie::WriteEmptyWave(file.string()) || !device_->Open(file.string()) || !device_->Record(0, kMaxMs)) {
        if (error) *error = plat::RecorderErrorText(device_->ErrorCode() ? device_->ErrorCode() : plat::kRecorderCannotSave);
        device_->Close();
        std::filesystem::remove(file, ec);
        return false;
    }
    file_ = file;
    recording_ = true;
    return true;
}

void AttemptTake::Finish(bool playBack) {
    if (!recording_) return;
    // The flag is cleared before stopping, so a callback raised by the stop returns at once
    // instead of finishing twice.
    recording_ = false;
    device_->Stop();
    if (!device_->Save()) {
        // A take that cannot be saved is deleted and forgotten.
        Release(false);
    } else if (playBack) {
        device_->SeekToStart();
        device_->Play();
    }
    if (OnFinished) OnFinished();
}

bool AttemptTake::Play() {
    if (!device_ || file_.empty() || recording_) return false;
    device_->Stop();
    // The device reopens the file only when it holds another one.
    if (device_->FileName() != file_.string() && !device_->Open(file_.string())) return false;
    device_->SeekToStart();
    return device_->Play();
}

void AttemptTake::Silence() {
    if (device_ && !recording_) device_->Stop();
}

void AttemptTake::Adopt(const std::filesystem::path& file) {
    Release(true);
    file_ = file;
}

void AttemptTake::Release(bool keep) {
    // A running recording ends without playback before the device closes.
    if (recording_) Finish(false);
    if (device_) device_->Close();
    if (!keep && !file_.empty()) {
        std::error_code ec;
        std::filesystem::remove(file_, ec);
    }
    file_.clear();
}

// The sound recorder of the recordings tab: records the child's voice into a row's wave file
// for at most a given time, plays a file back and stops, over the platform's recording device.
// Its ends (the limit reached, a playback over) call the owner's handlers on the window thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace plat {
class RecordingDevice;
}

class CNagrywanie {
public:
    // A machine without a sound device still gets a recorder; its Open then fails with the
    // device's "no device" error.
    CNagrywanie(std::function<void()> onPlayDone, std::function<void()> onRecordDone);
    ~CNagrywanie();
    CNagrywanie(const CNagrywanie&) = delete;
    CNagrywanie& operator=(const CNagrywanie&) = delete;

    // Writes the empty 46-byte wave file whole; true only if all of it was written.
    static bool WriteEmptyWave(const std::string& path);

    bool Open(const std::string& path);
    bool Record(int limitMs);
    void Play();
    void Stop();
    void Close();
    int ErrorCode() const;
    std::string ErrorText() const;
    bool IsBusy() const { return !enabled_ || recording_ || playing_; }
    void Enable() { enabled_ = true; }
    void Disable();
    // The last recording could not be written into its file (cleared by Open).
    bool SaveFailed() const { return saveFailed_; }

    bool IsOpen() const { return open_; }
    bool IsRecording() const { return recording_; }
    bool IsPlaying() const { return playing_; }

private:
    void Save();
    void OnNotify();

    bool enabled_ = false;
    std::unique_ptr<plat::RecordingDevice> player_;
    std::function<void()> onRecordDone_;
    bool recording_ = false;
    std::function<void()> onPlayDone_;
    bool playing_ = false;
    bool open_ = false;
    bool saveFailed_ = false;
    int ownError_ = 0;  // an error of the recorder itself (no device, the empty file unwritable)
    std::string path_;  // the file last opened, named in the error texts about it
};

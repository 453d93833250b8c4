// The recording device of the recorder: one file opened at a time, captured as mono 16-bit PCM at
// 22050 Hz up to a limit, saved back into that file, played from its start. Capture and playback
// run on an audio thread; their natural ends reach OnNotify on the window thread.
// SdlRecorder drives the machine's default input and output; FakeRecorder serves the tests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "platform/WaveFile.h"

namespace plat {

class Application;

enum class RecorderMode { NotOpen, Stopped, Recording, Playing };

// The device's error codes; 0 is none.
enum RecorderError : int {
    kRecorderOk = 0,
    kRecorderNoDevice = 1,     // no input (or output) device
    kRecorderCannotOpen = 2,   // the file is missing or unreadable
    kRecorderBadFormat = 3,    // not a mono 16-bit 22050 Hz PCM wave
    kRecorderCannotSave = 4,   // the file could not be written
    kRecorderNotOpen = 5,      // a command without an open file
    kRecorderDeviceFailed = 6, // the device refused to start
    kRecorderDamaged = 7,      // the file holds no sound that can be read
    kRecorderIsFolder = 8,     // a folder lies where the file should be
    kRecorderNotAFile = 9,     // a pipe, a device or a socket lies there
};

// The text of a code (Polish, for the recorder's message box).
std::string RecorderErrorText(int code);

class RecordingDevice {
public:
    static constexpr int kSampleRate = 22050;

    virtual ~RecordingDevice();
    RecordingDevice(const RecordingDevice&) = delete;
    RecordingDevice& operator=(const RecordingDevice&) = delete;

    // Reads the file's sound; the file stays the one that Save writes. A file that holds no
    // readable sound (damaged, empty, not a wave, a pipe or a device) still opens, to be recorded
    // over; Play then reports why it cannot play. Only a folder there fails.
    virtual bool Open(const std::string& path);
    // Captures from fromMs to toMs (toMs 0: until stopped), replacing the sound from fromMs on.
    virtual bool Record(int64_t fromMs, int64_t toMs);
    // Ends capture or playback; no notification.
    void Stop();
    // Replaces the open file whole with the sound (the 46-byte header and the samples); on
    // failure the file keeps what it held.
    virtual bool Save();
    void SeekToStart();
    bool Play();
    void Close();

    RecorderMode Mode();
    int64_t LengthMs();
    // The samples of the sound from index first on, so that a running capture can be watched.
    std::vector<int16_t> SamplesFrom(size_t first);
    int ErrorCode() const { return error_; }
    const std::string& FileName() const { return path_; }

    // A recording reached its limit or a playback its end (window thread).
    std::function<void()> OnNotify;

protected:
    explicit RecordingDevice(Application& app);

    // The audio side of a concrete device. Start* return false when the device refuses.
    virtual bool StartCapture() = 0;
    virtual void StopCapture() = 0;
    virtual bool StartPlayback() = 0;
    virtual void StopPlayback() = 0;
    // Brings the sound up to date before it is read while capturing (a device fed on demand).
    virtual void Refresh() {}

    // From any thread: samples captured; what goes past the limit is dropped and ends capture.
    void AcceptCaptured(const int16_t* samples, size_t count);
    // From any thread: copies up to count samples of the sound from the play position; fewer
    // at the end, which then ends the playback.
    size_t TakePlayback(int16_t* out, size_t count);
    bool SetError(int code);

private:
    void PostNotify();

    Application& app_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::string path_;
    int error_ = kRecorderOk;
    bool open_ = false;
    int unplayable_ = kRecorderOk;  // why the open file's sound could not be read

    std::mutex mutex_;  // guards what the audio thread touches below
    std::vector<int16_t> sound_;
    size_t limit_ = 0;       // samples, 0: none
    size_t playPos_ = 0;
    bool capturing_ = false;
    bool playing_ = false;
    bool endPosted_ = false;
};

// The 46-byte header of a mono 16-bit 22050 Hz PCM wave with the given data size.
std::vector<uint8_t> RecordingWaveHeader(uint32_t dataBytes);
// Samples as a wave of the recordings' own format, with that header.
WaveData RecordingWave(std::span<const int16_t> samples);

}  // namespace plat

/*
 * Implements the device-independent part of the recorder: reading a file into memory, the shared
 * sample buffer that capture fills and playback drains, saving, and the texts of the error codes.
 * Commands from the window thread change state under mutex_ and then call the concrete device's
 * Start and Stop hooks. The audio thread calls AcceptCaptured and TakePlayback under the same
 * mutex. Each command reports through SetError, which records the code and returns whether it is
 * kRecorderOk. A natural end of capture or playback posts one notification through the
 * application's queue, back to the window thread.
 */
#include "platform/RecordingDevice.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "platform/Application.h"
#include "platform/WaveConvert.h"
#include "platform/WaveFile.h"
#include "platform/WholeFile.h"

namespace plat {

namespace {

// Rounds down: 1500 ms gives 1500*22050/1000 = 33075 samples, and zero or negative times give 0.
size_t SamplesOfMs(int64_t ms) {
    return ms <= 0 ? 0 : static_cast<size_t>(ms * RecordingDevice::kSampleRate / 1000);
}

// A minute's recording is 2.6 MB; a file copied in from elsewhere may be longer, not endless.
constexpr size_t kMaxFileBytes = 64u << 20;
// Thirty minutes of samples, 22050*60*30 = 39,690,000.
constexpr size_t kMaxSamples = static_cast<size_t>(RecordingDevice::kSampleRate) * 60 * 30;

// The sound of a wave file in the recordings' format, or converted from another one.
bool DecodeRecording(const std::string& bytes, std::vector<int16_t>& samples) {
    WaveData wave;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    // Only a mono 16-bit wave at the recording rate is taken as it stands, cut to the cap.
    // Anything else goes to the converter, and if the converter fails the file counts as damaged.
    if (ParseWave(data, bytes.size(), wave) && wave.Channels == 1 && wave.BitsPerSample == 16 &&
        wave.SampleRate == RecordingDevice::kSampleRate) {
        samples = FirstChannel16(wave);
        if (samples.size() > kMaxSamples) samples.resize(kMaxSamples);
        return true;
    }
    return ConvertToRecordingFormat(bytes, kMaxSamples, samples);
}

// Why the file at path cannot be played, or kRecorderOk with its sound.
int ReadRecording(const std::string& path, std::vector<int16_t>& samples) {
    std::string bytes;
    // A file over 64 MB counts as damaged rather than unreadable. A path that is not a regular
    // file is told apart as a folder or as something else.
    switch (ReadWholeFile(path, kMaxFileBytes, bytes)) {
        case ReadResult::Ok: return DecodeRecording(bytes, samples) ? kRecorderOk : kRecorderDamaged;
        case ReadResult::Missing: return kRecorderCannotOpen;
        case ReadResult::NotAFile: {
            std::error_code ec;
            return std::filesystem::is_directory(path, ec) ? kRecorderIsFolder : kRecorderNotAFile;
        }
        case ReadResult::TooLarge: return kRecorderDamaged;
        case ReadResult::Failed: return kRecorderCannotOpen;
    }
    return kRecorderCannotOpen;
}

}  // namespace

std::vector<uint8_t> RecordingWaveHeader(uint32_t dataBytes) {
    return EncodeWaveHeader(1, RecordingDevice::kSampleRate, 16, dataBytes, true);
}

WaveData RecordingWave(std::span<const int16_t> samples) { return MonoWave16(samples, RecordingDevice::kSampleRate, true); }

std::string RecorderErrorText(int code) {
    switch (code) {
        case kRecorderOk: return "Brak błędu.";
        case kRecorderNoDevice: return "Nie znaleziono urządzenia do nagrywania lub odtwarzania dźwięku.";
        case kRecorderCannotOpen: return "Nie można otworzyć pliku nagrania.";
        case kRecorderBadFormat: return "Plik nagrania nie jest dźwiękiem mono 16 bitów 22050 Hz.";
        case kRecorderCannotSave: return "Nie można zapisać pliku nagrania (brak folderu, brak miejsca na dysku lub brak uprawnień).";
        case kRecorderNotOpen: return "Żaden plik nagrania nie jest otwarty.";
        case kRecorderDeviceFailed: return "Urządzenie dźwiękowe nie dało się uruchomić.";
        case kRecorderDamaged: return "Nagranie jest uszkodzone. Można nagrać je ponownie.";
        case kRecorderIsFolder:
            return "W miejscu pliku nagrania jest folder. Aby nagrać tę pozycję, trzeba go usunąć albo zmienić jego nazwę.";
        case kRecorderNotAFile: return "W miejscu pliku nagrania jest plik specjalny, a nie nagranie. Można nagrać tę pozycję ponownie.";
        default: return "Unknown error code";
    }
}

RecordingDevice::RecordingDevice(Application& app) : app_(app) {}

// The flag is cleared before alive_ is released. A notification already queued but run later then
// finds it false or expired and does nothing.
RecordingDevice::~RecordingDevice() { *alive_ = false; }

bool RecordingDevice::SetError(int code) {
    error_ = code;
    return code == kRecorderOk;
}

bool RecordingDevice::Open(const std::string& path) {
    // The previous file is always closed first, so a failed Open leaves no file open.
    Close();
    std::vector<int16_t> samples;
    const int reason = ReadRecording(path, samples);
    // Nothing to record over (no file at all), or a folder that a recording cannot replace.
    std::error_code ec;
    // symlink_status looks at the path itself, so a dangling link still counts as something there.
    const bool nothingThere = !std::filesystem::exists(std::filesystem::symlink_status(path, ec));
    // Only a folder, or an unreadable path with nothing at it, fails. A damaged, special or
    // unreadable existing file still opens, and its reason is kept for Play.
    if (reason == kRecorderIsFolder || (reason == kRecorderCannotOpen && nothingThere)) return SetError(reason);
    {
        std::lock_guard lock(mutex_);
        sound_ = std::move(samples);
        playPos_ = 0;
    }
    path_ = path;
    open_ = true;
    unplayable_ = reason;
    return SetError(kRecorderOk);
}

bool RecordingDevice::Record(int64_t fromMs, int64_t toMs) {
    if (!open_) return SetError(kRecorderNotOpen);
    // Stop ends any playback first. Capture keeps the sound before fromMs and appends to it:
    // fromMs 1500 keeps the first 33075 samples, and a shorter sound is kept whole and extended.
    // The recorded sound is playable, so the stored reason is cleared.
    Stop();
    unplayable_ = kRecorderOk;
    {
        std::lock_guard lock(mutex_);
        sound_.resize(std::min(sound_.size(), SamplesOfMs(fromMs)));
        // toMs becomes an absolute sample limit on the whole sound, not a length; 0 or less means
        // no limit.
        limit_ = toMs > 0 ? SamplesOfMs(toMs) : 0;
        capturing_ = true;
        endPosted_ = false;
    }
    // The flags are set before the device starts, so the audio thread's first samples are
    // accepted. If the device refuses, capture is undone and any code the hook set is kept;
    // otherwise kRecorderNoDevice is reported.
    if (!StartCapture()) {
        std::lock_guard lock(mutex_);
        capturing_ = false;
        return SetError(error_ == kRecorderOk ? kRecorderNoDevice : error_);
    }
    return SetError(kRecorderOk);
}

void RecordingDevice::Stop() {
    if (!open_) return;
    StopCapture();
    StopPlayback();
    std::lock_guard lock(mutex_);
    capturing_ = false;
    playing_ = false;
}

bool RecordingDevice::Save() {
    if (!open_) return SetError(kRecorderNotOpen);
    std::vector<int16_t> copy;
    {
        std::lock_guard lock(mutex_);
        copy = sound_;
    }
    // The copy is taken under the lock, so the file write runs without holding the mutex. A
    // successful save makes the sound playable again.
    if (!SaveWaveFile(path_, RecordingWave(copy))) return SetError(kRecorderCannotSave);
    unplayable_ = kRecorderOk;
    return SetError(kRecorderOk);
}

void RecordingDevice::SeekToStart() {
    std::lock_guard lock(mutex_);
    playPos_ = 0;
}

bool RecordingDevice::Play() {
    if (!open_) return SetError(kRecorderNotOpen);
    // An open file whose sound could not be read refuses to play, with the reason Open found,
    // until Record or Save clears it.
    if (unplayable_ != kRecorderOk) return SetError(unplayable_);
    {
        std::lock_guard lock(mutex_);
        // Playback is refused while a capture runs. A position at or past the end restarts from
        // the beginning.
        if (capturing_) return SetError(kRecorderDeviceFailed);
        if (playPos_ >= sound_.size()) playPos_ = 0;
        playing_ = true;
        endPosted_ = false;
    }
    if (!StartPlayback()) {
        std::lock_guard lock(mutex_);
        playing_ = false;
        return SetError(error_ == kRecorderOk ? kRecorderNoDevice : error_);
    }
    return SetError(kRecorderOk);
}

void RecordingDevice::Close() {
    if (!open_) return;
    Stop();
    open_ = false;
    unplayable_ = kRecorderOk;
    std::lock_guard lock(mutex_);
    sound_.clear();
    playPos_ = 0;
}

RecorderMode RecordingDevice::Mode() {
    if (!open_) return RecorderMode::NotOpen;
    std::lock_guard lock(mutex_);
    if (capturing_) return RecorderMode::Recording;
    if (playing_) return RecorderMode::Playing;
    return RecorderMode::Stopped;
}

int64_t RecordingDevice::LengthMs() {
    std::lock_guard lock(mutex_);
    // Whole milliseconds, rounded down; 33075 samples give 1500.
    return static_cast<int64_t>(sound_.size()) * 1000 / kSampleRate;
}

std::vector<int16_t> RecordingDevice::SamplesFrom(size_t first) {
    // Refresh runs first, so a device fed on demand has added its latest samples before the copy.
    Refresh();
    std::lock_guard lock(mutex_);
    if (first >= sound_.size()) return {};
    return std::vector<int16_t>(sound_.begin() + static_cast<std::ptrdiff_t>(first), sound_.end());
}

void RecordingDevice::AcceptCaptured(const int16_t* samples, size_t count) {
    bool ended = false;
    {
        std::lock_guard lock(mutex_);
        // Samples that arrive after capture has ended are dropped.
        if (!capturing_) return;
        size_t take = count;
        // Only what fits under the limit is taken. With limit 1000, 990 samples held and 32
        // arriving, 10 are kept and capture ends. The count stays 0 when the sound already reaches
        // the limit.
        if (limit_ > 0) take = std::min(count, limit_ > sound_.size() ? limit_ - sound_.size() : 0);
        sound_.insert(sound_.end(), samples, samples + take);
        if (limit_ > 0 && sound_.size() >= limit_) {
            capturing_ = false;
            // endPosted_ allows at most one end notification per capture or playback, however many
            // callbacks follow.
            ended = !endPosted_;
            endPosted_ = true;
        }
    }
    if (ended) PostNotify();
}

size_t RecordingDevice::TakePlayback(int16_t* out, size_t count) {
    bool ended = false;
    size_t n = 0;
    {
        std::lock_guard lock(mutex_);
        if (!playing_) return 0;
        // playPos_ is clamped to the sound's size before the subtraction. With 100 samples,
        // position 90 and 32 asked, 10 are copied and the playback ends.
        n = std::min(count, sound_.size() - std::min(playPos_, sound_.size()));
        if (n > 0) std::memcpy(out, sound_.data() + playPos_, n * sizeof(int16_t));
        playPos_ += n;
        if (playPos_ >= sound_.size()) {
            playing_ = false;
            ended = !endPosted_;
            endPosted_ = true;
        }
    }
    if (ended) PostNotify();
    return n;
}

// The audio thread must not touch the device's owner; the window thread runs the notification
// later, and only while the device still exists.
void RecordingDevice::PostNotify() {
    // Only a weak reference goes into the task. The captured this is used only after the lock
    // shows the device still exists and its destructor has not started.
    std::weak_ptr<bool> alive = alive_;
    app_.Post([this, alive] {
        const auto life = alive.lock();
        if (!life || !*life) return;
        if (OnNotify) OnNotify();
    });
}

}  // namespace plat

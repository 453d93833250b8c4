// What a real machine does to a slot's sound file: a disk that fills or fails in the middle of a
// save, a process stopped before its rename, and files that are damaged, foreign, empty, special or
// links. The old take must survive every failed save, and no file may block its slot.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "platform/Application.h"
#include "platform/RecordingDevice.h"
#include "platform/WaveFile.h"
#include "platform/WholeFile.h"
#include "recording/CNagrywanie.h"
#include "support/FileBytes.h"
#include "support/HeadlessApp.h"
#include "support/Paths.h"

namespace {

namespace fs = std::filesystem;

using testsupport::OtherFiles;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

// A wave of another format: stereo 44.1 kHz 16-bit, a second of a tone.
std::string ForeignWave() {
    plat::WaveData wave;
    wave.Channels = 2;
    wave.SampleRate = 44100;
    wave.BitsPerSample = 16;
    for (int i = 0; i < 44100; ++i)
        for (int c = 0; c < 2; ++c) {
            const auto s = static_cast<int16_t>((i % 100) * 100 - 5000);
            wave.Samples.push_back(static_cast<uint8_t>(s & 0xFF));
            wave.Samples.push_back(static_cast<uint8_t>((static_cast<uint16_t>(s) >> 8) & 0xFF));
        }
    const std::vector<uint8_t> bytes = plat::EncodeWave(wave);
    return {bytes.begin(), bytes.end()};
}

class RecordingFiles : public ::testing::Test {
protected:
    RecordingFiles() : recorder_([this] { ++playDone_; }, [] {}) {
        app_.Backend().RecorderInput().Samples = {100, -200, 300};
        recorder_.Enable();
    }
    ~RecordingFiles() override { plat::InjectedWriteFaults() = {}; }

    void Pass(int ms) {
        app_.Clock().Advance(ms);
        app_.App().ProcessMessages();
        app_.App().ProcessMessages();
    }
    // Records ms into the open file and stops; true when it was saved.
    bool RecordFor(int ms) {
        if (!recorder_.Record(60000)) return false;
        Pass(ms);
        recorder_.Stop();
        return !recorder_.SaveFailed();
    }
    // Opens the slot and plays it to its end; the recorder's error code (0: it played).
    int PlayThrough() {
        if (!recorder_.Open(path_.string())) return recorder_.ErrorCode();
        const int before = playDone_;
        recorder_.Play();
        if (recorder_.ErrorCode() != 0) return recorder_.ErrorCode();
        Pass(5000);
        return playDone_ > before ? 0 : -1;
    }

    testsupport::HeadlessApp app_;
    testsupport::TempDir dir_;
    int playDone_ = 0;
    CNagrywanie recorder_;
    fs::path path_ = dir_ / "Nagranie0.wav";
};

struct SaveFault {
    const char* name;
    std::function<void(plat::WriteFaults&)> inject;
};

void PrintTo(const SaveFault& c, std::ostream* os) { *os << c.name; }

class SaveFaults : public RecordingFiles, public ::testing::WithParamInterface<SaveFault> {};

TEST_P(SaveFaults, KeepThePreviousTakeWholeAndPlayable) {
    ASSERT_TRUE(recorder_.Open(path_.string()));
    ASSERT_TRUE(RecordFor(1000));
    const std::vector<uint8_t> take = ReadBytes(path_);
    ASSERT_EQ(take.size(), 46u + 22050u * 2);

    GetParam().inject(plat::InjectedWriteFaults());
    ASSERT_TRUE(recorder_.Record(60000));
    // Starting a new recording leaves the old one in its file.
    EXPECT_EQ(ReadBytes(path_), take);
    Pass(2000);
    recorder_.Stop();
    EXPECT_TRUE(recorder_.SaveFailed());
    EXPECT_EQ(recorder_.ErrorCode(), plat::kRecorderCannotSave);
    recorder_.Close();
    plat::InjectedWriteFaults() = {};

    EXPECT_EQ(ReadBytes(path_), take);
    EXPECT_EQ(PlayThrough(), 0);
    recorder_.Close();
    // What a stopped writer left is its own hidden file, which the next start clears away.
    plat::RemoveLeftoverTemporaries(dir_.Path());
    EXPECT_EQ(OtherFiles(dir_.Path(), "Nagranie0.wav"), std::vector<std::string>{});
    // The slot records as before.
    ASSERT_TRUE(recorder_.Open(path_.string()));
    EXPECT_TRUE(RecordFor(500));
    EXPECT_EQ(ReadBytes(path_).size(), 46u + 11025u * 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFaults,
    ::testing::Values(SaveFault{"WriteFailsAfter1000Bytes", [](plat::WriteFaults& f) { f.FailAfterBytes = 1000; }},
                      SaveFault{"WriteFailsAtOnce", [](plat::WriteFaults& f) { f.FailAfterBytes = 0; }},
                      SaveFault{"DiskFullAtTheFlush", [](plat::WriteFaults& f) { f.DiskFull = true; }},
                      SaveFault{"StoppedBeforeTheRename", [](plat::WriteFaults& f) { f.StopBeforeRename = true; }}),
    [](const ::testing::TestParamInfo<SaveFault>& info) { return std::string(info.param.name); });

// What lies at the slot's place before it is played and recorded.
struct SlotState {
    const char* name;
    std::function<void(const fs::path& slot, const fs::path& outside)> make;
    int playError;  // the error of playing it (0: it plays)
    bool recordable;
};

void PrintTo(const SlotState& c, std::ostream* os) { *os << c.name; }

class SlotStates : public RecordingFiles, public ::testing::WithParamInterface<SlotState> {};

TEST_P(SlotStates, PlayOrSayWhyAndAlwaysRecordOverWhatCanBeReplaced) {
    testsupport::TempDir outside;
    const fs::path elsewhere = outside / "elsewhere.wav";
    const std::vector<uint8_t> foreign = plat::RecordingWaveHeader(4);
    WriteBytes(elsewhere, std::string(foreign.begin(), foreign.end()) + std::string("\x01\x00\x02\x00", 4));
    GetParam().make(path_, elsewhere);

    EXPECT_EQ(PlayThrough(), GetParam().playError);
    EXPECT_FALSE(recorder_.ErrorText().empty());
    EXPECT_NE(recorder_.ErrorText(), "Unknown error code");
    recorder_.Close();

    const bool opened = recorder_.Open(path_.string());
    EXPECT_EQ(opened, GetParam().recordable);
    if (opened) {
        EXPECT_TRUE(RecordFor(1000));
        recorder_.Close();
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path_)));
        EXPECT_EQ(ReadBytes(path_).size(), 46u + 22050u * 2);
        EXPECT_EQ(PlayThrough(), 0);
    } else {
        EXPECT_EQ(recorder_.ErrorCode(), plat::kRecorderIsFolder);
        EXPECT_NE(recorder_.ErrorText().find(path_.string()), std::string::npos);
    }
    // Nothing outside the folder was written to.
    EXPECT_EQ(ReadBytes(elsewhere).size(), 50u);
}

const auto kMissing = [](const fs::path&, const fs::path&) {};

INSTANTIATE_TEST_SUITE_P(
    Cases, SlotStates,
    ::testing::Values(
        // A new slot gets its empty 46-byte file, which plays as silence.
        SlotState{"Missing", kMissing, 0, true},
        SlotState{"Empty", [](const fs::path& p, const fs::path&) { WriteBytes(p, ""); }, plat::kRecorderDamaged, true},
        SlotState{"TwentyBytes",
                  [](const fs::path& p, const fs::path&) { WriteBytes(p, std::string("RIFF\x10\0\0\0WAVEfmt \x10\0\0\0", 20)); },
                  plat::kRecorderDamaged, true},
        SlotState{"Text", [](const fs::path& p, const fs::path&) { WriteBytes(p, "to nie jest nagranie\n"); }, plat::kRecorderDamaged,
                  true},
        SlotState{"Stereo44100", [](const fs::path& p, const fs::path&) { WriteBytes(p, ForeignWave()); }, 0, true},
        SlotState{"TornHeader",
                  [](const fs::path& p, const fs::path&) {
                      std::vector<uint8_t> torn = plat::RecordingWaveHeader(100000);
                      torn.resize(46 + 300, 7);
                      WriteBytes(p, std::string(torn.begin(), torn.end()));
                  },
                  0, true},
        SlotState{"Folder", [](const fs::path& p, const fs::path&) { fs::create_directory(p); }, plat::kRecorderIsFolder, false},
        SlotState{"Fifo", [](const fs::path& p, const fs::path&) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, plat::kRecorderNotAFile,
                  true},
        SlotState{"LinkToADevice", [](const fs::path& p, const fs::path&) { fs::create_symlink("/dev/zero", p); }, plat::kRecorderNotAFile,
                  true},
        SlotState{"LinkElsewhere", [](const fs::path& p, const fs::path& outside) { fs::create_symlink(outside, p); }, 0, true},
        SlotState{"LinkToNothing", [](const fs::path& p, const fs::path& outside) { fs::create_symlink(outside / "none.wav", p); }, 0,
                  true}),
    [](const ::testing::TestParamInfo<SlotState>& info) { return std::string(info.param.name); });

TEST_F(RecordingFiles, AForeignWaveIsConvertedToTheRecordingsFormat) {
    WriteBytes(path_, ForeignWave());
    ASSERT_TRUE(recorder_.Open(path_.string()));
    EXPECT_EQ(recorder_.ErrorCode(), 0);
    recorder_.Play();
    EXPECT_EQ(recorder_.ErrorCode(), 0);
    EXPECT_TRUE(recorder_.IsPlaying());
    recorder_.Close();
}

}  // namespace

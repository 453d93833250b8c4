// The recorder over the fake device: the empty file, recording, the limit, play, stop and close
// in every order the menu can bring them, and the failures of the device and the disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Application.h"
#include "platform/RecordingDevice.h"
#include "platform/WaveFile.h"
#include "recording/CNagrywanie.h"
#include "support/HeadlessApp.h"
#include "support/Paths.h"

namespace {

namespace fs = std::filesystem;

class RecorderTest : public ::testing::Test {
protected:
    // Two callbacks are counted here: the first for a finished playback, the second for a
    // recording that ends by itself. The tests compare these counters to see which events fired.
    RecorderTest() : recorder_([this] { ++playDone_; }, [this] { ++recordDone_; }) {
        // The fake device supplies these samples. The tests only count how many samples were
        // saved.
        app_.Backend().RecorderInput().Samples = {100, -200, 300};
        recorder_.Enable();
    }

    // Returns -1 when the file cannot be loaded. Otherwise it checks the recording format (one
    // channel, 22050 Hz, 16 bits) and halves the byte count, so one second of recording reads as
    // 22050.
    int64_t SamplesIn(const fs::path& path) {
        plat::WaveData wave;
        if (!plat::LoadWaveFile(path.string(), wave)) return -1;
        EXPECT_EQ(wave.Channels, 1);
        EXPECT_EQ(wave.SampleRate, 22050);
        EXPECT_EQ(wave.BitsPerSample, 16);
        return static_cast<int64_t>(wave.Samples.size() / 2);
    }
    // Lets time pass on the virtual clock, timers and posted calls running.
    void Pass(int ms) {
        app_.Clock().Advance(ms);
        // A second pass also runs calls that were posted during the first, such as a handler
        // queued by a timer.
        app_.App().ProcessMessages();
        app_.App().ProcessMessages();
    }

    testsupport::HeadlessApp app_;
    testsupport::TempDir dir_;
    int playDone_ = 0;
    int recordDone_ = 0;
    CNagrywanie recorder_;
    // Declared after dir_, so the temporary folder exists when the path is built.
    std::string path_ = (dir_ / "Nagranie0.wav").string();
};

TEST_F(RecorderTest, OpenCreatesTheEmpty46ByteFileFirst) {
    // Open must write the header with a zero data length before anything is recorded. A slot that
    // is opened but never recorded therefore still holds a valid wave.
    ASSERT_TRUE(recorder_.Open(path_));
    std::ifstream in(path_, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, plat::RecordingWaveHeader(0));
    const uint8_t expected[46] = {'R', 'I', 'F', 'F', 38, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 18, 0, 0, 0, 1, 0, 1, 0,
                                  0x22, 0x56, 0, 0, 0x44, 0xAC, 0, 0, 2, 0, 16, 0, 0, 0, 'd', 'a', 't', 'a', 0, 0, 0, 0};
    // The literal bytes pin the header independently of RecordingWaveHeader, so changing both
    // together is still caught.
    EXPECT_EQ(bytes, std::vector<uint8_t>(expected, expected + 46));
    // Open fails for a path in a missing folder and for an empty path, and a failed open leaves
    // the recorder closed.
    EXPECT_FALSE(recorder_.Open((dir_ / "missing/Nagranie0.wav").string()));
    EXPECT_FALSE(recorder_.IsOpen());
    EXPECT_FALSE(recorder_.Open(""));
}

TEST_F(RecorderTest, TheLimitEndsARecordingSavedAndCallsItsHandler) {
    ASSERT_TRUE(recorder_.Open(path_));
    // The second Record while running returns true without restarting. The 2000 ms limit fires
    // within the 2500 ms passed, calls the record handler once and saves 2 × 22050 = 44100
    // samples.
    ASSERT_TRUE(recorder_.Record(2000));
    EXPECT_TRUE(recorder_.Record(2000));  // already running
    EXPECT_TRUE(recorder_.IsBusy());
    Pass(2500);
    EXPECT_EQ(recordDone_, 1);
    EXPECT_FALSE(recorder_.IsRecording());
    EXPECT_EQ(SamplesIn(path_), 44100);
}

TEST_F(RecorderTest, RecordingAgainReplacesTheOldSound) {
    ASSERT_TRUE(recorder_.Open(path_));
    // Each Record rewrites the file rather than appending: 1000 ms gives 22050 samples, then 500
    // ms gives 11025, not their sum. Closing mid-recording saves the take without calling the
    // record handler.
    ASSERT_TRUE(recorder_.Record(60000));
    Pass(1000);
    recorder_.Stop();
    EXPECT_EQ(SamplesIn(path_), 22050);
    ASSERT_TRUE(recorder_.Record(60000));
    Pass(500);
    recorder_.Close();  // close while recording saves
    EXPECT_EQ(SamplesIn(path_), 11025);
    EXPECT_EQ(recordDone_, 0);
}

TEST_F(RecorderTest, PlayStopsARecordingFirstAndRecordStopsAPlayback) {
    ASSERT_TRUE(recorder_.Open(path_));
    ASSERT_TRUE(recorder_.Record(60000));
    Pass(1000);
    // Play during a recording stops and saves it first, so the file already holds 22050 samples
    // while it plays.
    recorder_.Play();
    EXPECT_FALSE(recorder_.IsRecording());
    EXPECT_TRUE(recorder_.IsPlaying());
    EXPECT_EQ(SamplesIn(path_), 22050);
    ASSERT_TRUE(recorder_.Record(60000));
    EXPECT_FALSE(recorder_.IsPlaying());
    Pass(200);
    recorder_.Stop();
    // The 200 ms take is 4410 samples, and 300 ms is enough for it to play out. The play handler
    // fires once and the recorder ends idle.
    recorder_.Play();
    Pass(300);
    EXPECT_EQ(playDone_, 1);
    EXPECT_FALSE(recorder_.IsBusy());
}

TEST_F(RecorderTest, DisableClosesAndMakesItBusy) {
    ASSERT_TRUE(recorder_.Open(path_));
    ASSERT_TRUE(recorder_.Record(60000));
    Pass(100);
    // 100 ms is 2205 samples. Disable saves that take and closes the file, and the recorder then
    // reports busy until Enable is called.
    recorder_.Disable();
    EXPECT_FALSE(recorder_.IsOpen());
    EXPECT_TRUE(recorder_.IsBusy());
    EXPECT_EQ(SamplesIn(path_), 2205);
    recorder_.Enable();
    EXPECT_FALSE(recorder_.IsBusy());
}

TEST_F(RecorderTest, FailuresLeaveAnErrorCodeAndText) {
    plat::FakeRecorderInput& device = app_.Backend().RecorderInput();
    // Each fault of the fake device is set, checked and cleared in turn, so each error code has a
    // single cause. With no device, Open still succeeds and the failure only shows on Record; a
    // failed save shows on Stop.
    device.FailOpen = true;
    EXPECT_FALSE(recorder_.Open(path_));
    EXPECT_EQ(recorder_.ErrorCode(), plat::kRecorderCannotOpen);
    device.FailOpen = false;
    device.NoDevice = true;
    ASSERT_TRUE(recorder_.Open(path_));
    EXPECT_FALSE(recorder_.Record(60000));
    EXPECT_EQ(recorder_.ErrorCode(), plat::kRecorderNoDevice);
    EXPECT_FALSE(recorder_.ErrorText().empty());
    device.NoDevice = false;
    device.FailSave = true;
    ASSERT_TRUE(recorder_.Record(60000));
    Pass(100);
    recorder_.Stop();
    EXPECT_TRUE(recorder_.SaveFailed());
    EXPECT_EQ(recorder_.ErrorCode(), plat::kRecorderCannotSave);
    // A save failure must have a real message, not the fallback text used for unknown codes.
    EXPECT_NE(recorder_.ErrorText(), "Unknown error code");
}

TEST(WaveReader, ReadsTheRecordingsFormatAndRefusesBrokenFiles) {
    // A header for 4 data bytes plus those 4 bytes makes a whole file. Samples holds bytes, so 4
    // here means two 16-bit samples.
    std::vector<uint8_t> file = plat::RecordingWaveHeader(4);
    file.insert(file.end(), {1, 0, 0xFF, 0xFF});
    plat::WaveData wave;
    ASSERT_TRUE(plat::ParseWave(file.data(), file.size(), wave));
    EXPECT_EQ(wave.Samples.size(), 4u);
    // A data chunk longer than the file is cut to what is there.
    file.resize(48);
    // Resizing to 48 bytes keeps the 46-byte header and 2 data bytes, and the parser reads those 2
    // bytes instead of refusing the file.
    ASSERT_TRUE(plat::ParseWave(file.data(), file.size(), wave));
    EXPECT_EQ(wave.Samples.size(), 2u);
    // A file cut inside its header at any of these lengths must be refused.
    for (size_t cut : {0, 4, 12, 20, 30, 40})
        EXPECT_FALSE(plat::ParseWave(file.data(), cut, wave)) << cut;
}

}  // namespace

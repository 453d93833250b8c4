/*
 * Tests voice feedback, game-time text and JPEG loading against a headless app that records each
 * sound played and keeps a clock that playback advances. The fixture builds a temporary program
 * folder of silent wave files and makes it current, since the played paths are relative. Draw
 * counts which files a run of PlayFeedback calls adds to the app's sound record. The JPEG fixture
 * starts from a red 3 x 2 bitmap, so a failed load can be shown to leave it unchanged.
 */
#include "app/Feedback.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "gfx/Jpeg.h"
#include "platform/Bitmap.h"
#include "platform/Random.h"
#include "platform/WaveFile.h"
#include "support/HeadlessApp.h"
#include "support/Paths.h"

namespace {

// Silent 16-bit mono at 8000 Hz: 8 samples a millisecond at 2 bytes each, so 100 ms gives 1600
// zero bytes. ASSERT_TRUE here ends only this helper, not the test.
void WriteWave(const std::filesystem::path& path, int lengthMs) {
    plat::WaveData wave;
    wave.Channels = 1;
    wave.SampleRate = 8000;
    wave.BitsPerSample = 16;
    wave.Samples.assign(static_cast<size_t>(8 * lengthMs) * 2, 0);
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(plat::SaveWaveFile(path.string(), wave));
}

// A program folder with the five praise and five error voices, made current.
class FeedbackTest : public ::testing::Test {
protected:
    // previous_ is taken before the body changes directory. The destructor body restores it before
    // dir's own destructor runs.
    FeedbackTest() : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir.Path());
        for (const char* pool : {"g", "b"}) {
            for (int n = 0; n < 5; ++n) {
                // Makes g00 to g04 and b00 to b04, each 10 ms longer than the one before, from 100
                // to 140 ms.
                WriteWave(dir / ("Data/Intf/Smd/" + std::string(pool) + "0" + std::to_string(n) + ".pw"),
                          100 + 10 * n);
            }
        }
    }
    ~FeedbackTest() override { std::filesystem::current_path(previous_); }

    // The files played by `draws` calls of the kind.
    std::map<std::string, int> Draw(int kind, int draws) {
        const size_t before = app.Sounds().size();
        for (int i = 0; i < draws; ++i) PlayFeedback(kind, false);
        std::map<std::string, int> played;
        for (size_t i = before; i < app.Sounds().size(); ++i) ++played[app.Sounds()[i].Path];
        return played;
    }

    testsupport::HeadlessApp app;
    testsupport::TempDir dir;

private:
    std::filesystem::path previous_;
};

std::set<std::string> Keys(const std::map<std::string, int>& m) {
    std::set<std::string> keys;
    for (const auto& [key, count] : m) keys.insert(key);
    return keys;
}

std::set<std::string> Pool(const std::string& letter) {
    std::set<std::string> files;
    for (int n = 0; n < 5; ++n) files.insert("Data/Intf/Smd/" + letter + "0" + std::to_string(n) + ".pw");
    return files;
}

TEST_F(FeedbackTest, KindsDrawFromTheirPools) {
    // A fixed seed makes the 60 draws repeat from run to run, so seeing all five voices of a pool
    // is no matter of luck.
    plat::RuntimeRandom().Seed(2024);
    EXPECT_EQ(Keys(Draw(kFeedbackPraise, 60)), Pool("g"));
    EXPECT_EQ(Keys(Draw(kFeedbackPraiseToo, 60)), Pool("g"));
    EXPECT_EQ(Keys(Draw(kFeedbackError, 60)), Pool("b"));
    // Kinds other than the three named ones play nothing and report false.
    for (int kind : {2, 4, -1}) {
        EXPECT_FALSE(PlayFeedback(kind, false)) << kind;
        EXPECT_TRUE(Draw(kind, 5).empty());
    }
}

TEST_F(FeedbackTest, TheSameSeedPlaysTheSameVoices) {
    plat::RuntimeRandom().Seed(77);
    const auto first = Draw(kFeedbackError, 10);
    plat::RuntimeRandom().Seed(77);
    EXPECT_EQ(Draw(kFeedbackError, 10), first);
}

TEST_F(FeedbackTest, AMissingVoiceSilencesOnlyItsDraws) {
    // With g02 gone, draws that pick it stay silent. Between 1 and 59 silent draws shows the pick
    // still spreads over all five voices and the others still play.
    std::filesystem::remove(dir / "Data/Intf/Smd/g02.pw");
    plat::RuntimeRandom().Seed(5);
    int silent = 0;
    for (int i = 0; i < 60; ++i) {
        const size_t before = app.Sounds().size();
        if (!PlayFeedback(kFeedbackPraise, false)) {
            ++silent;
            EXPECT_EQ(app.Sounds().size(), before);
        } else {
            ASSERT_EQ(app.Sounds().size(), before + 1);
            EXPECT_NE(app.Sounds().back().Path, "Data/Intf/Smd/g02.pw");
        }
    }
    EXPECT_GT(silent, 0);
    EXPECT_LT(silent, 60);
}

TEST_F(FeedbackTest, WaitingFeedbackPausesHalfASecondAfterTheVoice) {
    const int64_t start = app.Clock().NowMs();
    ASSERT_TRUE(PlayFeedback(kFeedbackPraise, true));
    const plat::SoundRecord& sound = app.Sounds().back();
    EXPECT_TRUE(sound.Wait);
    // A waiting call advances the clock by the voice's length plus 500 ms; the non-waiting call
    // after it leaves the clock as it was.
    EXPECT_EQ(app.Clock().NowMs(), start + sound.LengthMs + 500);

    const int64_t later = app.Clock().NowMs();
    ASSERT_TRUE(PlayFeedback(kFeedbackError, false));
    EXPECT_EQ(app.Clock().NowMs(), later);
}

TEST_F(FeedbackTest, WordFilesPlayWithoutPause) {
    WriteWave(dir / "Data/Smd/sum.pw", 640);
    const int64_t start = app.Clock().NowMs();
    // Word files wait for their length only, 640 ms here, with no pause added. A missing word
    // returns false and records nothing.
    EXPECT_TRUE(PlayWordFile("sum", true));
    EXPECT_EQ(app.Clock().NowMs(), start + 640);
    EXPECT_EQ(app.Sounds().back().Path, "Data/Smd/sum.pw");
    EXPECT_TRUE(PlayWordFile("sum", false));
    EXPECT_EQ(app.Clock().NowMs(), start + 640);

    const size_t played = app.Sounds().size();
    EXPECT_FALSE(PlayWordFile("sep", true));
    EXPECT_EQ(app.Sounds().size(), played);
}

TEST(FormatGameTime, MinutesAndSeconds) {
    const std::pair<int, const char*> cases[] = {
        {125, "2 min 5 s"}, {59, "0 min 59 s"}, {0, "0 min 0 s"}, {60, "1 min 0 s"}, {3600, "60 min 0 s"},
        {3725, "62 min 5 s"}};
    // Seconds split into whole minutes and a remainder, with no hours: 3725 gives 62 min 5 s.
    for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatGameTime(seconds), text) << seconds;
}

class LoadJpegBitmapTest : public ::testing::Test {
protected:
    LoadJpegBitmapTest() : bitmap(3, 2) {
        bitmap.GetCanvas().BrushColour = plat::kRed;
        bitmap.GetCanvas().FillRect(plat::Rect{0, 0, 3, 2});
    }
    void ExpectUntouched() const {
        EXPECT_EQ(bitmap.Width(), 3);
        EXPECT_EQ(bitmap.Height(), 2);
        EXPECT_EQ(bitmap.Pixel(2, 1), plat::kRed);
    }
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        const std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    testsupport::TempDir dir;
    plat::Bitmap bitmap;
};

TEST_F(LoadJpegBitmapTest, TakesThePicturesOwnSize) {
    plat::Bitmap picture(40, 30);
    // The loaded bitmap takes the file's 40 x 30 size and 24-bit BGR format in place of the red 3
    // x 2.
    const std::string path = Write("ok.xji", EncodeJpeg(picture, 90));
    LoadJpegBitmap(bitmap, path);
    EXPECT_EQ(bitmap.Width(), 40);
    EXPECT_EQ(bitmap.Height(), 30);
    EXPECT_EQ(bitmap.Format(), plat::PixelFormat::Bgr24);
}

TEST_F(LoadJpegBitmapTest, FailureReachesTheCallerAndLeavesTheBitmapAlone) {
    plat::Bitmap picture(40, 30);
    std::vector<uint8_t> truncated = EncodeJpeg(picture, 90);
    truncated.resize(truncated.size() / 3);
    // A missing file, a JPEG cut to a third of its length and five bytes of text must each throw
    // CBladJpeg naming the path, and must leave the red 3 x 2 bitmap as it was.
    const std::string paths[] = {
        (dir / "missing.xji").string(),
        Write("truncated.xji", truncated),
        Write("text.xji", {'h', 'e', 'l', 'l', 'o'}),
    };
    for (const std::string& path : paths) {
        try {
            LoadJpegBitmap(bitmap, path);
            // Reached only when the load did not throw.
            ADD_FAILURE() << "no failure for " << path;
        } catch (const CBladJpeg& error) {
            EXPECT_EQ(error.Path, path);
        }
        ExpectUntouched();
    }
}

}  // namespace

// Wave sounds on the headless backend: one voice, replace and wait semantics, the log.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Form.h"
#include "support/HeadlessApp.h"
#include "support/Paths.h"
#include "support/SilentWave.h"

namespace {

using testsupport::HeadlessApp;
using testsupport::SilentWave;

// The log gets one entry per PlayWave call. The 800 ms word plays for 300 ms before the second
// call replaces it, so its entry spans 300 ms. The 600 ms sound then runs to its end inside the
// 700 ms wait.
TEST(Sound, ANewSoundReplacesThePlayingOne) {
    testsupport::TempDir dir;
    const std::string word = SilentWave(dir, "word.pw", 800), praise = SilentWave(dir, "g00.pw", 600);
    HeadlessApp app;
    plat::Form main;
    app.Step([&] {
        EXPECT_TRUE(app.App().PlayWave(word, false));
        EXPECT_TRUE(app.App().WavePlaying());
        app.Wait(300);
    });
    app.Step([&] { EXPECT_TRUE(app.App().PlayWave(praise, false)); });
    app.Step([&] { app.Wait(700); });
    // By now 700 ms have passed, which is longer than the 600 ms sound, so it has ended on its
    // own.
    app.Step([&] { EXPECT_FALSE(app.App().WavePlaying()); });
    app.Run(main);
    const auto& log = app.Sounds();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].Path, word);
    EXPECT_EQ(log[0].LengthMs, 800);
    EXPECT_EQ(log[0].EndMs - log[0].StartMs, 300);  // cut short by the second sound
    EXPECT_EQ(log[1].EndMs - log[1].StartMs, 600);
    EXPECT_FALSE(log[1].Wait);
}

// A waited PlayWave returns only when the sound is over: the virtual clock moves the whole 1200 ms
// inside the call. The canvas is presented at least once during the call.
TEST(Sound, AWaitedSoundPresentsFirstAndTakesItsLengthOnTheClock) {
    testsupport::TempDir dir;
    const std::string word = SilentWave(dir, "word.pw", 1200);
    HeadlessApp app;
    plat::Form main;
    main.SetBounds(0, 0, 800, 600);
    app.Step([&] {
        main.GetCanvas().SetPixel(5, 5, plat::kRed);
        const int64_t before = app.Clock().NowMs();
        const int presents = app.Backend().PresentCount();
        EXPECT_TRUE(app.App().PlayWave(word, true));
        EXPECT_EQ(app.Clock().NowMs() - before, 1200);
        EXPECT_GT(app.Backend().PresentCount(), presents);
        // The pixel set just before the call is on screen, so the present showed the current
        // drawing.
        EXPECT_EQ(app.Pixel(5, 5), plat::kRed);
        EXPECT_FALSE(app.App().WavePlaying());
    });
    app.Run(main);
    ASSERT_EQ(app.Sounds().size(), 1u);
    EXPECT_TRUE(app.Sounds()[0].Wait);
}

// Failed calls still add log entries, marked as not played, so the log holds three entries: the
// word stopped after 100 ms and the two failures.
TEST(Sound, StopEndsTheSoundAndBadFilesPlayNothing) {
    testsupport::TempDir dir;
    const std::string word = SilentWave(dir, "word.pw", 800);
    {
        // The file has the expected RIFF/WAVE header words but junk after them, so PlayWave must
        // refuse it.
        std::ofstream bad(dir / "bad.pw");
        bad << "RIFF....WAVEjunk";
    }
    HeadlessApp app;
    plat::Form main;
    app.Step([&] {
        EXPECT_TRUE(app.App().PlayWave(word, false));
        EXPECT_FALSE(app.App().PlayWave((dir / "missing.pw").string(), false));
        EXPECT_FALSE(app.App().PlayWave((dir / "bad.pw").string(), true));
        EXPECT_TRUE(app.App().WavePlaying()) << "a failed call leaves the playing sound alone";
        app.Wait(100);
    });
    app.Step([&] {
        app.App().StopWave();
        EXPECT_FALSE(app.App().WavePlaying());
    });
    app.Run(main);
    const auto& log = app.Sounds();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].EndMs - log[0].StartMs, 100);
    EXPECT_FALSE(log[1].Played);
    EXPECT_FALSE(log[2].Played);
}

}  // namespace

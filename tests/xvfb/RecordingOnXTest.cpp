// The real program records through the real recorder on a virtual X display: SDL's disk audio
// driver feeds the capture from a file, the therapist ticks row 1, types a name, records and
// stops, and the saved wave holds that sound. The program runs from a copy of the game in a
// folder of its own, so its Nagrane folder does not touch the build tree.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "RoundSupport.h"

namespace xvfbtest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr plat::Point kTickRow0{600, 220};  // date text's right edge + 5, the first row
constexpr plat::Point kRecord{497, 548};
constexpr plat::Point kStop{457, 548};

// Ten seconds of a 440 Hz tone as mono 16-bit samples at 22050 Hz.
std::vector<int16_t> Tone() {
    std::vector<int16_t> samples(22050 * 10);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(12000 * std::sin(2 * M_PI * 440 * static_cast<double>(i) / 22050));
    return samples;
}

std::vector<uint8_t> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(RecordingOnX, TheRealRecorderSavesTheSoundOfTheInputDevice) {
    const fs::path game = testsupport::GameDir();
    if (!fs::exists(game / "mowiaki") || !fs::exists(game / "Data/Intf/Spec/R3_Tm6.xji"))
        GTEST_SKIP() << "the game with its data pack is not built in " << game;
    VirtualDisplay display(kWidth, kHeight);
    if (!display.Ready()) GTEST_SKIP() << "no virtual X display: " << display.Error();

    testsupport::TempDir temp;
    const fs::path program = temp / "program";
    fs::create_directories(program);
    fs::create_directories(temp / "runtime");
    fs::copy_file(game / "mowiaki", program / "mowiaki");
    fs::create_directory_symlink(fs::canonical(game / "Data"), program / "Data");
    fs::create_symlink(fs::canonical(game / "resource.pak"), program / "resource.pak");
    const std::vector<int16_t> tone = Tone();
    std::ofstream(temp / "input.raw", std::ios::binary)
        .write(reinterpret_cast<const char*>(tone.data()), static_cast<std::streamsize>(tone.size() * 2));

    ChildProcess mowiaki({(program / "mowiaki").string(), "--window", "1024x768"},
                         {{"DISPLAY", display.Name()},
                          {"SDL_AUDIODRIVER", "disk"},
                          {"SDL_DISKAUDIOFILEIN", (temp / "input.raw").string()},
                          {"SDL_DISKAUDIOFILE", (temp / "output.raw").string()},
                          {"XDG_RUNTIME_DIR", (temp / "runtime").string()},
                          {"ASAN_OPTIONS", "detect_leaks=0"}},
                         temp.Path());

    plat::Bitmap shot;
    ASSERT_TRUE(WaitForMenu(display, shot)) << "the main menu never showed";

    ClickTab(display, 516);
    display.Run("xdotool " + ClickAt({kTickRow0.X + 13, kTickRow0.Y + 13}) + " sleep 0.3 type Ala");
    // The recording's own length, not a wait for the program: the sound saved must pass half a second.
    display.Run("xdotool " + ClickAt({kRecord.X + 35, kRecord.Y + 30}));
    std::this_thread::sleep_for(2s);
    if (display.Screenshot(shot)) SaveScreenshot(shot, "xvfb-recording.png");
    display.Run("xdotool " + ClickAt({kStop.X + 35, kStop.Y + 30}));
    // The recording is saved and catalogued once it has stopped.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    const auto catalogued = [&] {
        const std::vector<uint8_t> catalogue = ReadAll(program / "Nagrane/record.xtr");
        return std::string(catalogue.begin(), catalogue.end()).find("Nazwa=Ala") != std::string::npos;
    };
    while (!catalogued() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(50ms);

    const std::vector<uint8_t> wave = ReadAll(program / "Nagrane/Nagranie0.wav");
    ASSERT_GT(wave.size(), 46u + 22050u) << "no sound was saved";
    EXPECT_EQ(std::memcmp(wave.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(wave.data() + 38, "data", 4), 0);
    // The capture starts at the start of the input file: the saved samples are the tone's.
    const size_t samples = std::min<size_t>((wave.size() - 46) / 2, tone.size());
    size_t same = 0;
    for (size_t i = 0; i < samples; ++i)
        same += static_cast<int16_t>(wave[46 + 2 * i] | (wave[47 + 2 * i] << 8)) == tone[i];
    EXPECT_GT(same, samples * 9 / 10) << same << " of " << samples;
    const std::vector<uint8_t> catalogue = ReadAll(program / "Nagrane/record.xtr");
    EXPECT_NE(std::string(catalogue.begin(), catalogue.end()).find("Plik=Nagranie0\r\nNazwa=Ala\r\n"), std::string::npos);

    display.Run("xdotool mousemove 512 384 key Escape");
    EXPECT_TRUE(WaitForClosingScreen(display, shot)) << "Esc never showed the closing screen";
    display.Run("xdotool " + ClickAt({kClosingExit.X + 30, kClosingExit.Y + 25}));
    const std::optional<int> exitCode = mowiaki.WaitForExit(30s);
    ASSERT_TRUE(exitCode.has_value()) << "the program did not end";
    EXPECT_EQ(*exitCode, 0);
}

}  // namespace
}  // namespace xvfbtest

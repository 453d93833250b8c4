/*
 * Implements the memory fixtures. FakeHost logs each request the game makes and lets a test run
 * code in the middle of a blocking call. MemoryGameTest makes a temporary folder the current
 * folder for the test's life, so relative Data/ paths such as the card back resolve inside it.
 */
#include "MemoryFixtures.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "app/CDisplay.h"
#include "gfx/Jpeg.h"
#include "gfx/Resample.h"

namespace memorytest {

// Fills a flat bitmap, encodes it at quality 95 and creates the missing folders. It throws when
// the stream has failed after the write.
void WriteJpeg(const std::string& relative, int width, int height, plat::Colour colour) {
    plat::Bitmap flat(width, height, plat::PixelFormat::Bgr24);
    flat.GetCanvas().BrushColour = colour;
    flat.GetCanvas().FillRect(plat::Rect{0, 0, width, height});
    const std::vector<uint8_t> bytes = EncodeJpeg(flat, 95);
    const std::filesystem::path path = std::filesystem::current_path() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Compares each channel separately. With the default 8, a red of 0 and one of 8 are near, but 0
// and 9 are not.
bool Near(plat::Colour a, plat::Colour b, int tolerance) {
    return std::abs(plat::RedOf(a) - plat::RedOf(b)) <= tolerance &&
           std::abs(plat::GreenOf(a) - plat::GreenOf(b)) <= tolerance &&
           std::abs(plat::BlueOf(a) - plat::BlueOf(b)) <= tolerance;
}

// All three surfaces are screen-sized. The background is filled with kBackgroundColour, so tests
// can see where a removed card uncovers it in the back buffer.
FakeHost::FakeHost(plat::Size screen) {
    form.SetBounds(0, 0, screen.Width, screen.Height);
    PrepareBitmap(backBuffer, screen.Width, screen.Height);
    PrepareBitmap(background, screen.Width, screen.Height);
    PrepareBitmap(window, screen.Width, screen.Height);
    background.GetCanvas().BrushColour = kBackgroundColour;
    background.GetCanvas().FillRect(plat::Rect{0, 0, screen.Width, screen.Height});
}

// The entry is logged before the hook runs, so input injected through duringFadeIn lands while the
// call is still in progress.
void FakeHost::ShowWordPicture(const std::string& name) {
    log.push_back("show " + name);
    if (duringFadeIn) duringFadeIn();
}

void FakeHost::Pause(int ms) {
    log.push_back("pause " + std::to_string(ms));
    if (duringPause) duringPause(ms);
}

// Counts only exact entries, e.g. "stop" but not "stop x".
int FakeHost::Count(const std::string& entry) const {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

// previousDir is read before the constructor body changes the current folder, so the destructor
// can go back to it.
MemoryGameTest::MemoryGameTest() : previousDir(std::filesystem::current_path()), stats(3, nullptr, dir.Path()) {
    std::filesystem::current_path(dir.Path());
}

MemoryGameTest::~MemoryGameTest() {
    // The game is released while the temporary folder is still current.
    game.reset();
    std::filesystem::current_path(previousDir);
}

// Any earlier game is released first. The words are filtered to S, Ś and SZ at the start of the
// word. session.Begin runs before every deal so the statistics count each game.
void MemoryGameTest::NewGame(int pairs) {
    game.reset();
    slowa.FilterByMasks(GL_S | GL_SS | GL_SZ, POS_NAGLOS);
    ASSERT_TRUE(slowa.DrawWords(pairs));
    session.Begin(ust);
    game = std::make_unique<graMemory>(host, slowa, Display(), pairs, &session);
}

// Linear search over the slots that skips empty ones. It throws logic_error when no card has that
// name and kind.
CKarta& MemoryGameTest::CardOf(const std::string& name, int kind) const {
    for (int slot = 0; slot < game->SlotCount(); ++slot) {
        CKarta* card = game->Card(slot);
        if (card && card->name == name && card->kind == kind) return *card;
    }
    throw std::logic_error("no card " + name);
}

// Advancing the clock alone fires nothing. ProcessMessages then handles the timers that fell due.
void MemoryGameTest::Pass(int64_t ms) {
    app.Clock().Advance(ms);
    app.App().ProcessMessages();
}

// Waits exactly kMissMs, the wrong pair's pause, so the cards are down and input is back.
void MemoryGameTest::Miss(CKarta& a, CKarta& b) {
    Click(a);
    Click(b);
    Pass(CKarta::kMissMs);
}

// Waits kMatchMs, the found pair's pause.
void MemoryGameTest::Find(int word) {
    Click(First(word));
    Click(Second(word));
    Pass(CKarta::kMatchMs);
}

}  // namespace memorytest

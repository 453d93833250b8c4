/*
 * Provides the odd-one-out rule tests with their files and fakes: flat-colour pictures written
 * under the current folder, a host that logs words, feedback and pauses instead of playing them,
 * and a folder switch that lasts the object's life. The fixture fills that folder with a small
 * picture per original word before any game is built, then NewGame, Middle and WrongSlot set up
 * and locate cards of the current task.
 */
#include "OddOneOutFixtures.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "content/WordPictures.h"
#include "games/oddoneout/OddOneOutLayout.h"
#include "gfx/Jpeg.h"
#include "support/HeadlessApp.h"

namespace oddoneouttest {

namespace {

// One fill over the whole bitmap, so every pixel equals the colour.
std::unique_ptr<plat::Bitmap> Flat(int width, int height, plat::Colour colour) {
    auto flat = std::make_unique<plat::Bitmap>(width, height, plat::PixelFormat::Bgr24);
    flat->GetCanvas().BrushColour = colour;
    flat->GetCanvas().FillRect(plat::Rect{0, 0, width, height});
    return flat;
}

// Relative to the current folder, which is the ProgramFolder's own while a fixture lives.
std::filesystem::path Prepared(const std::string& relative) {
    const std::filesystem::path path = std::filesystem::current_path() / relative;
    std::filesystem::create_directories(path.parent_path());
    return path;
}

}  // namespace

void WriteJpeg(const std::string& relative, int width, int height, plat::Colour colour) {
    const std::vector<uint8_t> bytes = EncodeJpeg(*Flat(width, height, colour), 95);
    std::ofstream out(Prepared(relative), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Checked after the write, so a failed open or a short write both throw.
    if (!out) throw std::runtime_error("cannot write " + relative);
}

void WriteBmp(const std::string& relative, int width, int height, plat::Colour colour) {
    if (!testsupport::WriteBmp(*Flat(width, height, colour), Prepared(relative)))
        throw std::runtime_error("cannot write " + relative);
}

// Each step of i moves every channel, e.g. i=0 gives (40,200,60) and i=14 gives (208,74,130).
plat::Colour WordColour(int i) { return plat::MakeColour(40 + 12 * i, 200 - 9 * i, 60 + 5 * i); }

// Two different fills let a test tell which bitmap the game drew into.
FakeHost::FakeHost() : window(1024, 768, plat::PixelFormat::Bgr24), work(1024, 768, plat::PixelFormat::Bgrx32) {
    window.GetCanvas().BrushColour = kWindowColour;
    window.GetCanvas().FillRect(plat::Rect{0, 0, 1024, 768});
    work.GetCanvas().BrushColour = kWorkColour;
    work.GetCanvas().FillRect(plat::Rect{0, 0, 1024, 768});
}

void FakeHost::SayWord(const CSlowa::SPaczka& word, bool wait) {
    log.push_back("say " + word.name + (wait ? " wait" : " async"));
}

// Logged before the hook runs, so the hook already sees this pause in the log.
void FakeHost::Pause(int ms) {
    log.push_back("pause " + std::to_string(ms));
    if (duringPause) duringPause(ms);
}

int FakeHost::Count(const std::string& entry) const {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

// dir_ is built before previous_, and the destructor's body runs before dir_ is destroyed, so the
// old folder is current again when the temporary one goes.
ProgramFolder::ProgramFolder() : previous_(std::filesystem::current_path()) { std::filesystem::current_path(dir_.Path()); }

ProgramFolder::~ProgramFolder() { std::filesystem::current_path(previous_); }

OddOneOutTest::OddOneOutTest() {
    // folder is the first member, so these pictures land in the fresh folder.
    for (int i = 0; i < kOriginalWordCount; ++i) WriteBmp(SmallWordPicturePath(slowa.Entry(i).name), 40, 30, WordColour(i));
}

void OddOneOutTest::NewGame(uint16_t gloski, uint16_t pozycja, int16_t poziom, bool bigSet) {
    ust.Gloski = gloski;
    ust.Pozycja = pozycja;
    ust.Poziom = poziom;
    game.SetUp(bigSet ? 198 : 155, bigSet ? 439 : 343, bigSet);
    // ASSERT_TRUE returns from this function on failure, so no game is built.
    ASSERT_TRUE(game.CanStart(ust));
    const oddoneout::GameSize size = oddoneout::SizeForLevel(poziom);
    game.BuildGame(size.CardsPerTask, size.Tasks);
}

plat::Point OddOneOutTest::Middle(int slot) const {
    const plat::Rect r = game.CardRect(slot);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// The slot after the odd one, wrapping: odd 3 of 4 gives 0.
int OddOneOutTest::WrongSlot() const { return (game.CurrentTask().oddIndex + 1) % game.CardsPerTask(); }

}  // namespace oddoneouttest

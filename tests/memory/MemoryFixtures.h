// Fixtures for the memory game's rules: a host that draws into plain bitmaps and writes down what
// the game asks of it, and a game dealt from the real catalogue in a folder of its own (no card
// back picture there, so every card shows a white back), with real statistics and timers.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/CSlowa.h"
#include "games/memory/CMemoryHost.h"
#include "games/memory/graMemory.h"
#include "play/CStatRec.h"
#include "play/CUstGry.h"
#include "play/GameSession.h"
#include "platform/Bitmap.h"
#include "platform/Form.h"
#include "support/HeadlessApp.h"
#include "support/Paths.h"

namespace memorytest {

constexpr plat::Colour kBackgroundColour = plat::MakeColour(10, 120, 30);

// A flat JPEG picture at a path relative to the current folder (with its folders).
void WriteJpeg(const std::string& relative, int width, int height, plat::Colour colour);
// True when every channel differs by at most tolerance (JPEG keeps flat colours only nearly).
bool Near(plat::Colour a, plat::Colour b, int tolerance = 8);

class FakeHost : public CMemoryHost {
public:
    explicit FakeHost(plat::Size screen);

    plat::Form& CardForm() override { return form; }
    plat::Canvas& BackBuffer() override { return backBuffer.GetCanvas(); }
    plat::Canvas& BackgroundCanvas() override { return background.GetCanvas(); }
    plat::Canvas& WindowCanvas() override { return window.GetCanvas(); }
    void RepaintFromBackBuffer() override { log.push_back("repaint"); }
    void ShowWordPicture(const std::string& name) override;
    void HideWordPicture(const std::string& name) override { log.push_back("hide " + name); }
    void SpeakWord(const std::string& name) override { log.push_back("speak " + name); }
    void Pause(int ms) override;
    void RepaintScreen() override { log.push_back("screen"); }
    void StopGame() override { log.push_back("stop"); }

    // How often an entry is in the log.
    int Count(const std::string& entry) const;

    plat::Form form;
    plat::Bitmap backBuffer;
    plat::Bitmap background;
    plat::Bitmap window;
    std::vector<std::string> log;
    // Runs in the middle of the fade-in, as input that arrives while it blocks.
    std::function<void()> duringFadeIn;
    // Runs in the middle of a pause (the hint's glimpse), with the pause's length.
    std::function<void(int ms)> duringPause;
};

class MemoryGameTest : public ::testing::Test {
protected:
    MemoryGameTest();
    ~MemoryGameTest() override;

    // Draws `pairs` words of the fifteen and deals them; the statistics count the game.
    void NewGame(int pairs);
    CKarta& CardOf(const std::string& name, int kind) const;
    // The first-of-pair card of word i of the drawn list, and its partner.
    CKarta& First(int word) const { return CardOf(slowa.Drawn(word).name, CKarta::kFirstOfPair); }
    CKarta& Second(int word) const { return CardOf(slowa.Drawn(word).name, CKarta::kSecondOfPair); }
    static void Click(CKarta& card) { card.hitArea->OnClick(); }
    // Lets ms pass on the virtual clock and handles what fell due.
    void Pass(int64_t ms);
    // Turns two cards of different words and lets the wrong pair turn back.
    void Miss(CKarta& a, CKarta& b);
    // Turns the two cards of a word and lets the pair leave the board.
    void Find(int word);

    testsupport::HeadlessApp app;
    testsupport::TempDir dir;
    std::filesystem::path previousDir;
    CStatRec stats;
    // The game reports to the statistics as in the program: through a session over the store.
    plat::Form sessionForm;
    GameSession session{sessionForm, GameServices{&stats, nullptr, {}}, nullptr, nullptr};
    CUstGry ust{CUstGry::kVovore2, "Vovore2"};
    CSlowa slowa{OriginalWords()};
    FakeHost host{plat::Size{1024, 768}};
    std::unique_ptr<graMemory> game;
};

}  // namespace memorytest

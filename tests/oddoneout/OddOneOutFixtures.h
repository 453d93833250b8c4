// Fixtures for the odd-one-out game's rules: a host that draws into plain bitmaps and writes down
// what the game asks of it, a program folder of its own holding a small picture of its own colour
// for each of the fifteen words, and the real catalogue.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/CSlowa.h"
#include "games/oddoneout/COddOneOutHost.h"
#include "games/oddoneout/CgraNiep_Karty.h"
#include "play/CUstGry.h"
#include "platform/Bitmap.h"
#include "support/Paths.h"

namespace oddoneouttest {

constexpr plat::Colour kWorkColour = plat::MakeColour(10, 120, 30);
constexpr plat::Colour kWindowColour = plat::MakeColour(200, 180, 20);

// Files of the program folder (relative to the current folder, folders made as needed).
void WriteJpeg(const std::string& relative, int width, int height, plat::Colour colour);
void WriteBmp(const std::string& relative, int width, int height, plat::Colour colour);
// The flat colour of word i's small picture.
plat::Colour WordColour(int i);

class FakeHost : public COddOneOutHost {
public:
    FakeHost();

    plat::Canvas& WindowCanvas() override { return window.GetCanvas(); }
    plat::Bitmap& WorkBitmap() override { return work; }
    void SayWord(const CSlowa::SPaczka& word, bool wait) override;
    void PlayFeedback(int kind) override { log.push_back("feedback " + std::to_string(kind)); }
    void Pause(int ms) override;

    int Count(const std::string& entry) const;

    plat::Bitmap window;  // the screen, 1024 x 768
    plat::Bitmap work;    // its off-screen copy, 32 bits per pixel
    std::vector<std::string> log;
    // Runs in every pause with its length, as when the window stands still.
    std::function<void(int ms)> duringPause;
};

// Makes a fresh program folder current for the life of the object.
class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

private:
    testsupport::TempDir dir_;
    std::filesystem::path previous_;
};

class OddOneOutTest : public ::testing::Test {
protected:
    OddOneOutTest();

    // CanStart with these settings, then a game of the level's size on the 1024x768 row at
    // (439, 198) or the 800x600 row at (343, 155).
    void NewGame(uint16_t gloski, uint16_t pozycja, int16_t poziom, bool bigSet = true);
    // The middle of a slot of the current task on the screen.
    plat::Point Middle(int slot) const;
    // A slot of the current task other than the odd one.
    int WrongSlot() const;

    ProgramFolder folder;
    CSlowa slowa{OriginalWords()};
    FakeHost host;
    CUstGry ust{CUstGry::kRoZidAdavor2, "RoZidAdavor2"};
    CgraNiep_Karty game{host, slowa};
};

}  // namespace oddoneouttest

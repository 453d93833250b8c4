// Runs the real program on a headless screen with the real data pack, and plays the memory game
// the way a child does: the therapist opens tab 2 and presses start, the child clicks the places
// of the cards on the screen, and the summary is answered. Which card is which is read from the
// game the form shows, as a child remembers what it has seen.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Control.h"
#include "root/Startup.h"
#include "support/HeadlessApp.h"
#include "support/Paths.h"

class CKarta;
class TFormKoniecGry;
class TFormMain;
class TFormVovore2;
class graMemory;

namespace memorye2e {

// One 44-byte record of the statistics file.
struct GameRecord {
    int32_t Game = 0;
    uint16_t Level = 0, Phonemes = 0, Positions = 0;
    int32_t Seconds = 0;
    uint16_t Completed = 0;
    int32_t Hints = 0, Correct = 0, Wrong = 0;
};

class MemoryRun {
public:
    MemoryRun(int screenWidth, int screenHeight);
    ~MemoryRun();
    MemoryRun(const MemoryRun&) = delete;
    MemoryRun& operator=(const MemoryRun&) = delete;

    static bool PackBuilt();

    testsupport::HeadlessApp& App() { return app_; }
    void Step(std::function<void()> step) { app_.Step(std::move(step)); }
    // Runs the program with the script; its exit code.
    int Run();

    // The forms of the run (valid inside steps).
    static TFormMain& Menu();
    static TFormVovore2& Memory();
    static graMemory& Game();
    static TFormKoniecGry& Summary();

    // Tab 2, then start: queued as the therapist's clicks.
    void StartMemoryFromMenu();
    void Click(const plat::Control& control);
    // A click on the middle of a card's place on the screen.
    void ClickCard(const CKarta& card);
    // Lets ms pass (the timers of the game fall due meanwhile).
    void Wait(int64_t ms) { app_.Wait(ms); }
    void PressEsc() { app_.Key(0x1B); }
    // The summary's buttons: play again (answer 1) and end (answer 2).
    void ClickPlayAgain();
    void ClickEnd();

    // The two cards of the word of slot s's card; the card of slot s first.
    static std::pair<CKarta*, CKarta*> PairOf(int slot);
    // The names of the cards by slot: the deal as the child sees it.
    static std::vector<std::string> Deal();

    // True when the screen shows exactly the picture with its top-left corner at (x, y).
    bool ScreenShows(const plat::Bitmap& picture, int x, int y) const;
    // True when the screen's rectangle shows the picture's part of that size from (fromX, fromY).
    bool ScreenShows(const plat::Bitmap& picture, const plat::Rect& screen, int fromX, int fromY) const;
    // A JPEG file of the program folder.
    static std::unique_ptr<plat::Bitmap> JpegPicture(const std::string& path);
    std::vector<GameRecord> Records() const;

private:
    testsupport::HeadlessApp app_;
    testsupport::TempDir temp_;
    std::filesystem::path programDir_;
    StartupOptions options_;
};

}  // namespace memorye2e

// Runs the real program on a headless screen with the real data pack, and plays the odd-one-out
// game the way a child does: the therapist opens tab 3 and presses start, the child clicks the
// places of the cards and the buttons on the screen, and the summary is answered. Which card is
// the odd one is read from the task the form shows, as a child who hears the words knows it.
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

class CgraNiep_Karty;
class TFormKoniecGry;
class TFormMain;
class TFormRoZidAdavor2;

namespace oddoneoute2e {

// One 44-byte record of the statistics file.
struct GameRecord {
    int32_t Game = 0;
    uint16_t Level = 0, Phonemes = 0, Positions = 0;
    int32_t Seconds = 0;
    uint16_t Completed = 0;
    int32_t Hints = 0, Correct = 0, Wrong = 0;
};

class OddOneOutRun {
public:
    OddOneOutRun(int screenWidth, int screenHeight);
    ~OddOneOutRun();
    OddOneOutRun(const OddOneOutRun&) = delete;
    OddOneOutRun& operator=(const OddOneOutRun&) = delete;

    static bool PackBuilt();

    testsupport::HeadlessApp& App() { return app_; }
    void Step(std::function<void()> step) { app_.Step(std::move(step)); }
    // Runs the program with the script; its exit code.
    int Run();

    // The forms of the run (valid inside steps).
    static TFormMain& Menu();
    static TFormRoZidAdavor2& Form();
    static CgraNiep_Karty& Game();
    static TFormKoniecGry& Summary();

    // Tab 3, then start: queued as the therapist's clicks.
    void StartFromMenu();
    void Click(const plat::Control& control);
    // Left and right clicks on the middle of a slot of the task on screen.
    void ClickCard(int slot);
    void RightClickCard(int slot);
    // The odd card of the task on screen, and a card that is not.
    static int OddSlot();
    static int WrongSlot();
    void PressEsc() { app_.Key(0x1B); }
    // The summary's buttons: play again (answer 1) and end (answer 2).
    void ClickPlayAgain();
    void ClickEnd();

    // Every screen presented while armed is handed to the function (a wait inside a handler).
    void WatchPresents(std::function<void(const plat::Bitmap& screen)> watch);

    // A copy of the screen as last composed.
    std::unique_ptr<plat::Bitmap> ScreenCopy() const;
    // True when the screen shows exactly the picture with its top-left corner at (x, y).
    static bool Shows(const plat::Bitmap& screen, const plat::Bitmap& picture, int x, int y);
    bool ScreenShows(const plat::Bitmap& picture, int x, int y) const { return Shows(app_.Screen(), picture, x, y); }
    // The task on screen shows each of its cards' pictures at its place.
    bool ShowsTask() const;
    std::vector<GameRecord> Records() const;
    // The word sounds played with waiting since index `from` of the sound log, as names.
    std::vector<std::string> WordsSaid(size_t from, bool waited) const;

private:
    testsupport::HeadlessApp app_;
    testsupport::TempDir temp_;
    std::filesystem::path programDir_;
    StartupOptions options_;
};

}  // namespace oddoneoute2e

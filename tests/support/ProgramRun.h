// Runs the real program (start-up, the message loop, shutdown) on a headless screen with the real
// data pack linked into a program folder of its own, and drives it the way a therapist and a child
// do: clicks on the menu's controls and the tab strip, a game started from its tab, keys, time
// passing, the summary answered. The script's end ends every loop. Each game's end-to-end tests
// build on it.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Control.h"
#include "root/Startup.h"
#include "support/HeadlessApp.h"
#include "support/Paths.h"

class CCheckBut;
class TFormKoniecGry;
class TFormMain;

namespace testsupport {

// One 44-byte record of the statistics file.
struct GameRecord {
    int32_t Game = 0;
    uint16_t Level = 0, Phonemes = 0, Positions = 0;
    int32_t Seconds = 0;
    uint16_t Completed = 0;
    int32_t Hints = 0, Correct = 0, Wrong = 0;
};

class ProgramRun {
public:
    ProgramRun(int screenWidth, int screenHeight);
    // The same with these files of the pack missing (paths relative to the program folder).
    ProgramRun(int screenWidth, int screenHeight, const std::vector<std::string>& missing);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // The data pack of the built game is there to link.
    static bool PackBuilt();

    HeadlessApp& App() { return app_; }
    const HeadlessApp& App() const { return app_; }
    const std::filesystem::path& ProgramDir() const { return programDir_; }
    // The run's temporary folder, which holds the program folder.
    const std::filesystem::path& TempPath() const { return temp_.Path(); }
    void Step(std::function<void()> step) { app_.Step(std::move(step)); }
    // A phase runs once per step of the loop (a frame of a running game) until it returns true;
    // more than maxSteps calls fail the test and drop the rest of the phases. Phases run after
    // the steps queued with Step.
    void Phase(std::function<bool()> phase, int maxSteps = 6000);
    // A phase that runs once.
    void Do(std::function<void()> action);
    // Lets n steps pass.
    void Frames(int n);
    // Phases that leave the program from the menu: Esc, then the closing screen's exit button.
    void LeaveFromMenu();
    // The catalogue of the run holds these words instead of the whole word table (before Run).
    void UseWords(std::span<const WordSource> words) { options_.Words = words; }
    // The pages the program asked the desktop to open (the menu's worksheets); no browser is
    // started in a test.
    const std::vector<std::string>& OpenedPages() const { return openedPages_; }
    // The command line the program starts with (without the program's name), before Run.
    void SetArgs(std::vector<std::string> args) { args_ = std::move(args); }
    // Runs the program with the script; its exit code.
    int Run();

    // The forms of the run (valid inside steps).
    static TFormMain& Menu();
    static TFormKoniecGry& Summary();

    // Clicks in the middle of a control of any form.
    void Click(const plat::Control& control);
    void Click(CCheckBut& check);
    // Clicks the tab strip at y of the strip's own coordinates.
    void ClickStrip(int y);
    // Clicks the middle of a tab (1 to 6) of the strip.
    void ClickTab(int tab);
    static int TabMiddle(int tab, bool smallSet);
    // The tab (1 to 5) in the strip, then the start button: queued as the therapist's clicks.
    void StartGameFromMenu(int tab);
    void PressEsc() { app_.Key(0x1B); }
    // Lets ms pass (timers fall due meanwhile).
    void Wait(int64_t ms) { app_.Wait(ms); }
    // A child pressing while the program is busy: what input(i) queues arrives at
    // fromMs + i * everyMs on the clock (i = 0 .. n-1), whatever the program is doing then.
    void Meanwhile(int64_t fromMs, int64_t everyMs, int n, const std::function<void(int i)>& input);
    // The longest time such input waited before the loop took it.
    int64_t LongestInputDelayMs() const;
    // The summary's buttons: play again (answer 1) and end (answer 2).
    void ClickPlayAgain();
    void ClickEnd();

    // Keeps the screen as <build>/screenshots/<name> (a PNG) for a person to look at.
    void Photograph(const std::string& name) const;
    // True when the screen shows exactly the picture with its top-left corner at (x, y).
    bool ScreenShows(const plat::Bitmap& picture, int x, int y) const;
    // True when the screen's rectangle shows the picture's part of that size from (fromX, fromY).
    bool ScreenShows(const plat::Bitmap& picture, const plat::Rect& screen, int fromX, int fromY) const;
    // A named picture of the pack, or a JPEG file of the program folder.
    static std::unique_ptr<plat::Bitmap> PackPicture(const std::string& name);
    static std::unique_ptr<plat::Bitmap> JpegPicture(const std::string& path);
    // The records of the statistics file, in order.
    std::vector<GameRecord> Records() const;
    // The same of any statistics file (a child's).
    static std::vector<GameRecord> RecordsIn(const std::filesystem::path& file);

private:
    void Pump();

    struct PhaseEntry {
        std::function<bool()> phase;
        int stepsLeft;
    };
    std::deque<PhaseEntry> phases_;
    bool pumping_ = false;
    HeadlessApp app_;
    TempDir temp_;
    std::filesystem::path programDir_;
    StartupOptions options_;
    std::vector<std::string> openedPages_;
    std::vector<std::string> args_;
};

}  // namespace testsupport

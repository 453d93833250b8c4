// What every round of the real program on the virtual display needs: the program started as a
// child with its own runtime folder, waits for what the screen shows, pixel checks that allow for
// JPEG's small colour shifts, xdotool pointer commands, and screenshots kept for a person to see.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "XDisplay.h"
#include "platform/Bitmap.h"
#include "support/Paths.h"

namespace xvfbtest {

// True when every channel differs by at most tolerance.
bool Near(plat::Colour a, plat::Colour b, int tolerance = 12);

// True when the screen at `at` shows the part of the picture from `from` of the given size, judged
// on a grid of points inside it; the second form takes the whole picture.
bool Shows(const plat::Bitmap& screen, const plat::Bitmap& picture, plat::Point at, plat::Point from, plat::Size size);
bool Shows(const plat::Bitmap& screen, const plat::Bitmap& picture, plat::Point at);

// Keeps the screenshot as <build>/screenshots/<name>.
void SaveScreenshot(const plat::Bitmap& shot, const std::string& name);

// xdotool words that move the pointer to p, and move and click there.
std::string MoveTo(plat::Point p);
std::string ClickAt(plat::Point p);

// Takes screenshots until one satisfies holds, within the limit; the last one stays in shot.
template <class Predicate>
bool WaitFor(const VirtualDisplay& display, plat::Bitmap& shot, std::chrono::milliseconds limit, Predicate holds) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (display.Screenshot(shot) && holds(shot)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// Design places of the 1024x768 set shared by the rounds: the menu's tab strip and start button,
// the summary centred on the screen, the closing screen's exit button.
constexpr plat::Point kStrip{705, 95};
constexpr plat::Point kStart{547, 659};
constexpr plat::Point kSummary{(1024 - 600) / 2, (768 - 450) / 2};
constexpr plat::Point kClosingExit{477, 659};

// True when the game and its data pack are built, with this file of Data/Intf/Spec too.
bool GameBuiltWith(const std::string& specFile);
// A picture of the built game's data pack, by its path there; false when it cannot be read.
bool LoadGamePicture(const std::string& relativePath, plat::Bitmap& out);

// True while the splash shows, centred on a screen of the given size (judged away from its edges).
bool ShowsSplash(const plat::Bitmap& screen, const plat::Bitmap& splash, plat::Size screenSize);

// Waits until the menu's first tab shows and the splash has gone from over it (2000 ms later).
bool WaitForMenu(const VirtualDisplay& display, plat::Bitmap& shot);
// Waits for the menu on any of its tabs.
bool WaitForMenuOnAnyTab(const VirtualDisplay& display, plat::Bitmap& shot);
// Waits for a game's summary, on the picture of any of its three ratings.
bool WaitForSummary(const VirtualDisplay& display, plat::Bitmap& shot);
// Esc in a game until its summary shows: an Esc made while the game says a word may be dropped.
bool EscapeToSummary(const VirtualDisplay& display, plat::Bitmap& shot);
// Waits for the closing screen, its whole picture (the set's own: R3_comm or R2_comm) above the button.
bool WaitForClosingScreen(const VirtualDisplay& display, plat::Bitmap& shot,
                          const std::string& picture = "Data/Intf/R3_comm.xji");
// Clicks the tab strip at y of the strip and waits for the strip to change.
// stripY: a tab's middle in the 1024x768 strip: 53, 143, 233, 323, 413 and 516 for tabs 1 to 6.
void ClickTab(const VirtualDisplay& display, int stripY);
// Clicks the tab strip at y of the strip, waits for the strip to change, then clicks start.
void StartFromMenu(const VirtualDisplay& display, int stripY);
// Once the summary shows: its end button, then Esc on the menu and the closing screen's exit
// button; the program's exit code, or nullopt when it did not end.
std::optional<int> LeaveFromSummary(const VirtualDisplay& display, ChildProcess& program);

// The built game run on the display in a window of the display's size, silent, with a runtime
// folder of its own (so no other copy's lock is in the way); ended with the object.
class RealProgram {
public:
    RealProgram(const VirtualDisplay& display, plat::Size window,
                const std::map<std::string, std::string>& extraEnv = {});
    ChildProcess& Process() { return *process_; }
    const std::filesystem::path& Folder() const { return temp_.Path(); }

private:
    testsupport::TempDir temp_;
    std::unique_ptr<ChildProcess> process_;
};

}  // namespace xvfbtest

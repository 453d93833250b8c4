// Plays the odd-one-out game in the real program the way a child does: the therapist opens tab 3
// and presses start, the child clicks the places of the cards and the buttons on the screen, and
// the summary is answered. Which card is the odd one is read from the task the form shows, as a
// child who hears the words knows it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "support/ProgramRun.h"

class CgraNiep_Karty;
class TFormRoZidAdavor2;

namespace oddoneoute2e {

using testsupport::GameRecord;

class OddOneOutRun : public testsupport::ProgramRun {
public:
    using ProgramRun::ProgramRun;
    ~OddOneOutRun();

    static bool PackBuilt();

    static TFormRoZidAdavor2& Form();
    static CgraNiep_Karty& Game();

    // Tab 3, then start.
    void StartFromMenu() { StartGameFromMenu(3); }
    // Left and right clicks on the middle of a slot of the task on screen.
    void ClickCard(int slot);
    void RightClickCard(int slot);
    // The odd card of the task on screen, and a card that is not.
    static int OddSlot();
    static int WrongSlot();

    // Every screen presented while set is handed to the function (a wait inside a handler).
    void WatchPresents(std::function<void(const plat::Bitmap& screen)> watch);

    // A copy of the screen as last composed.
    std::unique_ptr<plat::Bitmap> ScreenCopy() const;
    // True when the bitmap shows exactly the picture with its top-left corner at (x, y).
    static bool Shows(const plat::Bitmap& screen, const plat::Bitmap& picture, int x, int y);
    // The task on screen shows each of its cards' pictures at its place.
    bool ShowsTask() const;
    // The word sounds played (with or without waiting) since index `from` of the sound log.
    std::vector<std::string> WordsSaid(size_t from, bool waited) const;
};

}  // namespace oddoneoute2e

// What the composition root hands a game form when it makes it: the run's statistics store, the
// summary form, the drawing of the menu's please-wait picture, and what the game plays with: its
// own settings record, the word catalogue, the display of this screen and the program's runtime.
// Borrowed and kept for the run. An empty store, summary or picture is simply not used (nothing
// counted, no summary, no picture); a game form that needs one of the others and was given none
// is a fault of the root (GameForm says so).
#pragma once

#include <functional>

class CDisplay;
class CSlowa;
class CStatRec;
class CUstGry;
class GameRuntime;
class TFormKoniecGry;

namespace plat {
class Form;
}

struct GameServices {
    CStatRec* Stats = nullptr;
    TFormKoniecGry* Summary = nullptr;
    // Draws the picture in the middle of the form; it stays until the form's next repaint.
    std::function<void(plat::Form& over)> DrawPleaseWait;
    // The game's own record of the four (a game without one, the mirror, keeps its own).
    CUstGry* Settings = nullptr;
    CSlowa* Words = nullptr;
    const CDisplay* Screen = nullptr;
    GameRuntime* Runtime = nullptr;
};

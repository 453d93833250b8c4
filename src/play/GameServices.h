// What the composition root hands every game form when it makes it: the run's statistics store,
// the summary form and the drawing of the menu's please-wait picture. Borrowed and kept for the
// run; an empty one is simply not used (nothing counted, no summary, no picture).
#pragma once

#include <functional>

class CStatRec;
class TFormKoniecGry;

namespace plat {
class Form;
}

struct GameServices {
    CStatRec* Stats = nullptr;
    TFormKoniecGry* Summary = nullptr;
    // Draws the picture in the middle of the form; it stays until the form's next repaint.
    std::function<void(plat::Form& over)> DrawPleaseWait;
};

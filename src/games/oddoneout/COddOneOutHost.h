// What the odd-one-out game asks of the form that hosts it: the window it flashes cards on, the
// off-screen copy of the screen it restores them from, the words' voices, the feedback voices and
// the pauses. TFormRoZidAdavor2 is the host in the program; the rules tests give one of their own.
#pragma once

#include "content/CSlowa.h"

namespace plat {
class Bitmap;
class Canvas;
}

class COddOneOutHost {
public:
    virtual ~COddOneOutHost() = default;

    // The window itself: a flash is drawn straight on it and taken back from the work bitmap.
    virtual plat::Canvas& WindowCanvas() = 0;
    // The off-screen copy of the screen (the solved mark is drawn into it).
    virtual plat::Bitmap& WorkBitmap() = 0;
    // Says the word; with wait, returns when it has been said.
    virtual void SayWord(const CSlowa::SPaczka& word, bool wait) = 0;
    // A praise or error voice (Feedback.h kinds), not waited for.
    virtual void PlayFeedback(int kind) = 0;
    // Blocks the window thread for ms with what has been drawn in view.
    virtual void Pause(int ms) = 0;
};

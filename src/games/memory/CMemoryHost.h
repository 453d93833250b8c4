// What the memory game asks of the form that hosts it: the surfaces the cards are drawn on, the
// large-picture fades, the word's voice, the pauses, and the form's own screen and stop actions.
// TFormVovore2 is the host in the program; the rules tests give a host of their own.
#pragma once

#include <string>

namespace plat {
class Canvas;
class Form;
}

class CMemoryHost {
public:
    virtual ~CMemoryHost() = default;

    // The form the cards' hit areas live on.
    virtual plat::Form& CardForm() = 0;
    // Everything is composed here and the window is painted from it.
    virtual plat::Canvas& BackBuffer() = 0;
    // The clean background, from which found cards are erased.
    virtual plat::Canvas& BackgroundCanvas() = 0;
    // The window itself: the hint's glimpse of the faces bypasses the back buffer.
    virtual plat::Canvas& WindowCanvas() = 0;
    // Copies the back buffer to the window now.
    virtual void RepaintFromBackBuffer() = 0;

    // The fades of a found word's large picture.
    virtual void ShowWordPicture(const std::string& name) = 0;
    virtual void HideWordPicture(const std::string& name) = 0;
    // Says the word and returns when it has been said (silence for a missing sound).
    virtual void SpeakWord(const std::string& name) = 0;
    // Blocks the window thread for ms with what has been drawn in view.
    virtual void Pause(int ms) = 0;

    // The form's actions A_EkranPaint (rebuild the whole screen) and A_Stop (end of game).
    virtual void RepaintScreen() = 0;
    virtual void StopGame() = 0;
};

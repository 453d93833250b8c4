// The large picture of a found word, faded in over the background inside a shaped frame and faded
// out again. The frame picture is a mask (white shows the word, black the background) whose size
// is the picture's; each step is composed in a work bitmap and drawn straight on the window.
#pragma once

#include <functional>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Geometry.h"

class WordPictureFade {
public:
    static constexpr int kStepMs = 25;
    static constexpr int kFadeInSteps = 8;
    static constexpr int kFadeOutSteps = 7;

    // Loads the frame mask (throws CBladJpeg when it cannot) and places the picture with its
    // corner at `corner`.
    WordPictureFade(const std::string& framePath, plat::Point corner);
    // The frame loaded elsewhere (tests).
    WordPictureFade(const plat::Bitmap& frame, plat::Point corner);

    // Where the picture lies on the screen.
    const plat::Rect& Place() const { return place_; }
    const plat::Bitmap& Frame() const { return frame_; }
    const plat::Bitmap& Work() const { return work_; }

    // The surfaces a fade works with: the clean background, the window and the back buffer.
    struct Surfaces {
        plat::Bitmap& Background;
        plat::Canvas& Window;
        plat::Canvas& BackBuffer;
        std::function<void(int ms)> Pause;
    };
    // Opacity 31, 63 ... 255, one step every kStepMs; the final picture stays in the back buffer.
    void FadeIn(const std::string& name, Surfaces surfaces);
    // Opacity 223, 191 ... 31; the back buffer gets the clean background back.
    void FadeOut(const std::string& name, Surfaces surfaces);

    // The opacity of fade-in step i (1 to 8) and fade-out step i (1 to 7).
    static int FadeInOpacity(int step) { return step * 255 / 8; }
    static int FadeOutOpacity(int step) { return (2040 - step * 255) / 8; }

private:
    void Init(plat::Point corner);
    void ShowStep(const plat::Bitmap& picture, int opacity, Surfaces& surfaces);

    plat::Bitmap frame_;
    plat::Bitmap work_;
    plat::Rect place_;
};

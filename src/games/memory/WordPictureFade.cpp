/*
 * Fades a word's picture in and out over the background through a frame mask, one blended step per
 * pause. Both constructors fill the frame first and then call Init. Init fixes the screen
 * rectangle and prepares the work bitmap at the frame's size. Each step blends picture, frame and
 * background into that work bitmap and draws it on the window. Fade-in leaves the finished picture
 * in the back buffer, and fade-out puts the background's rectangle back there.
 */
#include "games/memory/WordPictureFade.h"

#include <memory>

#include "app/Feedback.h"
#include "content/WordPictures.h"
#include "gfx/CTransBitmap.h"
#include "gfx/Resample.h"

WordPictureFade::WordPictureFade(const std::string& framePath, plat::Point corner) {
    LoadJpegBitmap(frame_, framePath);
    Init(corner);
}

WordPictureFade::WordPictureFade(const plat::Bitmap& frame, plat::Point corner) {
    frame_.Assign(frame);
    Init(corner);
}

void WordPictureFade::Init(plat::Point corner) {
    place_ = plat::Rect::FromSize(corner.X, corner.Y, frame_.Width(), frame_.Height());
    PrepareBitmap(work_, frame_.Width(), frame_.Height());
}

void WordPictureFade::FadeIn(const std::string& name, Surfaces surfaces) {
    // Loaded for this fade only and freed with it, so many games never pile pictures up.
    const std::unique_ptr<plat::Bitmap> picture = LoadWordPicture(name, frame_.Width(), frame_.Height());
    // The last step gives 8 * 255 / 8 = 255, so work_ holds the full picture when it goes to the
    // back buffer below.
    for (int step = 1; step <= kFadeInSteps; ++step) ShowStep(*picture, FadeInOpacity(step), surfaces);
    // The steps reached only the window; the back buffer gets the final picture so that later
    // repaints keep it.
    surfaces.BackBuffer.Draw(place_.Left, place_.Top, work_);
}

void WordPictureFade::FadeOut(const std::string& name, Surfaces surfaces) {
    const std::unique_ptr<plat::Bitmap> picture = LoadWordPicture(name, frame_.Width(), frame_.Height());
    // Step 1 gives (2040 - 255) / 8 = 223 and step 7 gives 31, so a fully transparent step is
    // never drawn on the window.
    for (int step = 1; step <= kFadeOutSteps; ++step) ShowStep(*picture, FadeOutOpacity(step), surfaces);
    // Only the back buffer is reset here, from the background's own rectangle; the window keeps
    // the faint last step until it is repainted.
    surfaces.BackBuffer.CopyRect(place_, surfaces.Background.GetCanvas(), place_);
}

void WordPictureFade::ShowStep(const plat::Bitmap& picture, int opacity, Surfaces& surfaces) {
    const plat::Rect whole{0, 0, picture.Width(), picture.Height()};
    // The picture is blended whole from its origin, while the background is read at place_ so the
    // mask's dark parts show what lies under it on screen.
    BlendPicture(&work_, 0, 0, &picture, &frame_, whole, &surfaces.Background, place_.Left, place_.Top, opacity);
    surfaces.Window.Draw(place_.Left, place_.Top, work_);
    // Pause may be empty, and then the steps follow one another with no delay.
    if (surfaces.Pause) surfaces.Pause(kStepMs);
}

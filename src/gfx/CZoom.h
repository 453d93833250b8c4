// The zoom view: a word's large picture in a decorative frame, centred on a point of the screen,
// said aloud and taken away again. The frame is a soft-edged sprite; the picture is blended into
// the frame's window through a mask, so its corners follow the window's shape. The view knows
// words only by name: their pictures and voices come through the functions it is given.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "gfx/CTransBitmap.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Geometry.h"

class CZoom {
public:
    static constexpr int kSmallSet = 2;  // the 800x600 graphics set; anything else is 1024x768
    static constexpr int kPauseAfterWordMs = 400;

    // Where the words come from: the large picture at a size (never null), the voice (returns
    // when the word has been said) and a pause with the view in sight.
    struct Words {
        std::function<std::unique_ptr<plat::Bitmap>(const std::string& name, int width, int height)> LargePicture;
        std::function<void(const std::string& name)> Say;
        std::function<void(int ms)> Pause;
    };

    // Loads the frame sprite and the picture mask of the graphics set from the program folder.
    // A frame that does not load gives a 0 x 0 frame (nothing is shown); a mask that does not
    // load throws CBlad code 1. screen and background (the clean form-sized screen image) are
    // borrowed.
    CZoom(int graphicsSet, plat::Canvas& screen, plat::Bitmap& background, Words words);
    ~CZoom();
    CZoom(const CZoom&) = delete;
    CZoom& operator=(const CZoom&) = delete;

    // Centres the frame on (x, y), blends the word's picture into it over the background and
    // draws the view on the screen.
    void ShowWord(const std::string& name, int x, int y);
    // Says the shown word, then pauses kPauseAfterWordMs.
    void SayWord();
    // Puts the background back under the view and frees its composition.
    void HideView();

    // The frame's size (0 x 0 without a frame) and where it stands on the screen.
    const plat::Rect& FrameRect() const { return frameRect_; }
    const plat::Rect& ZoomRect() const { return zoomRect_; }
    // The picture window's offset inside the frame, and its size (the mask's).
    plat::Point WindowOffset() const;
    plat::Size WindowSize() const { return {mask_.Width(), mask_.Height()}; }
    const std::string& ShownWord() const { return shown_; }

    // The frame and mask files of a graphics set.
    static std::string FrameOverBlackPath(int graphicsSet);
    static std::string FrameOverWhitePath(int graphicsSet);
    static std::string MaskPath(int graphicsSet);

private:
    void Compose();

    int graphicsSet_;
    CTransBitmap frame_;
    plat::Bitmap mask_;
    std::string shown_;
    plat::Canvas& screen_;
    plat::Bitmap& background_;
    plat::Rect frameRect_;
    plat::Rect zoomRect_;
    Words words_;
};

// One memory card: the word it shows, its face and back pictures, the invisible control that
// takes its clicks, and the two timers that end an attempt. The rules of turning and matching
// are the game's (graMemory); a card hands its clicks and timer ticks on to it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Timer.h"

class CDisplay;
class CJpegImage;
class graMemory;

class CKarta {
public:
    static constexpr int kMatchMs = 1000;  // a found pair stays in view this long
    static constexpr int kMissMs = 1200;   // a wrong pair stays turned up this long
    static constexpr int kFirstOfPair = 1;
    static constexpr int kSecondOfPair = 2;

    // A card of the word (its name and small picture, which may be empty) on the form. A face or
    // back that cannot be made is a white card of cardSize: the card is still played. The back
    // picture is scaled to the card in the display's small graphics set.
    CKarta(graMemory& game, plat::Form& form, const std::string& name, const CJpegImage* picture,
           int kind, plat::Size cardSize, const CDisplay& display);
    ~CKarta();
    CKarta(const CKarta&) = delete;
    CKarta& operator=(const CKarta&) = delete;

    void DrawFace(plat::Canvas& canvas) const;
    void DrawBack(plat::Canvas& canvas) const;
    // Copies the card's rectangle from source (the clean background) to target.
    void Erase(plat::Canvas& target, plat::Canvas& source) const;
    void SetPosition(int x, int y);

    // The card is in play while its hit area is visible.
    bool InPlay() const { return hitArea->Visible(); }
    plat::Rect Place() const { return hitArea->BoundsRect(); }

    plat::Timer matchTimer;
    plat::Timer missTimer;
    std::string name;
    std::unique_ptr<plat::Image> hitArea;
    plat::Bitmap face;
    plat::Bitmap back;
    int32_t kind;
    float turns = 0.0f;  // each turn up adds 1, each hint 0.5 on first-of-pair cards

private:
    void MakeFace(const CJpegImage* picture, plat::Size cardSize);
    void MakeBack(plat::Size cardSize, bool smallSet);

    graMemory& game_;
};

// CTransBitmap: a soft-edged sprite (colour plus 8-bit alpha) derived from two JPEG renderings of
// one drawing, over black and over white, and composed over any background with a global opacity.
// The unit also gives BlendPicture, the general blend of a picture through a mask.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gfx/ETransBitmap.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Geometry.h"

class CTransBitmap {
public:
    CTransBitmap();
    ~CTransBitmap();
    CTransBitmap(const CTransBitmap&) = delete;
    CTransBitmap& operator=(const CTransBitmap&) = delete;

    // Loads the pair; 0 on success, else the ETransBitmap code (6 a file that cannot be decoded,
    // 8 different sizes, 14 or 17 unusable pictures, 1 anything else). Never throws.
    uint8_t LoadFromJpegPair(const std::string& overBlackPath, const std::string& overWhitePath);

    // Fills Composite with the sprite laid over background at (left, top). Only the Composite
    // pixels whose place lies inside the background are written. Nothing happens without a
    // background, without a sprite, or with a background that is neither 24- nor 32-bit.
    void Compose(const plat::Bitmap* background, int left, int top, int opacity);

    // Draws the sprite onto the canvas at (x, y) over what the canvas shows there.
    void DrawBlended(plat::Canvas& canvas, int x, int y, int opacity);

    // Creates Composite if missing and makes it a white 24-bit bitmap of that size.
    plat::Bitmap* PrepareComposite(int width, int height);
    // Frees Composite; the next Compose makes it again.
    void ReleaseComposite() { composite_.reset(); }

    // Each may be null: Colour and Alpha until a sprite is loaded, Composite until composed.
    plat::Bitmap* Composite() { return composite_.get(); }
    plat::Bitmap* Colour() { return colour_.get(); }
    plat::Bitmap* Alpha() { return alpha_.get(); }
    const plat::Bitmap* Composite() const { return composite_.get(); }
    const plat::Bitmap* Colour() const { return colour_.get(); }
    const plat::Bitmap* Alpha() const { return alpha_.get(); }

private:
    void LoadPair(const std::string& overBlackPath, const std::string& overWhitePath);
    // Compose; true when Composite now holds the sprite over the background.
    bool ComposeOver(const plat::Bitmap* background, int left, int top, int opacity);

    std::unique_ptr<plat::Bitmap> composite_;
    std::unique_ptr<plat::Bitmap> colour_;
    std::unique_ptr<plat::Bitmap> alpha_;
};

// Derives the sprite from the pair: colour (24-bit) and alpha (8-bit, grey palette), both resized
// to the pair's size. False if the two differ in size or either is not 24-bit.
bool BuildSpriteFromPair(const plat::Bitmap& overBlack, const plat::Bitmap& overWhite,
                         plat::Bitmap& colour, plat::Bitmap& alpha);

// Gives an 8-bit bitmap the grey palette: entry i is red i, green i, blue i.
void SetGreyPalette(plat::Bitmap& bitmap);

// Blends picture pixel (c, r) through mask pixel (c, r) over background pixel (backgroundX + c,
// backgroundY + r) into destination pixel (destX + c, destY + r), for the pixels of `clip`
// (picture coordinates) that lie inside all three bitmaps. The mask value is the first byte of
// the mask pixel (8-, 24- or 32-bit masks). dest and background may be the same bitmap.
void BlendPicture(plat::Bitmap* dest, int destX, int destY, const plat::Bitmap* picture,
                  const plat::Bitmap* mask, const plat::Rect& clip, plat::Bitmap* background,
                  int backgroundX, int backgroundY, int opacity);

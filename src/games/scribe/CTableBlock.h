// One letter block of the scribe game: the glyph it shows, where it lies, where it goes home to,
// and whether it is locked in its slot. Blocks are owned by the table or box whose list holds
// them, or by the board while it is dragged.
#pragma once

#include <string>

#include "platform/Geometry.h"

namespace plat {
class Bitmap;
class Canvas;
}  // namespace plat

class CTableBlock {
public:
    CTableBlock() = default;
    CTableBlock(std::string text, const plat::Bitmap* picture);
    virtual ~CTableBlock() = default;
    CTableBlock(const CTableBlock&) = delete;
    CTableBlock& operator=(const CTableBlock&) = delete;

    // Same glyph name, byte for byte: two blocks of one letter are interchangeable.
    virtual bool Matches(const CTableBlock& other) const;
    // The picture with its top-left corner at (x, y).
    virtual void Draw(plat::Canvas& canvas, int x, int y) const;
    virtual bool HitTest(int x, int y) const;

    // Width and Height follow the picture (0 x 0 for none).
    void SetPicture(const plat::Bitmap* picture);
    // Moves the block, kept inside clamp when given, and redraws it at once on screen: the
    // strips it uncovers come back from background, then the picture at its new place.
    void MoveTo(int x, int y, const plat::Rect* clamp, plat::Canvas& screen, plat::Canvas& background);

    plat::Rect Bounds() const { return plat::Rect::FromSize(X, Y, Width, Height); }
    plat::Point Centre() const { return plat::Point{X + Width / 2, Y + Height / 2}; }

    std::string Text;
    const plat::Bitmap* Picture = nullptr;  // borrowed from the glyph library
    bool Fixed = false;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    int HomeX = 0;
    int HomeY = 0;
};

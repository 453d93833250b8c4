// Drawing surface over a bitmap: the stand-in for a GDI device context.
// A bitmap's canvas draws into the bitmap; a form's canvas draws into the form's surface, clipped
// to the form and its shape; every primitive marks what it touched as damaged on its bitmap. Every primitive clips once at the top, so a
// rectangle reaching outside either bitmap is cut and never read or written out of bounds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace plat {

class Bitmap;

// SRCCOPY, SRCPAINT and SRCAND of GDI.
enum class CopyMode { Copy, Or, And };

// A window shape: for every row of the bounds, the half-open span of columns inside it.
struct Region {
    Rect Bounds;
    std::vector<std::pair<int, int>> Spans;  // one per row of Bounds, in Bounds' coordinates

    static Region FromRect(const Rect& r);
    // CreateRoundRectRgn: corners drawn by an ellipse of ew x eh.
    static Region RoundRect(const Rect& r, int ellipseWidth, int ellipseHeight);
    bool Contains(int x, int y) const;
};

struct Font {
    std::string Name = "Tahoma";  // the Windows face name; the platform maps it to an installed font
    int Height = 11;              // pixel height of the em
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    Colour Color = kBlack;
    bool operator==(const Font&) const = default;
};

enum class BrushStyle { Solid, Clear };

// What a canvas draws with, as the GDI objects selected into a device context: kept together so
// that a drawing step can set it and give its caller the old one back in one assignment.
struct DrawingState {
    Colour BrushColour = kWhite;
    BrushStyle Brush = BrushStyle::Solid;
    const Bitmap* BrushPattern = nullptr;  // when set, fills copy this bitmap (aligned at 0, 0)
    Colour PenColour = kBlack;
    int PenWidth = 1;
    CopyMode Mode = CopyMode::Copy;
    Font TextFont;
};

// The drawing state's fields are the canvas's own (canvas.BrushColour), as in a device context.
class Canvas : public DrawingState {
public:
    // A canvas over a whole bitmap.
    explicit Canvas(Bitmap& target);
    // A canvas over part of a bitmap (a window on the screen): drawing at (0, 0) lands at origin,
    // and nothing outside clip (target coordinates) or outside shape (if any) is touched.
    Canvas(Bitmap& target, Point origin, Rect clip, const Region* shape = nullptr);

    void Retarget(Point origin, Rect clip, const Region* shape);

    Bitmap& Target() { return *target_; }
    Point Origin() const { return origin_; }
    // The drawable area in canvas coordinates.
    Rect ClipRect() const;

    DrawingState& State() { return *this; }
    const DrawingState& State() const { return *this; }

    void FillRect(const Rect& r);
    // Plain 1:1 copy of source's srcRect to dest (dest size wins; a smaller source is cut).
    void CopyRect(const Rect& dest, Canvas& source, const Rect& srcRect);
    // Draws the whole bitmap at (x, y) with the current copy mode.
    void Draw(int x, int y, const Bitmap& bitmap);
    // Draws part of a bitmap at (x, y) with the current copy mode.
    void DrawPart(int x, int y, const Bitmap& bitmap, const Rect& part);
    // Scales the whole bitmap into dest (nearest pixel), plain copy.
    void StretchDraw(const Rect& dest, const Bitmap& bitmap);
    // Draws the bitmap at (x, y), leaving out the pixels of colour transparent.
    void DrawTransparent(int x, int y, const Bitmap& bitmap, Colour transparent);
    // Blends colour into the surface through an 8-bit coverage mask (255 = solid); used for
    // anti-aliased text.
    void DrawAlphaMask(int x, int y, const uint8_t* alpha, int width, int height, int pitch,
                       Colour colour);

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // GDI Rectangle: outline with the pen (width grows inwards), inside filled with the brush
    // unless the brush style is Clear.
    void Rectangle(const Rect& r);
    void FrameRect(const Rect& r, Colour c);
    Colour Pixel(int x, int y) const;
    void SetPixel(int x, int y, Colour c);

    // Text in TextFont, UTF-8; the brush fills the text box unless Brush is Clear.
    void TextOut(int x, int y, const std::string& utf8);
    Size TextExtent(const std::string& utf8);
    // Text whose middle stands at cx, its top at y.
    void TextOutCentred(int cx, int y, const std::string& utf8);
    // Word-wrapped text in a box, used by labels; align 0 left, 1 right, 2 centre.
    void TextRectWrapped(const Rect& box, const std::string& utf8, int align);

private:
    void FillSpan(int y, int x0, int x1, Colour c);
    bool Inside(int tx, int ty) const;
    Rect TargetClip(const Rect& canvasRect) const;

    Bitmap* target_;
    Point origin_{};
    Rect clip_{};
    bool wholeBitmap_ = true;
    const Region* shape_ = nullptr;
    Point pen_{};
};

}  // namespace plat

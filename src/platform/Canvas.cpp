/*
 * Implements the canvas primitives over a target bitmap, reading and writing every pixel format
 * through PixelIo as blue, green, red bytes. Each primitive first maps its rectangle into target
 * coordinates with TargetClip, which offsets by the origin and cuts to clip and bitmap. It then
 * marks damage and walks rows, narrowing each row to the window shape before touching pixels.
 * Region holds the shape as one column span per row. Retarget moves a window canvas over its
 * form's surface, while a bitmap's own canvas ignores it.
 */
#include "platform/Canvas.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/Bitmap.h"
#include "platform/CanvasStateSaver.h"

namespace plat {

namespace {

// Caches a bitmap's format, pixel size and palette pointer so row loops need not ask the bitmap
// per pixel. The pointer is valid only while that bitmap lives.
struct PixelIo {
    PixelFormat format;
    int bpp;
    const std::array<Colour, 256>* palette;

    explicit PixelIo(const Bitmap& b)
        : format(b.Format()), bpp(b.BytesPerPixel()), palette(&b.Palette()) {}

    void Read(const uint8_t* p, uint8_t bgr[3]) const {
        // Grey8 reads go through the palette, while Grey8 writes store the blue byte, as Bitmap
        // does.
        if (format == PixelFormat::Grey8) {
            const Colour c = (*palette)[p[0]];
            bgr[0] = static_cast<uint8_t>(BlueOf(c));
            bgr[1] = static_cast<uint8_t>(GreenOf(c));
            bgr[2] = static_cast<uint8_t>(RedOf(c));
            return;
        }
        bgr[0] = p[0];
        bgr[1] = p[1];
        bgr[2] = p[2];
    }
    void Write(uint8_t* p, const uint8_t bgr[3], CopyMode mode) const {
        if (format == PixelFormat::Grey8) {
            p[0] = Combine(p[0], bgr[0], mode);
            return;
        }
        // Only three bytes are written; the fourth byte of a 32-bit pixel keeps its old value.
        for (int i = 0; i < 3; ++i) p[i] = Combine(p[i], bgr[i], mode);
    }
    static uint8_t Combine(uint8_t d, uint8_t s, CopyMode mode) {
        switch (mode) {
            case CopyMode::Or: return d | s;
            case CopyMode::And: return d & s;
            // Copy, and any other mode, takes the source byte unchanged.
            default: return s;
        }
    }
};

// Copies count pixels between rows of possibly different formats with a raster operation.
void BlitRow(uint8_t* dst, const PixelIo& dio, const uint8_t* src, const PixelIo& sio, int count,
             CopyMode mode) {
    // Same-format colour rows are copied as raw bytes, spare byte included. None and Bgrx32 differ
    // as formats, so they take the per-pixel path.
    if (mode == CopyMode::Copy && dio.format == sio.format && dio.format != PixelFormat::Grey8) {
        std::memcpy(dst, src, static_cast<size_t>(count) * dio.bpp);
        return;
    }
    // A grey-to-grey copy moves palette indices unchanged, so the two palettes are not consulted.
    if (mode == CopyMode::Copy && dio.format == PixelFormat::Grey8 && sio.format == PixelFormat::Grey8) {
        std::memcpy(dst, src, static_cast<size_t>(count));
        return;
    }
    uint8_t bgr[3];
    for (int i = 0; i < count; ++i) {
        sio.Read(src + i * sio.bpp, bgr);
        dio.Write(dst + i * dio.bpp, bgr, mode);
    }
}

}  // namespace

Region Region::FromRect(const Rect& r) {
    Region g;
    g.Bounds = r;
    // Every row spans the full width; spans are counted from Bounds.Left.
    g.Spans.assign(std::max(0, r.Height()), {0, std::max(0, r.Width())});
    return g;
}

Region Region::RoundRect(const Rect& r, int ellipseWidth, int ellipseHeight) {
    Region g = FromRect(r);
    const int w = r.Width(), h = r.Height();
    // Radii are half the ellipse size, capped by the rectangle; for example, 100x40 with a 20x20
    // ellipse gives rx = ry = 10.
    const int rx = std::min(ellipseWidth, w) / 2, ry = std::min(ellipseHeight, h) / 2;
    if (rx <= 0 || ry <= 0) return g;
    for (int y = 0; y < h; ++y) {
        int dy = 0;  // distance into the corner band, measured from the ellipse centre
        // dy runs from 1 on the corner row nearest the middle up to ry on the outer edge, both at
        // the top and at the bottom.
        if (y < ry) dy = ry - y;
        else if (y >= h - ry) dy = y - (h - ry - 1);
        if (dy == 0) continue;
        // x offset of the ellipse at this row: rx * sqrt(1 - (dy - 0.5)^2 / ry^2)
        const double t = (dy - 0.5) / ry;
        const double inside = t >= 1.0 ? 0.0 : rx * std::sqrt(1.0 - t * t);
        // With rx = ry = 10, the top row has dy = 10 and t = 0.95, so inside is 3.12, which rounds
        // to 3, and cut = 7. A 100-wide row then spans columns 7..93. With dy = 1, cut is 0.
        const int cut = rx - static_cast<int>(inside + 0.5);
        // max keeps the span from turning negative when both cuts meet past the middle.
        g.Spans[y] = {cut, std::max(cut, w - cut)};
    }
    return g;
}

bool Region::Contains(int x, int y) const {
    if (!Bounds.Contains(x, y)) return false;
    // Spans are indexed from Bounds.Top; x and y are in the shape's own coordinates.
    const auto& s = Spans[y - Bounds.Top];
    const int cx = x - Bounds.Left;
    return cx >= s.first && cx < s.second;
}

Canvas::Canvas(Bitmap& target) : target_(&target) {}

Canvas::Canvas(Bitmap& target, Point origin, Rect clip, const Region* shape)
    : target_(&target), origin_(origin), clip_(clip), wholeBitmap_(false), shape_(shape) {}

void Canvas::Retarget(Point origin, Rect clip, const Region* shape) {
    // A bitmap's own canvas always spans the whole bitmap, whatever size it has now.
    if (wholeBitmap_) return;
    origin_ = origin;
    clip_ = clip;
    shape_ = shape;
}

Rect Canvas::ClipRect() const {
    const Rect bitmap{0, 0, target_->Width(), target_->Height()};
    // A bitmap's own canvas is cut only to the bitmap, while a window canvas is cut to clip_ as
    // well. The result is returned in canvas coordinates.
    const Rect c = wholeBitmap_ ? bitmap : clip_.Intersect(bitmap);
    return c.Offset(-origin_.X, -origin_.Y);
}

Rect Canvas::TargetClip(const Rect& canvasRect) const {
    const Rect bitmap{0, 0, target_->Width(), target_->Height()};
    const Rect c = wholeBitmap_ ? bitmap : clip_.Intersect(bitmap);
    // With origin (100,50) and clip (100,50)-(300,250), canvas rectangle (-10,0)-(20,20) moves to
    // (90,50)-(120,70) and is cut to (100,50)-(120,70).
    return canvasRect.Offset(origin_.X, origin_.Y).Intersect(c);
}

bool Canvas::Inside(int tx, int ty) const {
    // The shape is kept in canvas coordinates, so the origin is taken off first.
    return !shape_ || shape_->Contains(tx - origin_.X, ty - origin_.Y);
}

namespace {
// Narrows [x0, x1) of target row ty to the window shape.
void NarrowToShape(const Region* shape, Point origin, int ty, int& x0, int& x1) {
    if (!shape) return;
    const int fy = ty - origin.Y;
    // A row above or below the shape collapses the span to empty.
    if (fy < shape->Bounds.Top || fy >= shape->Bounds.Bottom) {
        x1 = x0;
        return;
    }
    const auto& s = shape->Spans[fy - shape->Bounds.Top];
    // Span columns are relative to Bounds.Left and are moved into target coordinates by the
    // origin.
    x0 = std::max(x0, s.first + shape->Bounds.Left + origin.X);
    x1 = std::min(x1, s.second + shape->Bounds.Left + origin.X);
}
}  // namespace

void Canvas::FillSpan(int ty, int x0, int x1, Colour c) {
    NarrowToShape(shape_, origin_, ty, x0, x1);
    if (x1 <= x0) return;
    // Damage is marked after narrowing, so only pixels actually written count.
    target_->MarkDamaged(Rect{x0, ty, x1, ty + 1});
    const PixelIo io(*target_);
    const uint8_t bgr[3] = {static_cast<uint8_t>(BlueOf(c)), static_cast<uint8_t>(GreenOf(c)),
                            static_cast<uint8_t>(RedOf(c))};
    uint8_t* row = target_->ScanLine(ty);
    if (io.format == PixelFormat::Grey8) {
        // A Grey8 span is a single memset of the blue byte.
        std::memset(row + x0, bgr[0], static_cast<size_t>(x1 - x0));
        return;
    }
    // One pixel written, then copied over the span in doubling blocks.
    uint8_t* start = row + x0 * io.bpp;
    io.Write(start, bgr, CopyMode::Copy);
    // The spare byte is zeroed before replication, so every pixel in the span carries it.
    if (io.bpp == 4) start[3] = 0;
    const size_t total = static_cast<size_t>(x1 - x0) * io.bpp;
    size_t done = io.bpp;
    while (done < total) {
        // Each pass copies the part already filled, doubling it, and source and destination never
        // overlap. A 10-pixel, 3-byte span (30 bytes) copies 3, 6, 12, then 6 bytes.
        const size_t n = std::min(done, total - done);
        std::memcpy(start + done, start, n);
        done += n;
    }
}

void Canvas::FillRect(const Rect& r) {
    if (Brush == BrushStyle::Clear) return;
    const Rect t = TargetClip(r);
    if (t.IsEmpty()) return;
    // A pattern is aligned with the canvas origin and not tiled: rows and columns beyond its size
    // are left unchanged.
    if (BrushPattern && !BrushPattern->Empty()) {
        // The whole clipped rectangle is marked, even where the pattern does not reach.
        target_->MarkDamaged(t);
        const PixelIo dio(*target_), sio(*BrushPattern);
        for (int ty = t.Top; ty < t.Bottom; ++ty) {
            int x0 = t.Left, x1 = t.Right;
            NarrowToShape(shape_, origin_, ty, x0, x1);
            const int py = ty - origin_.Y;
            if (py < 0 || py >= BrushPattern->Height()) continue;
            x0 = std::max(x0, origin_.X);
            x1 = std::min(x1, origin_.X + BrushPattern->Width());
            if (x1 <= x0) continue;
            BlitRow(target_->ScanLine(ty) + x0 * dio.bpp, dio,
                    BrushPattern->ScanLine(py) + (x0 - origin_.X) * sio.bpp, sio, x1 - x0,
                    CopyMode::Copy);
        }
        return;
    }
    // A solid fill goes row by row through FillSpan, which applies the shape.
    for (int ty = t.Top; ty < t.Bottom; ++ty) FillSpan(ty, t.Left, t.Right, BrushColour);
}

void Canvas::CopyRect(const Rect& dest, Canvas& source, const Rect& srcRect) {
    // The copy uses the smaller of the two sizes in each direction.
    const int w = std::min(dest.Width(), srcRect.Width());
    const int h = std::min(dest.Height(), srcRect.Height());
    if (w <= 0 || h <= 0) return;
    Rect d = TargetClip(Rect::FromSize(dest.Left, dest.Top, w, h));
    // Source rectangle in source-target coordinates, clipped to the source, moved onto the
    // destination target so both clips apply.
    const Rect s = source.TargetClip(Rect::FromSize(srcRect.Left, srcRect.Top, w, h));
    // sx and sy lead from a destination target pixel to its source target pixel. For example, dest
    // (10,10) and source (0,0), both with origin (0,0), give -10 each.
    const int sx = (srcRect.Left + source.origin_.X) - (dest.Left + origin_.X);
    const int sy = (srcRect.Top + source.origin_.Y) - (dest.Top + origin_.Y);
    // The source's clipped area, moved onto the destination, limits d to pixels whose source is
    // also in range.
    d = d.Intersect(s.Offset(-sx, -sy));
    if (d.IsEmpty()) return;
    target_->MarkDamaged(d);
    Bitmap& src = source.Target();
    const PixelIo dio(*target_), sio(src);
    const bool same = &src == target_;
    std::vector<uint8_t> tmp;
    // Walk rows in the direction that keeps an overlapping copy within one bitmap correct.
    const bool upwards = same && sy < 0;
    for (int i = 0; i < d.Height(); ++i) {
        const int ty = upwards ? d.Bottom - 1 - i : d.Top + i;
        int x0 = d.Left, x1 = d.Right;
        NarrowToShape(shape_, origin_, ty, x0, x1);
        if (x1 <= x0) continue;
        const uint8_t* srow = src.ScanLine(ty + sy) + (x0 + sx) * sio.bpp;
        if (same) {
            // Copying the row to tmp first also handles overlap within a single row.
            tmp.assign(srow, srow + static_cast<size_t>(x1 - x0) * sio.bpp);
            srow = tmp.data();
        }
        BlitRow(target_->ScanLine(ty) + x0 * dio.bpp, dio, srow, sio, x1 - x0, CopyMode::Copy);
    }
}

void Canvas::Draw(int x, int y, const Bitmap& bitmap) {
    DrawPart(x, y, bitmap, Rect{0, 0, bitmap.Width(), bitmap.Height()});
}

void Canvas::DrawPart(int x, int y, const Bitmap& bitmap, const Rect& part) {
    const Rect p = part.Intersect(Rect{0, 0, bitmap.Width(), bitmap.Height()});
    if (p.IsEmpty()) return;
    // If part starts left of or above the bitmap, the drawing shifts by the cut-off amount. For
    // example, part (-5,0)-(10,10) at x = 20 starts drawing at x = 25.
    const int dx = x + (p.Left - part.Left), dy = y + (p.Top - part.Top);
    const Rect d = TargetClip(Rect::FromSize(dx, dy, p.Width(), p.Height()));
    if (d.IsEmpty()) return;
    target_->MarkDamaged(d);
    // Offset from target coordinates to bitmap coordinates.
    const int sx = p.Left - (dx + origin_.X), sy = p.Top - (dy + origin_.Y);
    const PixelIo dio(*target_), sio(bitmap);
    const bool same = &bitmap == target_;
    std::vector<uint8_t> tmp;
    for (int ty = d.Top; ty < d.Bottom; ++ty) {
        int x0 = d.Left, x1 = d.Right;
        NarrowToShape(shape_, origin_, ty, x0, x1);
        if (x1 <= x0) continue;
        const uint8_t* srow = bitmap.ScanLine(ty + sy) + (x0 + sx) * sio.bpp;
        if (same) {
            tmp.assign(srow, srow + static_cast<size_t>(x1 - x0) * sio.bpp);
            srow = tmp.data();
        }
        // Uses the canvas Mode, so Or and And apply here, unlike CopyRect.
        BlitRow(target_->ScanLine(ty) + x0 * dio.bpp, dio, srow, sio, x1 - x0, Mode);
    }
}

void Canvas::MoveTo(int x, int y) { pen_ = Point{x, y}; }

void Canvas::LineTo(int x, int y) {
    // Bresenham; like GDI the end point itself is not drawn.
    int x0 = pen_.X, y0 = pen_.Y;
    // dy is kept negative as in the all-octant Bresenham form, so err balances both steps.
    const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
    const int stepX = x0 < x ? 1 : -1, stepY = y0 < y ? 1 : -1;
    int err = dx + dy;
    // The pen square sits around each point; for an even width the extra pixel goes right and
    // down, so width 4 covers -1 to +2.
    const int half = (PenWidth - 1) / 2;
    while (x0 != x || y0 != y) {
        // Each step draws a PenWidth square as PenWidth one-row spans, each clipped separately.
        for (int py = 0; py < std::max(1, PenWidth); ++py) {
            const Rect t = TargetClip(Rect::FromSize(x0 - half, y0 - half + py, std::max(1, PenWidth), 1));
            if (!t.IsEmpty()) FillSpan(t.Top, t.Left, t.Right, PenColour);
        }
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += stepX; }
        if (e2 <= dx) { err += dx; y0 += stepY; }
    }
    // The pen moves to the end point even though it was not drawn, so the next LineTo continues
    // from there.
    pen_ = Point{x, y};
}

void Canvas::Rectangle(const Rect& r) {
    const int p = std::max(1, PenWidth);
    if (Brush != BrushStyle::Clear) {
        // The inside is inset by the pen width, so fill and outline never overlap.
        FillRect(Rect{r.Left + p, r.Top + p, r.Right - p, r.Bottom - p});
    }
    // The saver restores the caller's brush on return, because the outline is drawn as four solid
    // fills in the pen colour.
    const CanvasStateSaver keep(*this);
    BrushColour = PenColour;
    Brush = BrushStyle::Solid;
    BrushPattern = nullptr;
    // Top and bottom bars span the full width; the sides fit between them so corners are filled
    // once.
    FillRect(Rect{r.Left, r.Top, r.Right, r.Top + p});
    FillRect(Rect{r.Left, r.Bottom - p, r.Right, r.Bottom});
    FillRect(Rect{r.Left, r.Top + p, r.Left + p, r.Bottom - p});
    FillRect(Rect{r.Right - p, r.Top + p, r.Right, r.Bottom - p});
}

void Canvas::FrameRect(const Rect& r, Colour c) {
    const CanvasStateSaver keep(*this);
    PenColour = c;
    PenWidth = 1;
    Brush = BrushStyle::Clear;
    Rectangle(r);
}

Colour Canvas::Pixel(int x, int y) const {
    const Rect t = TargetClip(Rect::FromSize(x, y, 1, 1));
    // Pixels outside the clip or the shape read as 0.
    if (t.IsEmpty() || !Inside(t.Left, t.Top)) return 0;
    return target_->Pixel(t.Left, t.Top);
}

void Canvas::SetPixel(int x, int y, Colour c) {
    const Rect t = TargetClip(Rect::FromSize(x, y, 1, 1));
    if (t.IsEmpty()) return;
    // FillSpan applies the shape, so a pixel outside it is dropped.
    FillSpan(t.Top, t.Left, t.Right, c);
}

void Canvas::StretchDraw(const Rect& dest, const Bitmap& bitmap) {
    if (bitmap.Empty() || dest.IsEmpty()) return;
    const Rect d = TargetClip(dest);
    if (d.IsEmpty()) return;
    target_->MarkDamaged(d);
    const PixelIo dio(*target_), sio(bitmap);
    const int dw = dest.Width(), dh = dest.Height();
    uint8_t bgr[3];
    for (int ty = d.Top; ty < d.Bottom; ++ty) {
        int x0 = d.Left, x1 = d.Right;
        NarrowToShape(shape_, origin_, ty, x0, x1);
        // The source row is chosen by integer division of the row offset within the full dest,
        // using 64 bits so the product cannot overflow. For example, dest height 200 over a
        // 100-row bitmap maps target rows 0,1,2,3 to 0,0,1,1.
        const int sy = static_cast<int>(static_cast<int64_t>(ty - origin_.Y - dest.Top) * bitmap.Height() / dh);
        const uint8_t* srow = bitmap.ScanLine(sy);
        uint8_t* drow = target_->ScanLine(ty);
        for (int tx = x0; tx < x1; ++tx) {
            // Columns are mapped the same way; scaling by the unclipped dest keeps clipped parts
            // in place.
            const int sx = static_cast<int>(static_cast<int64_t>(tx - origin_.X - dest.Left) * bitmap.Width() / dw);
            sio.Read(srow + sx * sio.bpp, bgr);
            dio.Write(drow + tx * dio.bpp, bgr, CopyMode::Copy);
        }
    }
}

void Canvas::DrawTransparent(int x, int y, const Bitmap& bitmap, Colour transparent) {
    const Rect d = TargetClip(Rect::FromSize(x, y, bitmap.Width(), bitmap.Height()));
    if (d.IsEmpty()) return;
    target_->MarkDamaged(d);
    const PixelIo dio(*target_), sio(bitmap);
    const uint8_t key[3] = {static_cast<uint8_t>(BlueOf(transparent)), static_cast<uint8_t>(GreenOf(transparent)),
                            static_cast<uint8_t>(RedOf(transparent))};
    uint8_t bgr[3];
    for (int ty = d.Top; ty < d.Bottom; ++ty) {
        int x0 = d.Left, x1 = d.Right;
        NarrowToShape(shape_, origin_, ty, x0, x1);
        const uint8_t* srow = bitmap.ScanLine(ty - origin_.Y - y);
        uint8_t* drow = target_->ScanLine(ty);
        for (int tx = x0; tx < x1; ++tx) {
            sio.Read(srow + (tx - origin_.X - x) * sio.bpp, bgr);
            // The key is compared after reading as BGR, so a Grey8 source is matched by its
            // palette colour.
            if (bgr[0] == key[0] && bgr[1] == key[1] && bgr[2] == key[2]) continue;
            // Always a plain copy, whatever Mode is.
            dio.Write(drow + tx * dio.bpp, bgr, CopyMode::Copy);
        }
    }
}

void Canvas::DrawAlphaMask(int x, int y, const uint8_t* alpha, int width, int height, int pitch,
                           Colour colour) {
    const Rect d = TargetClip(Rect::FromSize(x, y, width, height));
    if (d.IsEmpty() || !alpha) return;
    target_->MarkDamaged(d);
    const PixelIo io(*target_);
    const int ink[3] = {BlueOf(colour), GreenOf(colour), RedOf(colour)};
    uint8_t bgr[3];
    for (int ty = d.Top; ty < d.Bottom; ++ty) {
        int x0 = d.Left, x1 = d.Right;
        NarrowToShape(shape_, origin_, ty, x0, x1);
        // Mask rows are pitch bytes apart and indexed from (x, y) in canvas coordinates.
        const uint8_t* arow = alpha + static_cast<size_t>(ty - origin_.Y - y) * pitch;
        uint8_t* drow = target_->ScanLine(ty);
        for (int tx = x0; tx < x1; ++tx) {
            const int a = arow[tx - origin_.X - x];
            // Zero coverage leaves the pixel untouched.
            if (a == 0) continue;
            uint8_t* p = drow + tx * io.bpp;
            io.Read(p, bgr);
            // Blended and rounded to nearest: ink 255 over 0 at coverage 128 gives (32640 + 127) /
            // 255 = 128.
            for (int i = 0; i < 3; ++i) bgr[i] = static_cast<uint8_t>((ink[i] * a + bgr[i] * (255 - a) + 127) / 255);
            io.Write(p, bgr, CopyMode::Copy);
        }
    }
}

}  // namespace plat

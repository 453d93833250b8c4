// Scaling a picture into the size of another bitmap (bilinear, or exact area averaging for strong
// reductions), blank 24-bit bitmaps, and the two rectangle copies used by sprites moving over a
// background. Integer arithmetic only: results are the same bit for bit on every machine.
#pragma once

#include <memory>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Geometry.h"

// Draws the whole source scaled into dest at dest's current size (the size never changes).
// Both bitmaps are first made 24-bit. A null bitmap, a source 1 pixel wide or high, or an empty
// destination leaves dest as it was.
void ResampleBitmap(plat::Bitmap* dest, plat::Bitmap* src);

// The area-averaging reduction; ResampleBitmap hands strong reductions to it. When both axes grow
// it hands back to ResampleBitmap.
void ShrinkBitmapAverage(plat::Bitmap* dest, plat::Bitmap* src);

// A new white 24-bit bitmap. Negative sizes count as 0; a size above gfx::kMaxPicturePixels
// gives an empty (0 x 0) bitmap rather than a huge allocation.
std::unique_ptr<plat::Bitmap> CreateBlankBitmap(int width, int height);

// Discards the content and makes the bitmap white, 24-bit, width x height. Returns false (and
// leaves it 0 x 0, 24-bit) when the size is refused.
bool PrepareBitmap(plat::Bitmap& bitmap, int width, int height);

// A sprite of rectangle `old` moves (same size) to the top-left corner (newLeft, newTop): copies
// from background to dest, at the same coordinates, the parts of `old` the new place leaves bare.
void RestoreUncovered(plat::Canvas& dest, plat::Canvas& background, const plat::Rect& old,
                      int newLeft, int newTop);

// Copies the part of source's `outer` rectangle that lies outside `hole`, landing so that outer's
// top-left corner falls on (x, y) of dest.
void CopyFrame(plat::Canvas& dest, int x, int y, plat::Canvas& source, const plat::Rect& outer,
               const plat::Rect& hole);

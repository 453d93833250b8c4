// One-byte-per-pixel coverage image (0 empty, 255 fully covered), read from its stored form
// ("TBB1" raw or "TBBs" run-length) and drawn in one colour onto a 24- or 32-bit bitmap.
// The bitmap font keeps every glyph as one of these.
#pragma once

#include <cstdint>
#include <vector>

#include "gfx/ByteStream.h"
#include "platform/Bitmap.h"
#include "platform/Geometry.h"

class CTByteBitmap {
public:
    // No image holds more pixels than this; each side is at most kMaxSide when read.
    static constexpr int64_t kMaxPixels = 8388608;
    static constexpr int32_t kMaxSide = 100000;

    // How DrawInColour beeps on an unsuitable destination. The program leaves it silent: only a
    // drawing fault of our own reaches it, and a child's speaker is no place to report that.
    // Tests set a hook to see that it was reached.
    using BeepHook = void (*)(int frequencyHz, int durationMs);
    static void SetBeepHook(BeepHook hook);

    CTByteBitmap() = default;
    CTByteBitmap(const CTByteBitmap&) = default;
    CTByteBitmap& operator=(const CTByteBitmap&) = default;

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }
    // Row by row from the top, Width() bytes each; nullptr when empty.
    const uint8_t* Pixels() const { return pixels_.empty() ? nullptr : pixels_.data(); }
    uint8_t* Pixels() { return pixels_.empty() ? nullptr : pixels_.data(); }

    // Keeps the overlapping top-left part; new pixels are 0. A size above kMaxPixels (counted in
    // 64 bits) is ignored; a side below 1 frees the pixels and sets that side to 0.
    void Resize(int32_t width, int32_t height);
    void Clear();
    // Reads one stored image from the stream's position. False for a malformed or short image,
    // leaving whatever was read so far.
    bool Read(CByteStream& stream);

    // Draws the image in colour (0x00BBGGRR) with its top-left at (x, y), blended by coverage and
    // opacity (clamped to 0..255), inside clip and the destination.
    void DrawInColour(plat::Bitmap& dest, int x, int y, int opacity, const plat::Rect& clip,
                      plat::Colour colour) const;

private:
    bool ReadRaw(CByteStream& stream);
    bool ReadPacked(CByteStream& stream);

    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<uint8_t> pixels_;
};

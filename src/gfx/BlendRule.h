// The blend rule shared by sprites and BlendPicture, applied to rows of pixels. A mask value a at
// opacity o gives the weight W = ((a * (o + 1)) >> 8) + 1: 1 keeps the background, 256 takes the
// colour, and in between each channel moves from the background towards the colour by
// |s - b| * W >> 8, truncated towards the background.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gfx {

constexpr int BlendWeight(int mask, int opacity) { return ((mask * (opacity + 1)) >> 8) + 1; }

constexpr uint8_t BlendChannel(int background, int colour, int weight) {
    return static_cast<uint8_t>(background < colour
                                    ? background + (((colour - background) * weight) >> 8)
                                    : background - (((background - colour) * weight) >> 8));
}

// A row of pixels: `bpp` bytes a pixel, blue first (8-bit masks are one byte a pixel).
struct ConstPixelRow {
    const uint8_t* Data;
    int Bpp;
};
struct PixelRow {
    uint8_t* Data;
    int Bpp;
};

// Blends rows at one opacity; keeps scratch space between rows so a picture allocates once.
class RowBlender {
public:
    explicit RowBlender(int opacity);  // clamped to 0..255

    // out[i] = blend(background[i], colour[i], weight of mask[i]) for `count` pixels. Writes only
    // the three colour bytes of each output pixel. out and background may be the same row.
    void Blend(PixelRow out, ConstPixelRow background, ConstPixelRow colour, ConstPixelRow mask,
               int count);

private:
    int opacity_;
    uint16_t weight_[256];
    std::vector<uint16_t> weights_;
    std::vector<uint8_t> background_, colour_, mask_, out_;
};

}  // namespace gfx

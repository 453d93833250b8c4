// CTByteBitmap::DrawInColour of single glyphs of the game's two font sizes onto a screen-sized
// buffer, beside pixman's OVER of a solid colour through the glyph as an a8 mask (onto pixman's
// fastest format, x8r8g8b8).
#include <string>

#include "BenchPair.h"
#include "GlyphPictures.h"
#include "PixmanPicture.h"

namespace {

constexpr int kScreenWidth = 800, kScreenHeight = 600;
constexpr plat::Colour kBrown = plat::MakeColour(146, 84, 26);
// Positions spread over the screen, so the destination is not one hot cache line.
constexpr int kPlaces = 64;
int PlaceX(int i) { return (i * 97) % (kScreenWidth - 40); }
int PlaceY(int i) { return (i * 53) % (kScreenHeight - 40); }

template <plat::PixelFormat Format>
bench::Body Ours(int width, int lineHeight) {
    return [=](benchmark::State& state) {
        const CTByteBitmap glyph = bench::LetterGlyph(width, lineHeight, 1);
        plat::Bitmap screen(kScreenWidth, kScreenHeight, Format);
        const plat::Rect clip{0, 0, kScreenWidth, kScreenHeight};
        int i = 0;
        for (auto _ : state) {
            glyph.DrawInColour(screen, PlaceX(i), PlaceY(i), 255, clip, kBrown);
            i = (i + 1) % kPlaces;
            benchmark::ClobberMemory();
        }
    };
}

bench::Body Pixman(int width, int lineHeight) {
    return [=](benchmark::State& state) {
        auto screen = bench::PixmanPicture::Blank(kScreenWidth, kScreenHeight);
        auto mask = bench::PixmanPicture::Mask(*bench::CoverageMask(bench::LetterGlyph(width, lineHeight, 1)));
        auto colour = bench::PixmanPicture::Solid(kBrown);
        int i = 0;
        for (auto _ : state) {
            pixman_image_composite32(PIXMAN_OP_OVER, colour.Image(), mask.Image(), screen.Image(), 0, 0, 0, 0,
                                     PlaceX(i), PlaceY(i), width, lineHeight);
            i = (i + 1) % kPlaces;
            benchmark::ClobberMemory();
        }
    };
}

bool RegisterSize(int width, int lineHeight) {
    const std::string size = std::to_string(width) + "x" + std::to_string(lineHeight);
    return bench::RegisterPair("CTByteBitmap::DrawInColour glyph " + size + ", 24-bit",
                               Ours<plat::PixelFormat::Bgr24>(width, lineHeight), Pixman(width, lineHeight)) &&
           bench::RegisterPair("CTByteBitmap::DrawInColour glyph " + size + ", 32-bit",
                               Ours<plat::PixelFormat::Bgrx32>(width, lineHeight), Pixman(width, lineHeight));
}

// "comic21": 24-row glyphs, an "O" 13 wide; "comic27": 32 rows, 16 wide.
const bool registered = RegisterSize(13, 24) && RegisterSize(16, 32);

}  // namespace

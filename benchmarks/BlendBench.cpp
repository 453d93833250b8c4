// BlendPicture and CTransBitmap::Compose with a 106x196 sprite over a 1024x768 picture, beside
// pixman's OVER of the same colours through an a8 mask.
#include <filesystem>
#include <fstream>

#include "BenchPair.h"
#include "BenchPictures.h"
#include "PixmanPicture.h"
#include "gfx/CTransBitmap.h"
#include "gfx/Jpeg.h"

namespace {

constexpr int kScreenWidth = 1024, kScreenHeight = 768;
constexpr int kSpriteWidth = 106, kSpriteHeight = 196;
// The sprite's top-left corner on the screen: 400 + 106 and 300 + 196 stay inside 1024x768, so no
// side clips.
constexpr int kLeft = 400, kTop = 300;

void PixmanOver(benchmark::State& state) {
    // Seeds 2 and 3 match the screen and sprite colour seeds of our bodies, so both sides blend
    // the same bytes.
    auto screen = bench::PixmanPicture::Colour(*bench::NoisePicture(kScreenWidth, kScreenHeight, 2));
    auto colour = bench::PixmanPicture::Colour(*bench::NoisePicture(kSpriteWidth, kSpriteHeight, 3));
    auto mask = bench::PixmanPicture::Mask(*bench::SoftEllipseMask(kSpriteWidth, kSpriteHeight));
    for (auto _ : state) {
        // Each iteration blends onto the result of the one before, at the same place and size.
        pixman_image_composite32(PIXMAN_OP_OVER, colour.Image(), mask.Image(), screen.Image(), 0, 0, 0, 0, kLeft,
                                 kTop, kSpriteWidth, kSpriteHeight);
        // Keeps the compiler from treating the writes to the screen as unused and dropping them.
        benchmark::ClobberMemory();
    }
}

void OurBlendPicture(benchmark::State& state) {
    auto screen = bench::NoisePicture(kScreenWidth, kScreenHeight, 2);
    auto background = bench::NoisePicture(kScreenWidth, kScreenHeight, 4);
    auto colour = bench::NoisePicture(kSpriteWidth, kSpriteHeight, 3);
    auto mask = bench::SoftEllipseMask(kSpriteWidth, kSpriteHeight);
    // The whole sprite, taken from its own origin.
    const plat::Rect all{0, 0, kSpriteWidth, kSpriteHeight};
    for (auto _ : state) {
        BlendPicture(screen.get(), kLeft, kTop, colour.get(), mask.get(), all, background.get(), kLeft, kTop, 255);
        benchmark::ClobberMemory();
    }
}

// A sprite whose Colour and Alpha are the benchmark's pictures: loaded from a blank pair, then
// filled in place.
void MakeSprite(CTransBitmap& sprite) {
    // LoadFromJpegPair reads files, so a blank JPEG of the sprite's size is written to the
    // temporary folder. It is loaded as both the colour and the alpha, then deleted, and the
    // benchmark's pixels are assigned in place afterwards.
    const auto path = std::filesystem::temp_directory_path() / "mowiaki-bench-sprite.xji";
    const std::vector<uint8_t> bytes = EncodeJpeg(plat::Bitmap(kSpriteWidth, kSpriteHeight), 90);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    sprite.LoadFromJpegPair(path.string(), path.string());
    std::filesystem::remove(path);
    sprite.Colour()->Assign(*bench::NoisePicture(kSpriteWidth, kSpriteHeight, 3));
    sprite.Alpha()->Assign(*bench::SoftEllipseMask(kSpriteWidth, kSpriteHeight));
}

void OurCompose(benchmark::State& state) {
    CTransBitmap sprite;
    MakeSprite(sprite);
    auto background = bench::NoisePicture(kScreenWidth, kScreenHeight, 2);
    for (auto _ : state) {
        sprite.Compose(background.get(), kLeft, kTop, 255);
        // Reading the composite's first row keeps Compose's output observable.
        benchmark::DoNotOptimize(sprite.Composite()->ScanLine(0));
        benchmark::ClobberMemory();
    }
}

// Runs before main as a namespace-scope initialiser. Both pairs take PixmanOver as their
// reference. The second registers because RegisterPair always returns true.
const bool registered = bench::RegisterPair("BlendPicture 106x196 over 1024x768", OurBlendPicture, PixmanOver) &&
                        bench::RegisterPair("CTransBitmap::Compose 106x196 over 1024x768", OurCompose, PixmanOver);

}  // namespace

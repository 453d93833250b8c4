// ResampleBitmap and ShrinkBitmapAverage at the sizes the games ask for word pictures, beside
// pixman's bilinear scaling of the same picture.
#include <string>

#include "BenchPair.h"
#include "BenchPictures.h"
#include "PixmanPicture.h"
#include "gfx/Resample.h"

namespace {

// The source of every pair here, which the kernel names spell out as 400x300.
constexpr int kSourceWidth = 400, kSourceHeight = 300;

void RegisterResample(const std::string& function, bool shrink, int width, int height) {
    // For example "ResampleBitmap 400x300 to 62x84", the name the pair table lists.
    const std::string kernel = function + " 400x300 to " + std::to_string(width) + "x" + std::to_string(height);
    // Captures by value, since the lambdas run after this function returns. The source and
    // destination are made before the loop, so only the resampling is timed.
    auto ours = [=](benchmark::State& state) {
        auto source = bench::NoisePicture(kSourceWidth, kSourceHeight);
        plat::Bitmap dest(width, height);
        for (auto _ : state) {
            if (shrink) ShrinkBitmapAverage(&dest, source.get());
            else ResampleBitmap(&dest, source.get());
            benchmark::DoNotOptimize(dest.ScanLine(0));
            benchmark::ClobberMemory();
        }
    };
    auto pixman = [=](benchmark::State& state) {
        auto source = bench::PixmanPicture::Colour(*bench::NoisePicture(kSourceWidth, kSourceHeight));
        // Both ResampleBitmap and ShrinkBitmapAverage are set against pixman's bilinear scaling.
        // The box filter pairs below give the averaging its like-for-like match.
        bench::SetBilinearScale(source.Image(), kSourceWidth, kSourceHeight, width, height);
        auto dest = bench::PixmanPicture::Blank(width, height);
        for (auto _ : state) {
            // SRC replaces the destination, with no mask, over the whole width x height.
            pixman_image_composite32(PIXMAN_OP_SRC, source.Image(), nullptr, dest.Image(), 0, 0, 0, 0, 0, 0,
                                     width, height);
            benchmark::ClobberMemory();
        }
    };
    bench::RegisterPair(kernel, ours, pixman);
}

// The same area averaging in pixman: a separable convolution sampling each destination pixel's
// box (no bilinear shortcut), for a like-for-like view of the strong reductions.
void RegisterBoxFilter(int width, int height) {
    const std::string kernel = "ShrinkBitmapAverage 400x300 to " + std::to_string(width) + "x" +
                               std::to_string(height) + " (pixman box filter)";
    auto ours = [=](benchmark::State& state) {
        auto source = bench::NoisePicture(kSourceWidth, kSourceHeight);
        plat::Bitmap dest(width, height);
        for (auto _ : state) {
            ShrinkBitmapAverage(&dest, source.get());
            benchmark::ClobberMemory();
        }
    };
    auto pixman = [=](benchmark::State& state) {
        auto source = bench::PixmanPicture::Colour(*bench::NoisePicture(kSourceWidth, kSourceHeight));
        bench::SetBoxScale(source.Image(), kSourceWidth, kSourceHeight, width, height);
        auto dest = bench::PixmanPicture::Blank(width, height);
        for (auto _ : state) {
            pixman_image_composite32(PIXMAN_OP_SRC, source.Image(), nullptr, dest.Image(), 0, 0, 0, 0, 0, 0,
                                     width, height);
            benchmark::ClobberMemory();
        }
    };
    bench::RegisterPair(kernel, ours, pixman);
}

bool RegisterAll() {
    // Two strong reductions (400 to 62 is about 6.5 times) and two mild ones (400 to 338 is about
    // 1.18 times).
    const std::pair<int, int> sizes[] = {{62, 84}, {70, 95}, {264, 198}, {338, 253}};
    for (auto [w, h] : sizes) RegisterResample("ResampleBitmap", false, w, h);
    for (auto [w, h] : sizes) RegisterResample("ShrinkBitmapAverage", true, w, h);
    // Box pairs are made only for the two strong reductions, giving ten pairs in all with the
    // eight above.
    RegisterBoxFilter(62, 84);
    RegisterBoxFilter(70, 95);
    return true;
}

// Runs during static initialisation, so the pairs are registered before the benchmarks start.
const bool registered = RegisterAll();

}  // namespace

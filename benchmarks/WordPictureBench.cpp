// LoadWordPicture (JPEG decode, crop check, scaling) of a 400x300 word picture at the sizes the
// games ask for, beside the same decode followed by pixman's bilinear scaling.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchPair.h"
#include "PixmanPicture.h"
#include "content/WordPictures.h"
#include "gfx/Jpeg.h"
#include "platform/Bitmap.h"

namespace {

constexpr int kSourceWidth = 400, kSourceHeight = 300;
const char* const kWord = "bench";

// A smooth picture with a few hard edges, compressed as the word pictures are: noise would
// make the decoder's work unlike a real drawing's.
std::vector<uint8_t> DrawingJpeg() {
    plat::Bitmap picture(kSourceWidth, kSourceHeight, plat::PixelFormat::Bgr24);
    for (int y = 0; y < kSourceHeight; ++y) {
        uint8_t* row = picture.ScanLine(y);
        for (int x = 0; x < kSourceWidth; ++x) {
            const int dx = x - 200, dy = y - 150;
            const bool disc = dx * dx + dy * dy < 90 * 90;
            row[x * 3 + 0] = static_cast<uint8_t>(disc ? 40 : 255 - y / 2);
            row[x * 3 + 1] = static_cast<uint8_t>(disc ? 120 + x / 8 : 230);
            row[x * 3 + 2] = static_cast<uint8_t>(disc ? 220 : 200 + x / 10);
        }
    }
    return EncodeJpeg(picture, 90);
}

// A program folder holding Data/exio400j/bench.xji, made current while the benchmarks run and
// removed at exit.
class BenchFolder {
public:
    static const std::filesystem::path& EnterOnce() {
        static BenchFolder folder;
        std::filesystem::current_path(folder.path_);
        return folder.path_;
    }

private:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mowiaki-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        path_ = pattern;
        std::filesystem::create_directories(path_ / "Data/exio400j");
        const std::vector<uint8_t> bytes = DrawingJpeg();
        std::ofstream(path_ / WordPicturePath(kWord), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::filesystem::path path_;
};

// Copies the decoded picture into pixman's x8r8g8b8 image of the same size, row by row.
void CopyToPixman(const plat::Bitmap& decoded, pixman_image_t* image) {
    auto* bits = reinterpret_cast<uint8_t*>(pixman_image_get_data(image));
    const int stride = pixman_image_get_stride(image);
    for (int y = 0; y < decoded.Height(); ++y) {
        const uint8_t* in = decoded.ScanLine(y);
        auto* out = reinterpret_cast<uint32_t*>(bits + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < decoded.Width(); ++x, in += 3) {
            out[x] = static_cast<uint32_t>(in[2]) << 16 | static_cast<uint32_t>(in[1]) << 8 | in[0];
        }
    }
}

void RegisterSize(int width, int height) {
    const std::string kernel = "LoadWordPicture 400x300 JPEG to " + std::to_string(width) + "x" +
                               std::to_string(height);
    auto ours = [=](benchmark::State& state) {
        BenchFolder::EnterOnce();
        // A missing or undecodable file would give a quick white blank and a meaningless time.
        if (LoadWordPicture(kWord, width, height)->Pixel(width / 2, height / 2) == plat::kWhite) {
            state.SkipWithError("the word picture did not load");
            return;
        }
        for (auto _ : state) {
            auto picture = LoadWordPicture(kWord, width, height);
            benchmark::DoNotOptimize(picture->ScanLine(0));
        }
    };
    // The same decode, then pixman's scaling; its images are made once, outside the loop.
    auto pixman = [=](benchmark::State& state) {
        BenchFolder::EnterOnce();
        const std::string path = WordPicturePath(kWord);
        auto source = bench::PixmanPicture::Blank(kSourceWidth, kSourceHeight);
        bench::SetBilinearScale(source.Image(), kSourceWidth, kSourceHeight, width, height);
        auto dest = bench::PixmanPicture::Blank(width, height);
        for (auto _ : state) {
            plat::Bitmap decoded;
            DecodeJpegFile(path, decoded);
            CopyToPixman(decoded, source.Image());
            pixman_image_composite32(PIXMAN_OP_SRC, source.Image(), nullptr, dest.Image(), 0, 0, 0, 0, 0, 0,
                                     width, height);
            benchmark::ClobberMemory();
        }
    };
    bench::RegisterPair(kernel, ours, pixman);
}

bool RegisterAll() {
    // Memory cards in both sets, then the odd-one-out cards.
    const std::pair<int, int> sizes[] = {{62, 84}, {70, 95}, {264, 198}, {338, 253}};
    for (auto [w, h] : sizes) RegisterSize(w, h);
    return true;
}

const bool registered = RegisterAll();

}  // namespace

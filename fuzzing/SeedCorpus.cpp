// Writes the seed inputs of every fuzz target into <corpus>/<target>/: small valid files made by
// our own writers, so the fuzzer starts from the shapes the game reads. Same output every run.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CTransFontFixtures.h"
#include "gfx/ResourcePackWriter.h"
#ifdef MOWIAKI_HAVE_JPEG
#include "gfx/Jpeg.h"
#endif

namespace {

namespace fs = std::filesystem;
using fixtures::Bytes;

// Makes the target's folder, and any missing parents including the corpus root itself, then writes
// the bytes as one file; a seed of the same name from an earlier run is truncated and rewritten,
// so reruns give the same corpus.
void Write(const fs::path& root, const std::string& target, const std::string& name, const std::vector<uint8_t>& bytes) {
    fs::create_directories(root / target);
    std::ofstream(root / target / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Fills every pixel from its coordinates alone, so each seed picture comes out the same on every
// run; the third channel's expression falls below zero on larger pictures, e.g. 200 - 7*5*9 = -115
// at (7, 5).
void Paint(plat::Bitmap& b) {
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) b.SetPixel(x, y, plat::MakeColour(x * 40, y * 60, 200 - x * y * 9));
}

// A font of a few block glyphs for the codes the diver game draws.
std::vector<uint8_t> SmallFont(const std::string& name, int height) {
    // Each SignSpec is a glyph, and Map points character codes at glyphs by their index in Signs,
    // so the entries below use glyphs 1 to 3.
    fixtures::FontSpec f;
    f.Name = name;
    f.LineHeight = height;
    f.LineSpacing = 4;
    f.Signs = {fixtures::SignSpec{0, 5, std::nullopt},
               fixtures::SignSpec{1, 1, fixtures::SolidTbbs(3, height)},
               fixtures::SignSpec{0, 1, fixtures::Tbbs(2, 2, {0x10, 0x82, 0x00})},
               fixtures::SignSpec{-1, 2, fixtures::Tbb1(2, 3, {0, 255, 128, 64, 255, 0})}};
    // All twelve letters share glyph 1, the solid block as tall as the line.
    for (int c : {'S', 'T', 'A', 'R', 'K', 'O', 'N', 'I', 'E', 'C', 'D', 'Z'}) f.Map[c] = 1;
    for (int c : {0x8C, 0x8F, 0xC6}) f.Map[c] = 2;
    f.Map[0xC4] = 3;
    return fixtures::FontRecord(f);
}

void ByteBitmapSeeds(const fs::path& root) {
    Write(root, "ByteBitmap", "tbbs-run", fixtures::Tbbs(2, 2, {0x85, 0x01}));
    Write(root, "ByteBitmap", "tbbs-mixed", fixtures::Tbbs(3, 2, {0x01, 0x82, 0x00, 0x7F, 0x00}));
    Write(root, "ByteBitmap", "tbbs-solid", fixtures::SolidTbbs(20, 15));
    Write(root, "ByteBitmap", "tbb1", fixtures::Tbb1(3, 2, {0, 40, 255, 128, 7, 9}));
    Write(root, "ByteBitmap", "tbb1-empty", fixtures::Tbb1(0, 0, {}));
}

// Every font is written both as a lone record for ReadFont and inside a set for FontSet, so both
// readers start from shapes the writer makes.
void FontSeeds(const fs::path& root) {
    Write(root, "ReadFont", "small", SmallFont("comic21", 12));
    // A FontSpec left as constructed gives the record the writer makes from defaults alone.
    fixtures::FontSpec cleared;
    Write(root, "ReadFont", "one-sign", fixtures::FontRecord(cleared));
    Write(root, "FontSet", "two-faces",
          fixtures::FontSet({{"comic21", SmallFont("comic21", 12)}, {"comic27", SmallFont("comic27", 16)}}));
    Write(root, "FontSet", "one-face", fixtures::FontSet({{"comic27", SmallFont("comic27", 9)}}));
}

// A Windows bitmap file: BITMAPFILEHEADER, BITMAPINFOHEADER, palette, rows padded to 4 bytes.
std::vector<uint8_t> Bmp(int width, int height, int bits, bool topDown) {
    // Depths of 8 bits or less carry a palette of 2^bits entries, e.g. 16 for 4 bits; 24 and 32
    // bits carry none.
    const int colours = bits <= 8 ? 1 << bits : 0;
    // Rows round up to whole 4-byte words: 9 pixels at 1 bit is (9 + 31) / 32 * 4 = 4 bytes, and 3
    // pixels at 24 bits is (72 + 31) / 32 * 4 = 12.
    const int stride = ((width * bits + 31) / 32) * 4;
    // 14 bytes of file header, 40 of info header, then 4 per palette entry, e.g. 14 + 40 + 256 * 4
    // = 1078 at 8 bits.
    const int offset = 14 + 40 + colours * 4;
    const int size = offset + stride * height;
    Bytes b;
    b.Raw("BM").I32(size).I16(0).I16(0).I32(offset);
    // A negative height marks rows stored top row first.
    b.I32(40).I32(width).I32(topDown ? -height : height).I16(1).I16(bits).I32(0).I32(stride * height);
    b.I32(2835).I32(2835).I32(colours).I32(0);
    // Divides by colours - 1, which is at least 1 here because the loop runs only for paletted
    // depths, where colours is 2 or more.
    for (int i = 0; i < colours; ++i) b.U8(i * 255 / (colours - 1)).U8(255 - i * 255 / (colours - 1)).U8(i * 37).U8(0);
    // Fills the whole stride, padding bytes included, with a pattern taken from the row and byte
    // position.
    for (int y = 0; y < height; ++y)
        for (int i = 0; i < stride; ++i) b.U8((y * 31 + i * 17) & 0xFF);
    return b.Data();
}

void BmpSeeds(const fs::path& root) {
    Write(root, "BmpReader", "bgr24-bottom-up", Bmp(3, 2, 24, false));
    Write(root, "BmpReader", "bgrx32-top-down", Bmp(2, 2, 32, true));
    Write(root, "BmpReader", "paletted8", Bmp(4, 2, 8, false));
    Write(root, "BmpReader", "paletted4", Bmp(5, 3, 4, false));
    Write(root, "BmpReader", "paletted1", Bmp(9, 2, 1, true));
}

// Without JPEG support nothing is written and root goes unused, which the attribute allows.
void JpegSeeds([[maybe_unused]] const fs::path& root) {
#ifdef MOWIAKI_HAVE_JPEG
    plat::Bitmap picture(16, 8);
    Paint(picture);
    Write(root, "Jpeg", "colour-16x8", EncodeJpeg(picture, 90));
    plat::Bitmap small(3, 5);
    Paint(small);
    // A 3x5 picture is smaller than one 8x8 JPEG block, and quality 50 gives the decoder different
    // tables from the 90 above.
    Write(root, "Jpeg", "colour-3x5", EncodeJpeg(small, 50));
#endif
}

void ResourcePackSeeds(const fs::path& root) {
    ResourcePackWriter writer;
    plat::Bitmap button(7, 6), glyph(5, 6), empty;
    Paint(button);
    Paint(glyph);
    writer.Add("stop_D", button);
    writer.Add("a_s", glyph);
    // A default-constructed bitmap seeds the pack with a picture of zero size.
    writer.Add("S_CHBUT_A", empty);
    Write(root, "ResourcePack", "three-pictures", writer.Serialize());
    plat::Bitmap flat(40, 9);  // stored as runs
    flat.SetPixel(3, 4, plat::kRed);
    // Added to the writer that already holds the first three pictures, before it serializes again.
    writer.Add("stop_M", flat);
    Write(root, "ResourcePack", "with-runs", writer.Serialize());
}

}  // namespace

int main(int argc, char** argv) {
    // Anything but exactly one folder argument prints the usage line and exits with 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    ByteBitmapSeeds(root);
    FontSeeds(root);
    BmpSeeds(root);
    JpegSeeds(root);
    ResourcePackSeeds(root);
    return 0;
}

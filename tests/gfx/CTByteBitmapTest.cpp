/*
 * Tests how CTByteBitmap reads the raw and packed stored forms, how it resizes and how
 * DrawInColour blends. The read cases start from a 9 × 9 image, so a result that keeps old state
 * shows. The drawing tests compare DrawInColour with ReferenceDraw on random inputs, then check
 * single pixels, clipping, opacity and destination formats with worked numbers. DestinationFormats
 * installs a beep hook in the class around the one draw that should call it, then removes it.
 */
#include "gfx/CTByteBitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <vector>

#include "CTByteBitmapFixtures.h"
#include "platform/Canvas.h"

namespace {

using fixtures::Bytes;

// One stored byte sequence with the expected result, the size Read leaves behind even when it
// fails, and the pixels when it succeeds.
struct ReadCase {
    const char* what;
    std::vector<uint8_t> stored;
    bool ok;
    int width, height;
    std::vector<uint8_t> pixels;  // checked when the read succeeds
};

TEST(CTByteBitmapTest, ReadsStoredForms) {
    const std::vector<uint8_t> none;
    // In the packed form a byte below 0x80 is one pixel; a byte with the top bit set is a run of
    // its low 7 bits, and its count is the next byte plus 3. Values are doubled, except 127, which
    // becomes 255.
    const ReadCase cases[] = {
        {"run of 4 pixels of 5, widened to 10", fixtures::Tbbs(2, 2, {0x85, 0x01}), true, 2, 2, {10, 10, 10, 10}},
        {"lone run byte ends decoding", fixtures::Tbbs(2, 2, {0x85}), false, 2, 2, none},
        {"127 widens to full coverage", fixtures::Tbbs(1, 1, {0x7F}), true, 1, 1, {255}},
        {"126 widens to 252", fixtures::Tbbs(1, 1, {0x7E}), true, 1, 1, {252}},
        {"literals and runs", fixtures::Tbbs(3, 2, {0x01, 0x82, 0x00, 0x03, 0x00}), true, 3, 2, {2, 4, 4, 4, 6, 0}},
        {"run longer than the image stops at the last pixel", fixtures::Tbbs(2, 2, {0x81, 0x05}), true, 2, 2, {2, 2, 2, 2}},
        {"bytes left after the last pixel", fixtures::Tbbs(2, 2, {0x81, 0x05, 0x01}), false, 2, 2, none},
        {"too few pixels", fixtures::Tbbs(2, 2, {0x01, 0x02}), false, 2, 2, none},
        {"empty stream, empty image", fixtures::Tbbs(0, 0, {}), true, 0, 0, {}},
        {"empty stream, pixels expected", fixtures::Tbbs(1, 1, {}), false, 1, 1, none},
        {"packed bytes for an empty image", fixtures::Tbbs(0, 3, {0x01}), false, 0, 3, none},
        {"negative packed length", Bytes().Tag("TBBs").I32(1).I32(1).I32(-1), false, 1, 1, none},
        {"packed length over the limit", Bytes().Tag("TBBs").I32(1).I32(1).I32(8388609), false, 1, 1, none},
        {"packed length beyond the data", Bytes().Tag("TBBs").I32(1).I32(1).I32(5).U8(1), false, 1, 1, none},
        {"raw bytes used as they are", fixtures::Tbb1(2, 1, {200, 7}), true, 2, 1, {200, 7}},
        {"raw, short", fixtures::Tbb1(2, 2, {1, 2, 3}), false, 2, 2, none},
        {"raw 0 x 0", fixtures::Tbb1(0, 0, {}), true, 0, 0, {}},
        {"raw 4000 x 3000 refused before any pixel", fixtures::Tbb1(4000, 3000, {1, 2, 3}), false, 0, 0, none},
        {"65536 x 65536 does not wrap to 0", fixtures::Tbb1(65536, 65536, {}), false, 0, 0, none},
        {"100000 x 100000 refused", fixtures::Tbbs(100000, 100000, {}), false, 0, 0, none},
        {"width over 100000", fixtures::Tbb1(100001, 0, {}), false, 0, 0, none},
        {"negative width", fixtures::Tbb1(-2, -2, {}), false, 0, 0, none},
        {"short header", Bytes().Tag("TBB1").I32(1), false, 0, 0, none},
        {"unknown tag", Bytes().Tag("TBB2").I32(1).I32(1).U8(0), false, 0, 0, none},
        {"no tag", Bytes().Raw("TB"), false, 0, 0, none},
    };
    for (const ReadCase& c : cases) {
        CTByteBitmap image;
        image.Resize(9, 9);  // Read starts from a cleared image
        CMemoryStream stream(c.stored.data(), c.stored.size());
        EXPECT_EQ(image.Read(stream), c.ok) << c.what;
        EXPECT_EQ(image.Width(), c.width) << c.what;
        EXPECT_EQ(image.Height(), c.height) << c.what;
        if (c.ok) {
            std::vector<uint8_t> got;
            // A null pixel pointer is taken as no pixels, matching the empty expectations.
            if (image.Pixels()) got.assign(image.Pixels(), image.Pixels() + image.Width() * image.Height());
            EXPECT_EQ(got, c.pixels) << c.what;
        }
    }
}

TEST(CTByteBitmapTest, OversizedRawImageIsRefusedWithoutReadingPixels) {
    const std::vector<uint8_t> stored = fixtures::Tbb1(4000, 3000, std::vector<uint8_t>(64, 1));
    CMemoryStream stream(stored.data(), stored.size());
    CTByteBitmap image;
    EXPECT_FALSE(image.Read(stream));
    // Twelve bytes are the tag, width and height: the size is refused before a single pixel byte
    // is consumed.
    EXPECT_EQ(stream.Position(), 12u);
    EXPECT_TRUE(image.Empty());
}

TEST(CTByteBitmapTest, ReadsConsecutiveImagesFromOneStream) {
    Bytes b;
    b.Raw(fixtures::Tbbs(2, 1, {0x10, 0x20})).Raw(fixtures::Tbb1(1, 1, {99}));
    CMemoryStream stream(b.Data().data(), b.Size());
    CTByteBitmap first, second;
    ASSERT_TRUE(first.Read(stream));
    ASSERT_TRUE(second.Read(stream));
    // The stored 0x20 is a literal, doubled to 0x40.
    EXPECT_EQ(first.Pixels()[1], 0x40);
    EXPECT_EQ(second.Pixels()[0], 99);
    // The second read starts where the first ended, and the two forms together use up the stream.
    EXPECT_EQ(stream.Remaining(), 0u);
}

TEST(CTByteBitmapTest, ResizeKeepsTopLeftAndZeroesNewPixels) {
    CTByteBitmap image;
    image.Resize(3, 2);
    for (int i = 0; i < 6; ++i) image.Pixels()[i] = static_cast<uint8_t>(i + 1);
    image.Resize(2, 3);
    ASSERT_EQ(image.Width(), 2);
    // Rows 0 and 1 keep their first two pixels (1, 2 and 4, 5); the new third row is zero.
    EXPECT_EQ(std::vector<uint8_t>(image.Pixels(), image.Pixels() + 6), (std::vector<uint8_t>{1, 2, 4, 5, 0, 0}));

    image.Resize(65536, 65536);  // 2^32 pixels: refused, not wrapped to 0
    EXPECT_EQ(image.Width(), 2);
    image.Resize(-4000, -3000);  // a product above the limit is ignored, even of negative sides
    EXPECT_EQ(image.Width(), 2);
    image.Resize(-3, 5);  // only the invalid side becomes 0
    EXPECT_EQ(image.Width(), 0);
    EXPECT_EQ(image.Height(), 5);
    EXPECT_TRUE(image.Empty());
}

// The drawing rule written out as plainly as possible.
void ReferenceDraw(const CTByteBitmap& image, plat::Bitmap& dest, int x, int y, int opacity,
                   const plat::Rect& clip, plat::Colour colour) {
    // Three bytes per pixel for Bgr24 and four otherwise; the fourth byte is never written.
    const int bpp = dest.Format() == plat::PixelFormat::Bgr24 ? 3 : 4;
    // The drawn area is the image's rectangle cut by the clip and by the destination, and never
    // left of or above 0.
    const int x0 = std::max({x, clip.Left, 0}), x1 = std::min({x + image.Width(), dest.Width(), clip.Right});
    const int y0 = std::max({y, clip.Top, 0}), y1 = std::min({y + image.Height(), dest.Height(), clip.Bottom});
    opacity = std::clamp(opacity, 0, 255);
    const int c[3] = {plat::BlueOf(colour), plat::GreenOf(colour), plat::RedOf(colour)};
    for (int row = y0; row < y1; ++row) {
        for (int col = x0; col < x1; ++col) {
            const int v = image.Pixels()[(row - y) * image.Width() + (col - x)];
            // w is how much of the old pixel stays, out of 256. Coverage 0 gives 256 and leaves
            // the pixel; coverage 255 at opacity 255 gives 1 and writes the colour; coverage 128
            // gives 128.
            const int w = 256 - ((v * (opacity + 1)) >> 8);
            uint8_t* p = dest.ScanLine(row) + col * bpp;
            for (int k = 0; k < 3; ++k) {
                if (w == 256) continue;
                if (w == 1) {
                    p[k] = static_cast<uint8_t>(c[k]);
                } else if (p[k] >= c[k]) {
                    p[k] = static_cast<uint8_t>(c[k] + (((p[k] - c[k]) * w) >> 8));
                } else {
                    p[k] = static_cast<uint8_t>(c[k] - (((c[k] - p[k]) * w) >> 8));
                }
            }
        }
    }
}

void FillRandom(plat::Bitmap& b, std::mt19937& rng) {
    for (int y = 0; y < b.Height(); ++y)
        for (int i = 0; i < b.Width() * b.BytesPerPixel(); ++i) b.ScanLine(y)[i] = static_cast<uint8_t>(rng());
}

// Compares whole scanlines up to the stride, so a difference anywhere in a row fails the round.
bool SamePixels(const plat::Bitmap& a, const plat::Bitmap& b) {
    for (int y = 0; y < a.Height(); ++y)
        if (!std::equal(a.ScanLine(y), a.ScanLine(y) + a.Stride(), b.ScanLine(y))) return false;
    return true;
}

TEST(CTByteBitmapTest, DrawInColourMatchesTheReferenceRule) {
    // A fixed seed makes every round repeatable; the failing round is printed.
    std::mt19937 rng(7);
    for (plat::PixelFormat format : {plat::PixelFormat::Bgr24, plat::PixelFormat::Bgrx32}) {
        for (int round = 0; round < 300; ++round) {
            CTByteBitmap image;
            image.Resize(1 + rng() % 40, 1 + rng() % 30);
            for (int i = 0; i < image.Width() * image.Height(); ++i) {
                const int pick = rng() % 4;  // plenty of the edge values 0 and 255
                image.Pixels()[i] = static_cast<uint8_t>(pick == 0 ? 0 : pick == 1 ? 255 : rng());
            }
            plat::Bitmap fast(32, 24, format), reference(32, 24, format);
            FillRandom(fast, rng);
            reference.Assign(fast);
            // Pens from -20 to 39 and from -15 to 34 put the image partly or wholly off the 32 ×
            // 24 destination. Opacity from -20 to 279 runs past both clamp limits.
            const int x = static_cast<int>(rng() % 60) - 20, y = static_cast<int>(rng() % 50) - 15;
            const int opacity = static_cast<int>(rng() % 300) - 20;
            // Clip sides are random too, so clips that are empty, inverted or wider than the
            // destination all occur.
            const plat::Rect clip{static_cast<int>(rng() % 20) - 5, static_cast<int>(rng() % 20) - 5,
                                  static_cast<int>(rng() % 40), static_cast<int>(rng() % 30)};
            const plat::Colour colour = rng() & 0xFFFFFF;
            image.DrawInColour(fast, x, y, opacity, clip, colour);
            ReferenceDraw(image, reference, x, y, opacity, clip, colour);
            ASSERT_TRUE(SamePixels(fast, reference)) << "round " << round;
        }
    }
}

TEST(CTByteBitmapTest, CoverageFiguresAtFullOpacity) {
    CTByteBitmap image;
    image.Resize(3, 1);
    image.Pixels()[0] = 0;
    image.Pixels()[1] = 255;
    image.Pixels()[2] = 128;
    // The destination starts black except pixel 0, which gets a colour that coverage 0 must keep.
    plat::Bitmap dest(3, 1);
    dest.GetCanvas().BrushColour = plat::kBlack;
    dest.GetCanvas().FillRect(plat::Rect{0, 0, 3, 1});
    dest.SetPixel(0, 0, plat::MakeColour(1, 2, 3));
    image.DrawInColour(dest, 0, 0, 255, plat::Rect{0, 0, 100, 100}, plat::MakeColour(255, 255, 255));
    EXPECT_EQ(dest.Pixel(0, 0), plat::MakeColour(1, 2, 3));       // coverage 0 leaves the pixel
    EXPECT_EQ(dest.Pixel(1, 0), plat::MakeColour(255, 255, 255)); // 255 writes the colour
    EXPECT_EQ(dest.Pixel(2, 0), plat::MakeColour(128, 128, 128)); // 255 - ((255 x 128) >> 8)
}

TEST(CTByteBitmapTest, BlendTruncatesTowardsTheColourPerChannel) {
    CTByteBitmap image;
    image.Resize(1, 1);
    image.Pixels()[0] = 100;  // w = 256 - 100 = 156 at opacity 255
    plat::Bitmap dest(1, 1);
    dest.SetPixel(0, 0, plat::MakeColour(250, 10, 77));
    image.DrawInColour(dest, 0, 0, 255, plat::Rect{0, 0, 1, 1}, plat::MakeColour(3, 200, 77));
    // red:   3 + ((247 x 156) >> 8) = 153;  green: 200 - ((190 x 156) >> 8) = 85;  blue stays 77
    EXPECT_EQ(dest.Pixel(0, 0), plat::MakeColour(153, 85, 77));
}

TEST(CTByteBitmapTest, DrawInColourClipsToClipAndDestination) {
    CTByteBitmap image;
    image.Resize(8, 2);
    for (int i = 0; i < 16; ++i) image.Pixels()[i] = 255;
    image.Pixels()[5] = 0;  // column 5 of the top row stays unpainted
    plat::Bitmap dest(10, 4);
    // The pen at x = -5 puts image column 5 on destination column 0 and image row 0 on destination
    // row 1.
    image.DrawInColour(dest, -5, 1, 255, plat::Rect{0, 0, 10, 10}, plat::kBlack);
    // Columns 5..7 of the image land on 0..2: the first 5 are skipped.
    EXPECT_EQ(dest.Pixel(0, 1), plat::kWhite);
    EXPECT_EQ(dest.Pixel(1, 1), plat::kBlack);
    EXPECT_EQ(dest.Pixel(2, 1), plat::kBlack);
    EXPECT_EQ(dest.Pixel(3, 1), plat::kWhite);
    // Image row 1 lands on destination row 2 and is fully covered.
    EXPECT_EQ(dest.Pixel(0, 2), plat::kBlack);

    plat::Bitmap clipped(10, 4);
    // Clip {2, 1, 4, 9} leaves only columns 2 and 3 of row 1: row 0 is above the clip, and the
    // 2-row image ends at row 1.
    image.DrawInColour(clipped, 0, 0, 255, plat::Rect{2, 1, 4, 9}, plat::kBlack);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(clipped.Pixel(x, y), (x >= 2 && x < 4 && y == 1) ? plat::kBlack : plat::kWhite) << x << "," << y;
}

TEST(CTByteBitmapTest, PenFarToTheRightDoesNotWrap) {
    CTByteBitmap image;
    image.Resize(10, 1);
    for (int i = 0; i < 10; ++i) image.Pixels()[i] = 255;
    plat::Bitmap dest(4, 1);
    // At INT_MAX - 2 the image's right edge lies past INT_MAX, and at INT_MIN it lies far left of
    // the destination; even with the widest clip, neither draw may reach the four pixels.
    image.DrawInColour(dest, INT_MAX - 2, 0, 255, plat::Rect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, plat::kBlack);
    image.DrawInColour(dest, INT_MIN, 0, 255, plat::Rect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, plat::kBlack);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(dest.Pixel(x, 0), plat::kWhite);
}

TEST(CTByteBitmapTest, OpacityIsClampedAndScalesCoverage) {
    CTByteBitmap image;
    image.Resize(1, 1);
    image.Pixels()[0] = 255;
    auto drawn = [&](int opacity) {
        plat::Bitmap dest(1, 1);
        image.DrawInColour(dest, 0, 0, opacity, plat::Rect{0, 0, 1, 1}, plat::kBlack);
        return plat::RedOf(dest.Pixel(0, 0));
    };
    // 300 clamps to 255, so full coverage writes black; opacity 0 is the lower limit and draws
    // nothing.
    EXPECT_EQ(drawn(300), 0);
    EXPECT_EQ(drawn(-5), 255);  // (255 x 1) >> 8 = 0: nothing drawn
    EXPECT_EQ(drawn(0), 255);
    EXPECT_EQ(drawn(128), 127);  // w = 256 - ((255 x 129) >> 8) = 128; (255 x 128) >> 8 = 127
}

// Recorded by CountBeep while it is installed as the class's beep hook.
int g_beeps = 0;
int g_lastFrequency = 0, g_lastDuration = 0;
void CountBeep(int frequency, int duration) {
    ++g_beeps;
    g_lastFrequency = frequency;
    g_lastDuration = duration;
}

TEST(CTByteBitmapTest, DestinationFormats) {
    CTByteBitmap image;
    image.Resize(1, 1);
    image.Pixels()[0] = 255;

    // A bitmap with no pixel format is drawn as Bgr24, and its format afterwards says so.
    plat::Bitmap device(2, 1, plat::PixelFormat::None);
    image.DrawInColour(device, 0, 0, 255, plat::Rect{0, 0, 2, 1}, plat::kRed);
    EXPECT_EQ(device.Format(), plat::PixelFormat::Bgr24);
    EXPECT_EQ(device.Pixel(0, 0), plat::kRed);

    plat::Bitmap wide(1, 1, plat::PixelFormat::Bgrx32);
    wide.ScanLine(0)[3] = 0x5A;
    image.DrawInColour(wide, 0, 0, 255, plat::Rect{0, 0, 1, 1}, plat::kBlue);
    EXPECT_EQ(wide.Pixel(0, 0), plat::kBlue);
    EXPECT_EQ(wide.ScanLine(0)[3], 0x5A);  // only the three colour bytes are written

    // A Grey8 destination is not drawn: the hook sees one beep of frequency 2000 and duration 10,
    // and the grey byte keeps 77.
    CTByteBitmap::SetBeepHook(&CountBeep);
    plat::Bitmap grey(1, 1, plat::PixelFormat::Grey8);
    grey.ScanLine(0)[0] = 77;
    image.DrawInColour(grey, 0, 0, 255, plat::Rect{0, 0, 1, 1}, plat::kBlack);
    // Removing the hook before the checks keeps it from outliving this test.
    CTByteBitmap::SetBeepHook(nullptr);
    EXPECT_EQ(g_beeps, 1);
    EXPECT_EQ(g_lastFrequency, 2000);
    EXPECT_EQ(g_lastDuration, 10);
    EXPECT_EQ(grey.ScanLine(0)[0], 77);
    image.DrawInColour(grey, 0, 0, 255, plat::Rect{0, 0, 1, 1}, plat::kBlack);  // no hook: silent
    EXPECT_EQ(g_beeps, 1);
}

}  // namespace

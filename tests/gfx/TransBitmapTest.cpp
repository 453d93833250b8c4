/*
 * Tests for sprite loading and blending. They cover the error messages, how a colour and alpha
 * pair is built from a black and white picture pair, the blend weight arithmetic, BlendPicture's
 * clipping and format handling, and the load, compose and draw path of CTransBitmap. Every
 * expected pixel comes from RuleChannel and RulePixel, a plain per-channel restatement of the
 * blend rule, so each optimised path is measured against the same reference. Tests that touch the
 * row kernels run twice through WithEveryKernel, which toggles a global SIMD switch. A
 * CTransBitmap has no composite until it has been loaded and composed, and DrawBlended frees its
 * composite when it is done.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "gfx/BlendRule.h"
#include "gfx/CTransBitmap.h"
#include "gfx/Jpeg.h"
#include "gfx/SimdDispatch.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "support/Paths.h"

using plat::Bitmap;
using plat::Colour;
using plat::MakeColour;
using plat::PixelFormat;

namespace {

void Fill(Bitmap& b, Colour c) {
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) b.SetPixel(x, y, c);
}

// Writes Width × BytesPerPixel raw bytes per row, so a 32-bit pixel's fourth byte is randomised
// too, and any row padding beyond that is left untouched.
void FillRandom(Bitmap& b, std::mt19937& rng) {
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width() * b.BytesPerPixel(); ++x) b.ScanLine(y)[x] = static_cast<uint8_t>(rng());
}

// The blend rule of one channel, exactly in the words of the rule.
int RuleChannel(int b, int s, int mask, int opacity) {
    // Opacities outside 0..255 (the tests use values from -40 to 900) behave as the nearest end.
    opacity = std::clamp(opacity, 0, 255);
    // Weight 1..256. For example, mask 255 at opacity 128 gives (255·129)>>8 = 128, plus 1, which
    // is 129; mask 200 at opacity 255 gives 201.
    const int w = ((mask * (opacity + 1)) >> 8) + 1;
    // Weight 1 arises whenever mask·(opacity+1) < 256, so any zero mask or zero opacity leaves the
    // background exactly.
    if (w == 1) return b;
    // Weight 256 arises only with mask 255 and opacity 255, and it copies the sprite exactly.
    if (w == 256) return s;
    // The step is truncated in both directions, so the result stays on the background's side: 255
    // towards 0 at weight 129 gives 127, while 0 towards 255 gives 128.
    return b < s ? b + (((s - b) * w) >> 8) : b - (((b - s) * w) >> 8);
}

Colour RulePixel(Colour b, Colour s, int mask, int opacity) {
    return MakeColour(RuleChannel(plat::RedOf(b), plat::RedOf(s), mask, opacity),
                      RuleChannel(plat::GreenOf(b), plat::GreenOf(s), mask, opacity),
                      RuleChannel(plat::BlueOf(b), plat::BlueOf(s), mask, opacity));
}

int MaskValue(const Bitmap& mask, int x, int y) {
    // For Grey8 this is the mask value; for 24- and 32-bit masks it is the blue byte, as the
    // 24-bit clip test relies on.
    return mask.ScanLine(y)[x * mask.BytesPerPixel()];  // the first byte, whatever the format
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A sprite loaded from a pair of identical files, then given the colours and alpha a test needs.
struct TestSprite {
    testsupport::TempDir dir;
    CTransBitmap sprite;
    TestSprite(int w, int h, std::mt19937& rng) {
        Bitmap flat(w, h);
        // Both halves of the pair are the same file, so the load cannot fail on size and starts
        // fully opaque; the pixels are then overwritten, making the encoded picture's content
        // irrelevant.
        WriteFile(dir / "p.xji", EncodeJpeg(flat, 90));
        const std::string path = (dir / "p.xji").string();
        EXPECT_EQ(sprite.LoadFromJpegPair(path, path), 0);
        FillRandom(*sprite.Colour(), rng);
        // The alpha plane is indexed one byte per pixel below, which holds because a loaded
        // sprite's alpha is Grey8.
        FillRandom(*sprite.Alpha(), rng);
        // Plenty of fully transparent and fully opaque runs, as real sprites have.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t& a = sprite.Alpha()->ScanLine(y)[x];
                // Values below 90 become 0 and values above 170 become 255, leaving 90..170 soft,
                // so the kernels' all-transparent and all-opaque shortcuts get exercised.
                if (a < 90) a = 0;
                else if (a > 170) a = 255;
            }
    }
};

// Runs a check once with the vectorised kernels (where the processor has them) and once with
// the portable ones.
template <typename Check>
void WithEveryKernel(Check check) {
    // An ASSERT inside check only leaves that call, so the portable pass still runs after a
    // vectorised failure.
    for (bool simd : {true, false}) {
        SCOPED_TRACE(simd ? "vectorised kernels" : "portable kernels");
        gfx::SetSimdAllowed(simd);
        check();
    }
    // Vectorised kernels are allowed again afterwards, so later tests run with the default
    // setting.
    gfx::SetSimdAllowed(true);
}

// Masks as sprites have them: long runs of 0 and 255 with soft stretches between.
void FillSpriteMask(Bitmap& mask, std::mt19937& rng) {
    FillRandom(mask, rng);
    const int bpp = mask.BytesPerPixel();
    for (int y = 0; y < mask.Height(); ++y) {
        int x = 0;
        while (x < mask.Width()) {
            // Each run is 1..20 pixels long. Kind 0 writes 0, kind 1 writes 255, and kind 2 keeps
            // the random bytes from FillRandom as a soft stretch.
            const int run = 1 + rng() % 20, kind = rng() % 3;
            // Only the first byte of each pixel is set, which is the byte MaskValue reads.
            for (int i = 0; i < run && x < mask.Width(); ++i, ++x)
                if (kind < 2) mask.ScanLine(y)[x * bpp] = kind == 0 ? 0 : 255;
        }
    }
}

}  // namespace

// Codes 0, 19 and 255 all fall through to the fallback text. A non-empty file name is appended as
// ", Plik: …" to both known and fallback messages.
TEST(ETransBitmap, MessagesFollowTheCodeTable) {
    struct Case { uint8_t code; std::string file; std::string message; };
    const Case cases[] = {
        {1, "", "CTransBitmap, Błąd: berrUnknown"},
        {5, "", "CTransBitmap, Błąd: berrUnknownType"},
        {6, "Data/Intf/Spec/x.xji", "CTransBitmap, Błąd berrLoad, Plik: Data/Intf/Spec/x.xji"},
        {8, "", "CTransBitmap, Błąd berrSize"},
        {18, "", "CTransBitmap, Błąd berrDifferentType"},
        {0, "", "CTransBitmap, Błąd: NIEZNANY!"},
        {19, "f", "CTransBitmap, Błąd: NIEZNANY!, Plik: f"},
        {255, "", "CTransBitmap, Błąd: NIEZNANY!"},
    };
    for (const Case& c : cases) {
        const ETransBitmap e(c.code, c.file);
        EXPECT_EQ(e.what(), c.message);
        EXPECT_EQ(e.Code(), c.code);
    }
    EXPECT_STREQ(ETransBitmap(berrFormat).what(), "CTransBitmap, Błąd berrFormat");
}

TEST(BuildSpriteFromPair, DerivesColourAndAlphaFromTheBlueDifference) {
    struct Case { Colour black, white, colour; int alpha; const char* what; };
    // The expected values follow k = 255 − (white blue − black blue). Alpha is k capped at 255,
    // and each colour channel is black·255/k capped at 255. For example, k = 128 turns 50 into 99;
    // k = 355 darkens 200 to 143; and k = 0 gives black with alpha 0.
    const Case cases[] = {
        {MakeColour(10, 20, 30), MakeColour(10, 20, 30), MakeColour(10, 20, 30), 255, "identical: opaque"},
        {MakeColour(50, 64, 100), MakeColour(90, 99, 227), MakeColour(99, 127, 199), 128, "k = 128"},
        {MakeColour(100, 50, 200), MakeColour(100, 50, 100), MakeColour(71, 35, 143), 255, "k = 355 darkens"},
        {MakeColour(0, 0, 0), MakeColour(255, 255, 255), MakeColour(0, 0, 0), 0, "k = 0: transparent black"},
        {MakeColour(250, 0, 10), MakeColour(0, 0, 200), MakeColour(255, 0, 39), 65, "channels capped at 255"},
        {MakeColour(10, 5, 50), MakeColour(20, 5, 50), MakeColour(10, 5, 50), 255, "only blue decides"},
    };
    Bitmap black(6, 1), white(6, 1);
    for (int i = 0; i < 6; ++i) {
        black.SetPixel(i, 0, cases[i].black);
        white.SetPixel(i, 0, cases[i].white);
    }
    // The outputs start with the wrong size and format, so the checks below show they are rebuilt
    // as 6×1 Bgr24 colour and Grey8 alpha.
    Bitmap colour(2, 2, PixelFormat::Bgrx32), alpha;
    ASSERT_TRUE(BuildSpriteFromPair(black, white, colour, alpha));
    EXPECT_EQ(colour.Format(), PixelFormat::Bgr24);
    EXPECT_EQ(alpha.Format(), PixelFormat::Grey8);
    ASSERT_EQ(colour.Width(), 6);
    ASSERT_EQ(alpha.Height(), 1);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(colour.Pixel(i, 0), cases[i].colour) << cases[i].what;
        EXPECT_EQ(alpha.ScanLine(0)[i], cases[i].alpha) << cases[i].what;
    }
    // The alpha bitmap carries a grey ramp palette, entry i being (i, i, i).
    for (int i = 0; i < 256; ++i) ASSERT_EQ(alpha.Palette()[i], MakeColour(i, i, i));
}

TEST(BuildSpriteFromPair, RefusesMismatchedPairsAndAcceptsAnEmptyOne) {
    Bitmap a(3, 2), b(3, 3), grey(3, 2, PixelFormat::Grey8), colour, alpha;
    // Refused first for different heights, then for different pixel formats.
    EXPECT_FALSE(BuildSpriteFromPair(a, b, colour, alpha));
    EXPECT_FALSE(BuildSpriteFromPair(a, grey, colour, alpha));
    Bitmap emptyA(0, 4), emptyB(0, 4);
    // Zero width is still a valid pair, and the outputs take the inputs' height.
    EXPECT_TRUE(BuildSpriteFromPair(emptyA, emptyB, colour, alpha));
    EXPECT_EQ(alpha.Format(), PixelFormat::Grey8);
    EXPECT_EQ(colour.Height(), 4);
    // A result that is also an input still sees the input.
    Fill(a, MakeColour(1, 2, 3));
    Bitmap same(3, 2);
    Fill(same, MakeColour(1, 2, 3));
    // The colour output aliases the first input. Because the two pictures are equal, k = 255, so
    // the colour must come back unchanged with alpha 255, proving every input pixel was read
    // before being overwritten.
    ASSERT_TRUE(BuildSpriteFromPair(a, same, a, alpha));
    EXPECT_EQ(a.Pixel(2, 1), MakeColour(1, 2, 3));
    EXPECT_EQ(alpha.ScanLine(1)[2], 255);
}

TEST(BlendRule, WeightsAndTruncationTowardsTheBackground) {
    EXPECT_EQ(gfx::BlendWeight(255, 128), 129);
    EXPECT_EQ(gfx::BlendChannel(0, 255, 129), 128);  // black under white at opacity 128
    // The exact value 128.5 lies between 127 and 128; truncation toward the background, which is
    // 255 here, gives 127.
    EXPECT_EQ(gfx::BlendChannel(255, 0, 129), 127);  // 128.5 of the way down, truncated
    EXPECT_EQ(gfx::BlendChannel(100, 200, 129), 150);
    EXPECT_EQ(gfx::BlendChannel(7, 9, 256), 9);
    EXPECT_EQ(gfx::BlendChannel(7, 9, 1), 7);
    // Zero opacity gives weight 1 for every mask, which leaves the background unchanged.
    for (int a = 0; a < 256; ++a) ASSERT_EQ(gfx::BlendWeight(a, 0), 1);
    EXPECT_EQ(gfx::BlendWeight(255, 255), 256);
    EXPECT_EQ(gfx::BlendWeight(254, 255), 255);
}

TEST(BlendPicture, OpacityAndMaskFollowTheRule) {
    struct Case { int opacity, mask; Colour bg, colour, expected; };
    const Case cases[] = {
        {128, 255, plat::kBlack, plat::kWhite, MakeColour(128, 128, 128)},
        {0, 255, MakeColour(1, 2, 3), plat::kWhite, MakeColour(1, 2, 3)},
        {255, 0, MakeColour(1, 2, 3), plat::kWhite, MakeColour(1, 2, 3)},
        {255, 255, MakeColour(1, 2, 3), MakeColour(9, 8, 7), MakeColour(9, 8, 7)},
        {-40, 255, MakeColour(1, 2, 3), plat::kWhite, MakeColour(1, 2, 3)},  // clamped to 0
        {900, 255, MakeColour(1, 2, 3), MakeColour(9, 8, 7), MakeColour(9, 8, 7)},
        {255, 128, MakeColour(255, 0, 100), MakeColour(0, 255, 100), MakeColour(127, 128, 100)},
    };
    for (const Case& c : cases) {
        Bitmap dest(1, 1), bg(1, 1), picture(1, 1), mask(1, 1, PixelFormat::Grey8);
        bg.SetPixel(0, 0, c.bg);
        picture.SetPixel(0, 0, c.colour);
        mask.ScanLine(0)[0] = static_cast<uint8_t>(c.mask);
        // A Rect reads as left, top, right, bottom, with right and bottom exclusive, as the clip
        // expectations below show.
        BlendPicture(&dest, 0, 0, &picture, &mask, plat::Rect{0, 0, 1, 1}, &bg, 0, 0, c.opacity);
        EXPECT_EQ(dest.Pixel(0, 0), c.expected) << c.opacity << " " << c.mask;
    }
}

TEST(BlendPicture, ClipAndBitmapEdgesLimitThePixelsChanged) {
    std::mt19937 rng(3);
    Bitmap picture(30, 12), mask(30, 12, PixelFormat::Bgr24), bg(50, 40);
    FillRandom(picture, rng);
    // Mask 200 at opacity 255 gives weight 201 at every pixel.
    Fill(mask, MakeColour(0, 0, 200));  // 24-bit masks use their blue byte
    FillRandom(bg, rng);
    struct Case { int dx, dy, bx, by; plat::Rect clip; plat::Rect changed; };
    const Case cases[] = {
        // The clip (5, 0, 20, h), everything else in range: columns dx+5 .. dx+19 only.
        {8, 4, 2, 3, {5, 0, 20, 12}, {13, 4, 28, 16}},
        // Cut by the destination's left and top edges, and by the background's right edge.
        {-4, -2, 30, 0, {0, 0, 30, 12}, {0, 0, 16, 10}},
        // A clip beyond the picture is cut to the picture.
        {0, 30, 0, 0, {-5, -5, 99, 99}, {0, 30, 30, 40}},
        // Nothing in common.
        {40, 0, 0, 0, {0, 0, 5, 12}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Bitmap dest(40, 40);
        Fill(dest, plat::kWhite);
        BlendPicture(&dest, c.dx, c.dy, &picture, &mask, c.clip, &bg, c.bx, c.by, 255);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                const int pc = x - c.dx, pr = y - c.dy;
                // The picture coordinates pc and pr are only used inside the changed rectangle,
                // where they are in range.
                const Colour expected = c.changed.Contains(x, y)
                    ? RulePixel(bg.Pixel(c.bx + pc, c.by + pr), picture.Pixel(pc, pr), 200, 255)
                    : plat::kWhite;
                ASSERT_EQ(dest.Pixel(x, y), expected) << "case dx=" << c.dx << " at " << x << "," << y;
            }
    }
}

TEST(BlendPicture, RefusesMissingOrMismatchedBitmaps) {
    Bitmap dest(4, 4), picture(4, 4), mask(4, 4, PixelFormat::Grey8), bg(4, 4), small(3, 4, PixelFormat::Grey8);
    Fill(dest, plat::kRed);
    Fill(bg, plat::kBlack);
    const plat::Rect all{0, 0, 4, 4};
    // Each call below is refused, through a null argument, a mask narrower than the picture, a
    // Grey8 picture, or offsets that cannot overlap, so the red fill must survive them all.
    BlendPicture(nullptr, 0, 0, &picture, &mask, all, &bg, 0, 0, 255);
    BlendPicture(&dest, 0, 0, nullptr, &mask, all, &bg, 0, 0, 255);
    BlendPicture(&dest, 0, 0, &picture, nullptr, all, &bg, 0, 0, 255);
    BlendPicture(&dest, 0, 0, &picture, &mask, all, nullptr, 0, 0, 255);
    BlendPicture(&dest, 0, 0, &picture, &small, all, &bg, 0, 0, 255);
    Bitmap greyPicture(4, 4, PixelFormat::Grey8);
    BlendPicture(&dest, 0, 0, &greyPicture, &mask, all, &bg, 0, 0, 255);
    BlendPicture(&dest, INT32_MIN, INT32_MAX, &picture, &mask, all, &bg, INT32_MAX, INT32_MIN, 255);
    EXPECT_EQ(dest.Pixel(2, 2), plat::kRed);

    // A destination without a pixel format is made 24-bit first and then drawn on.
    Bitmap device(4, 4, PixelFormat::None);
    Fill(mask, plat::kWhite);
    Fill(picture, plat::kBlue);
    // Mask 255 at opacity 255 gives weight 256, so the converted destination shows the picture's
    // blue exactly.
    BlendPicture(&device, 0, 0, &picture, &mask, all, &bg, 0, 0, 255);
    EXPECT_EQ(device.Format(), PixelFormat::Bgr24);
    EXPECT_EQ(device.Pixel(3, 3), plat::kBlue);
}

TEST(BlendPicture, OptimisedRowsMatchTheRuleForEveryFormatAndOverlap) {
    WithEveryKernel([] {
        std::mt19937 rng(11);
        const PixelFormat colourFormats[] = {PixelFormat::Bgr24, PixelFormat::Bgrx32};
        const PixelFormat maskFormats[] = {PixelFormat::Grey8, PixelFormat::Bgr24, PixelFormat::Bgrx32};
        for (int round = 0; round < 200; ++round) {
            const int w = 1 + rng() % 90, h = 1 + rng() % 6;
            const PixelFormat df = colourFormats[rng() % 2], pf = colourFormats[rng() % 2];
            const PixelFormat mf = maskFormats[rng() % 3];
            // Every fourth round uses full opacity; the others draw from -20..279 to exercise the
            // clamping.
            const int opacity = round % 4 == 0 ? 255 : static_cast<int>(rng() % 300) - 20;
            Bitmap picture(w, h, pf), mask(w, h, mf), dest(w + 8, h + 4, df);
            FillRandom(picture, rng);
            if (round % 3) FillSpriteMask(mask, rng);
            else FillRandom(mask, rng);
            FillRandom(dest, rng);
            // Half the rounds blend the destination over itself, at the same place or shifted.
            const bool self = round % 2 == 1;
            // It is created in every round, even self rounds, so both kinds of round consume the
            // generator in the same way.
            Bitmap separateBg(w + 8, h + 4, colourFormats[rng() % 2]);
            FillRandom(separateBg, rng);
            Bitmap before;
            // The expected pixels come from this snapshot, taken before blending. In self rounds
            // the blend must therefore read each background pixel before the same or an
            // overlapping write replaces it.
            before.Assign(self ? dest : separateBg);
            const int dx = rng() % 6, dy = rng() % 3;
            // Self rounds put the background at the destination's own position about half the
            // time; otherwise they shift it by up to 5 columns. Rows are never shifted in self
            // rounds, because by equals dy.
            const int bx = self && rng() % 2 ? dx : static_cast<int>(rng() % 6);
            const int by = self ? dy : static_cast<int>(rng() % 3);
            // The destination has 8 spare columns and 4 spare rows, so offsets up to 5 and 2 keep
            // the whole picture and background in range.
            BlendPicture(&dest, dx, dy, &picture, &mask, plat::Rect{0, 0, w, h}, self ? &dest : &separateBg,
                         bx, by, opacity);
            for (int r = 0; r < h; ++r)
                for (int c = 0; c < w; ++c) {
                    const Colour expected = RulePixel(before.Pixel(bx + c, by + r), picture.Pixel(c, r),
                                                      MaskValue(mask, c, r), opacity);
                    ASSERT_EQ(dest.Pixel(dx + c, dy + r), expected) << "round " << round << " at " << c << "," << r;
                }
        }
    });
}

TEST(BlendPicture, ThirtyTwoBitDestinationKeepsItsFourthByte) {
    Bitmap dest(2, 1, PixelFormat::Bgrx32), picture(2, 1), mask(2, 1, PixelFormat::Grey8), bg(2, 1);
    // Bytes 3 and 7 are the fourth bytes of the two 32-bit pixels.
    dest.ScanLine(0)[3] = 0xAB;
    dest.ScanLine(0)[7] = 0xCD;
    mask.ScanLine(0)[0] = mask.ScanLine(0)[1] = 255;
    Fill(picture, MakeColour(4, 5, 6));
    BlendPicture(&dest, 0, 0, &picture, &mask, plat::Rect{0, 0, 2, 1}, &bg, 0, 0, 255);
    EXPECT_EQ(dest.Pixel(1, 0), MakeColour(4, 5, 6));
    EXPECT_EQ(dest.ScanLine(0)[3], 0xAB);
    EXPECT_EQ(dest.ScanLine(0)[7], 0xCD);
}

TEST(CTransBitmap, LoadFromJpegPairReportsItsCodes) {
    testsupport::TempDir dir;
    Bitmap small(8, 8), large(16, 8);
    Fill(small, MakeColour(30, 60, 90));
    WriteFile(dir / "a.xji", EncodeJpeg(small, 95));
    WriteFile(dir / "b.xji", EncodeJpeg(large, 95));
    WriteFile(dir / "bad.xji", {'x', 'y', 'z'});
    const auto path = [&](const char* n) { return (dir / n).string(); };

    CTransBitmap sprite;
    // A missing or undecodable file in either half gives berrLoad, and a width mismatch gives
    // berrSize; after these failures no colour or alpha bitmap exists.
    EXPECT_EQ(sprite.LoadFromJpegPair(path("missing.xji"), path("a.xji")), berrLoad);
    EXPECT_EQ(sprite.LoadFromJpegPair(path("a.xji"), path("missing.xji")), berrLoad);
    EXPECT_EQ(sprite.LoadFromJpegPair(path("bad.xji"), path("a.xji")), berrLoad);
    EXPECT_EQ(sprite.LoadFromJpegPair(path("a.xji"), path("b.xji")), berrSize);
    EXPECT_EQ(sprite.Colour(), nullptr);
    EXPECT_EQ(sprite.Alpha(), nullptr);

    ASSERT_EQ(sprite.LoadFromJpegPair(path("a.xji"), path("a.xji")), 0);
    ASSERT_NE(sprite.Colour(), nullptr);
    EXPECT_EQ(sprite.Colour()->Width(), 8);
    EXPECT_EQ(sprite.Alpha()->Format(), PixelFormat::Grey8);
    EXPECT_EQ(sprite.Alpha()->ScanLine(7)[7], 255);  // the same picture twice is opaque
    // Loading alone creates no composite.
    EXPECT_EQ(sprite.Composite(), nullptr);
}

// The body is defined below so that the lambda in the test can call it.
void ComposeOnlyOverTheBackground();

TEST(CTransBitmap, ComposeWritesOnlyThePixelsOverTheBackground) {
    WithEveryKernel([] { ComposeOnlyOverTheBackground(); });
}

void ComposeOnlyOverTheBackground() {
    std::mt19937 rng(21);
    TestSprite t(30, 20, rng);
    Bitmap bg(100, 80), other(100, 80, PixelFormat::Bgrx32);
    FillRandom(bg, rng);
    FillRandom(other, rng);
    t.sprite.Compose(&bg, 40, 30, 200);
    Bitmap first;
    // A copy is kept because the second Compose overwrites the same composite buffer.
    first.Assign(*t.sprite.Composite());
    ASSERT_EQ(first.Width(), 30);
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 30; ++c)
            ASSERT_EQ(first.Pixel(c, r), RulePixel(bg.Pixel(40 + c, 30 + r), t.sprite.Colour()->Pixel(c, r),
                                                   t.sprite.Alpha()->ScanLine(r)[c], 200));
    // Left -10 and top 65: the first 10 columns and the rows below the background keep their values.
    t.sprite.Compose(&other, -10, 65, 255);
    const Bitmap& second = *t.sprite.Composite();
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 30; ++c) {
            // At -10 the sprite's first 10 columns lie left of the background, and since 65 + r
            // must be below 80, only rows 0..14 lie over it.
            const bool over = c >= 10 && r < 15;
            const Colour expected = over ? RulePixel(other.Pixel(c - 10, 65 + r), t.sprite.Colour()->Pixel(c, r),
                                                     t.sprite.Alpha()->ScanLine(r)[c], 255)
                                         : first.Pixel(c, r);
            ASSERT_EQ(second.Pixel(c, r), expected) << c << "," << r;
        }
}

TEST(CTransBitmap, ComposeAndDrawNeedASpriteAndAUsableBackground) {
    CTransBitmap empty;
    Bitmap bg(10, 10);
    empty.Compose(&bg, 0, 0, 255);
    EXPECT_EQ(empty.Composite(), nullptr);
    Fill(bg, plat::kRed);
    empty.DrawBlended(bg.GetCanvas(), 0, 0, 255);
    EXPECT_EQ(bg.Pixel(5, 5), plat::kRed);

    std::mt19937 rng(2);
    TestSprite t(4, 4, rng);
    Bitmap grey(10, 10, PixelFormat::Grey8), device(10, 10, PixelFormat::None);
    // A null background, a Grey8 background and one with no pixel format are all refused. Unlike
    // BlendPicture, Compose does not convert a formatless target.
    t.sprite.Compose(nullptr, 0, 0, 255);
    t.sprite.Compose(&grey, 0, 0, 255);
    t.sprite.Compose(&device, 0, 0, 255);
    EXPECT_EQ(t.sprite.Composite(), nullptr);
    t.sprite.Alpha()->SetSize(3, 4);  // no longer matching the colours: nothing is read past it
    t.sprite.Compose(&bg, 0, 0, 255);
    EXPECT_EQ(t.sprite.Composite(), nullptr);

    // It makes a composite of the requested size directly; the tested pixel is white.
    plat::Bitmap* prepared = t.sprite.PrepareComposite(6, 2);
    EXPECT_EQ(prepared, t.sprite.Composite());
    EXPECT_EQ(t.sprite.Composite()->Pixel(5, 1), plat::kWhite);
}

TEST(CTransBitmap, DrawBlendedBlendsOverTheCanvasAndFreesTheComposite) {
    std::mt19937 rng(8);
    TestSprite t(12, 9, rng);
    Bitmap screen(40, 30, PixelFormat::Bgrx32);
    FillRandom(screen, rng);
    Bitmap before;
    before.Assign(screen);
    // Partly off the right edge.
    t.sprite.DrawBlended(screen.GetCanvas(), 33, 5, 180);
    // The composite is released once it has been drawn.
    EXPECT_EQ(t.sprite.Composite(), nullptr);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const int c = x - 33, r = y - 5;
            const bool under = c >= 0 && c < 12 && r >= 0 && r < 9;
            const Colour expected = under ? RulePixel(before.Pixel(x, y), t.sprite.Colour()->Pixel(c, r),
                                                      t.sprite.Alpha()->ScanLine(r)[c], 180)
                                          : before.Pixel(x, y);
            ASSERT_EQ(screen.Pixel(x, y), expected) << x << "," << y;
        }
}

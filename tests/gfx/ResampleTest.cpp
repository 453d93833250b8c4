/*
 * Checks the bitmap resampler byte for byte against a slow integer reference, along with its
 * weight tables, an exact divider, bitmap preparation and two rectangle-copy helpers. The
 * reference builds one dense weight matrix per axis, either bilinear from pixel centres or area
 * from overlapping spans. It applies columns and rows together with 64-bit sums and one truncating
 * division. ReferenceResample and ReferenceShrink encode which method each size pair gets and when
 * nothing is written. Random and fixed-size cases run under WithEveryKernel, so the vectorised and
 * portable kernels are held to the same bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "gfx/ExactDivider.h"
#include "gfx/Resample.h"
#include "gfx/ResampleTables.h"
#include "gfx/SimdDispatch.h"
#include "platform/Bitmap.h"

using plat::Bitmap;
using plat::PixelFormat;

namespace {

// Writes Width times 3 bytes per scan line, which covers every pixel only when pixels are three
// bytes wide.
void FillRandom(Bitmap& b, std::mt19937& rng) {
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width() * 3; ++x) b.ScanLine(y)[x] = static_cast<uint8_t>(rng());
}

void FillColour(Bitmap& b, plat::Colour c) {
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) b.SetPixel(x, y, c);
}

// A grey row picture: every row repeats the given values in all three channels.
std::unique_ptr<Bitmap> GreyColumns(const std::vector<int>& values, int height) {
    auto b = std::make_unique<Bitmap>(static_cast<int>(values.size()), height);
    for (int y = 0; y < height; ++y)
        for (size_t x = 0; x < values.size(); ++x)
            b->SetPixel(static_cast<int>(x), y, plat::MakeColour(values[x], values[x], values[x]));
    return b;
}

// In the grey pictures all three channels are equal, so the blue channel stands for the whole
// pixel.
std::vector<int> BlueRow(const Bitmap& b, int y) {
    std::vector<int> row;
    for (int x = 0; x < b.Width(); ++x) row.push_back(plat::BlueOf(b.Pixel(x, y)));
    return row;
}

// Only Width times BytesPerPixel bytes of each line are taken, so padding at the end of a scan
// line never affects a comparison.
std::vector<uint8_t> Bytes(const Bitmap& b) {
    std::vector<uint8_t> v;
    for (int y = 0; y < b.Height(); ++y)
        v.insert(v.end(), b.ScanLine(y), b.ScanLine(y) + b.Width() * b.BytesPerPixel());
    return v;
}

// ---- A straightforward reference, written from the algorithm's own words ----

// Weights of one axis as a dense matrix row per destination index, with that entry's denominator.
struct DenseAxis {
    std::vector<std::vector<int64_t>> weights;
    std::vector<int64_t> denominators;
};

// For destination index i the centre maps to source position c = (i + 0.5) * s / d. q rounds c to
// the nearest integer, and g = q - 1 is the source pixel whose centre lies at or before the
// sample.
DenseAxis DenseBilinear(int s, int d) {
    DenseAxis a;
    for (int i = 0; i < d; ++i) {
        std::vector<int64_t> w(s, 0);
        // Example 4 to 8: i = 1 gives q = (3*4 + 8) / 16 = 1 and g = 0. i = 0 gives g = -1 and i =
        // 7 gives g = 3 = s - 1, and both are clamped to one edge pixel with weight 1 over 1.
        const int64_t q = (int64_t{2 * i + 1} * s + d) / (2 * d), g = q - 1;
        int64_t den;
        if (g < 0) { w[0] = 1; den = 1; }
        else if (g == s - 1) { w[s - 1] = 1; den = 1; }
        else {
            // b is 2d times the distance from g's centre to the sample, so it lies in [0, 2d). For
            // 4 to 8 and i = 1, b = 12 - 8 = 4, which gives weights 12 and 4 over 16.
            const int64_t b = int64_t{2 * i + 1} * s - (2 * g + 1) * d;
            w[g] = 2 * d - b; w[g + 1] = b; den = 2 * d;
        }
        a.weights.push_back(w);
        a.denominators.push_back(den);
    }
    return a;
}

// Each destination span has length s in these units, so a row's weights always sum to s, its
// denominator. For 5 to 2, destination 0 covers [0, 5) and overlaps source pixels 0, 1 and 2 by 2,
// 2 and 1.
DenseAxis DenseArea(int s, int d) {
    DenseAxis a;
    for (int i = 0; i < d; ++i) {
        std::vector<int64_t> w(s, 0);
        // Source pixel x covers [x, x+1) of the source; destination i covers [i*S/D, (i+1)*S/D).
        // Scaled by D: the overlap of [x*D, (x+1)*D) with [i*S, (i+1)*S).
        for (int x = 0; x < s; ++x) {
            const int64_t lo = std::max<int64_t>(int64_t{x} * d, int64_t{i} * s);
            const int64_t hi = std::min<int64_t>(int64_t{x + 1} * d, int64_t{i + 1} * s);
            w[x] = std::max<int64_t>(0, hi - lo);
        }
        a.weights.push_back(w);
        a.denominators.push_back(s);
    }
    return a;
}

// The non-zero weights of one destination index.
std::vector<std::pair<int, int64_t>> NonZero(const std::vector<int64_t>& weights) {
    std::vector<std::pair<int, int64_t>> taps;
    for (size_t x = 0; x < weights.size(); ++x)
        if (weights[x]) taps.emplace_back(static_cast<int>(x), weights[x]);
    return taps;
}

// Each destination byte is the sum of column weight times row weight times source byte over all
// tap pairs, divided once by the product of both denominators with truncation. Both bitmaps are
// read as three bytes per pixel.
void ApplyReference(Bitmap& dest, const Bitmap& src, const DenseAxis& cols, const DenseAxis& rows) {
    std::vector<std::vector<std::pair<int, int64_t>>> colTaps;
    for (const auto& w : cols.weights) colTaps.push_back(NonZero(w));
    for (int k = 0; k < dest.Height(); ++k) {
        const auto rowTaps = NonZero(rows.weights[k]);
        for (int i = 0; i < dest.Width(); ++i)
            for (int c = 0; c < 3; ++c) {
                int64_t sum = 0;
                for (auto [y, wy] : rowTaps)
                    for (auto [x, wx] : colTaps[i]) sum += wx * wy * src.ScanLine(y)[3 * x + c];
                dest.ScanLine(k)[3 * i + c] =
                    static_cast<uint8_t>(sum / (cols.denominators[i] * rows.denominators[k]));
            }
    }
}

// Declared first because ReferenceShrink and ReferenceResample call each other.
void ReferenceResample(Bitmap& dest, const Bitmap& src);

// Leaves dest untouched when it is empty or the source is one pixel wide or high. When neither
// axis shrinks it hands over to ReferenceResample, which then has dw >= sw >= 2 and dh >= sh >= 2,
// takes its bilinear branch and never comes back here.
void ReferenceShrink(Bitmap& dest, const Bitmap& src) {
    const int sw = src.Width(), sh = src.Height(), dw = dest.Width(), dh = dest.Height();
    if (dw < 1 || dh < 1 || sw < 2 || sh < 2) return;
    if (dw < sw && dh < sh) return ApplyReference(dest, src, DenseArea(sw, dw), DenseArea(sh, dh));
    if (dw >= sw && dh >= sh) return ReferenceResample(dest, src);
    // One axis shrinks, the other does not: area on the one, bilinear on the other.
    ApplyReference(dest, src, dw < sw ? DenseArea(sw, dw) : DenseBilinear(sw, dw),
                   dh < sh ? DenseArea(sh, dh) : DenseBilinear(sh, dh));
}

void ReferenceResample(Bitmap& dest, const Bitmap& src) {
    const int sw = src.Width(), sh = src.Height(), dw = dest.Width(), dh = dest.Height();
    // Shrinking past half on either axis uses area. For 9 to 4 columns, (9 + 1) / 2 = 5 and 4 < 5.
    // For 8 to 4, 4 < 4 is false, so it stays bilinear, whose 4-and-4-over-8 weights average pairs
    // anyway.
    if (dw < (sw + 1) / 2 || dh < (sh + 1) / 2) return ReferenceShrink(dest, src);
    if (dw >= 2 && dh >= 2 && sw >= 2 && sh >= 2)
        return ApplyReference(dest, src, DenseBilinear(sw, dw), DenseBilinear(sh, dh));
    // Reached for one-pixel destinations the halving test missed, such as 2 x 2 to 1 x 1, where (2
    // + 1) / 2 = 1 and 1 < 1 is false. Sizes that fail every test, such as a one-pixel-wide
    // source, are left untouched.
    if ((dw == 1 || dh == 1) && sw > dw && sh > dh) ReferenceShrink(dest, src);
}

}  // namespace

// An entry holds the first source column, its weight, the next column's weight and the
// denominator, which is the nonzero part of DenseBilinear's rows. Entry 1 means (12 * c0 + 4 * c1)
// / 16.
TEST(ResampleTables, FourToEightColumnsFollowTheCentreMapping) {
    using gfx::BilinearEntry;
    const std::vector<BilinearEntry> expected = {
        {0, 1, 0, 1},   {0, 12, 4, 16}, {0, 4, 12, 16}, {1, 12, 4, 16},
        {1, 4, 12, 16}, {2, 12, 4, 16}, {2, 4, 12, 16}, {2, 0, 1, 1},
    };
    EXPECT_EQ(gfx::BuildBilinearTable(4, 8), expected);
}

TEST(ResampleTables, AreaWeightsOfFiveToTwo) {
    using gfx::AreaEntry;
    // Column 0 = 2*c0 + 2*c1 + 1*c2, column 1 = 1*c2 + 2*c3 + 2*c4 (middle columns weigh D = 2).
    const std::vector<AreaEntry> expected = {{0, 2, 2, 1}, {2, 1, 4, 2}};
    EXPECT_EQ(gfx::BuildAreaTable(5, 2), expected);
}

TEST(ResampleBitmap, EnlargingFourToEightColumnsTruncatesTheWeightedSums) {
    // Column 1 is (12*0 + 4*100) / 16 = 25, and columns 0 and 7 are the clamped edge values 0 and
    // 255.
    auto src = GreyColumns({0, 100, 200, 255}, 2);
    Bitmap dest(8, 2);
    ResampleBitmap(&dest, src.get());
    // Column 5: (12*200 + 4*255) / 16 = 213.75 and column 6: (4*200 + 12*255) / 16 = 241.25.
    const std::vector<int> expected = {0, 25, 75, 125, 175, 213, 241, 255};
    EXPECT_EQ(BlueRow(dest, 0), expected);
    EXPECT_EQ(BlueRow(dest, 1), expected);
}

TEST(ResampleBitmap, HalvingEightColumnsAveragesPairsAndTruncates) {
    // 8 to 4 stays bilinear with equal weights, so column 0 is (10 + 21) / 2 = 15.5, truncated to
    // 15.
    auto src = GreyColumns({10, 21, 30, 41, 50, 61, 70, 81}, 2);
    Bitmap dest(4, 2);
    ResampleBitmap(&dest, src.get());
    EXPECT_EQ(BlueRow(dest, 0), (std::vector<int>{15, 35, 55, 75}));
}

TEST(ResampleBitmap, NineToFourColumnsAveragesAreas) {
    // Two equal rows shrink to one, so each column is its area average.
    auto src = GreyColumns({0, 90, 180, 27, 99, 255, 3, 60, 200}, 2);
    // Rows 2 to 1 and columns 9 to 4 both shrink, so area applies on both axes. The two equal rows
    // weigh 1 and 1 over 2 and drop out, and column 0 is (4*0 + 4*90 + 180) / 9 = 60.
    Bitmap dest(4, 1);
    ResampleBitmap(&dest, src.get());
    // (4c0+4c1+1c2)/9, (3c2+4c3+2c4)/9, (2c4+4c5+3c6)/9, (1c6+4c7+4c8)/9.
    EXPECT_EQ(BlueRow(dest, 0), (std::vector<int>{60, 94, 136, 115}));
}

TEST(ResampleBitmap, FiveByFiveToTwoByTwoWeighsColumnsAndRows) {
    Bitmap src(5, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) src.SetPixel(x, y, plat::MakeColour(x * 50, y * 60, (x * 7 + y * 31) % 256));
    Bitmap dest(2, 2);
    ResampleBitmap(&dest, &src);
    // These are the DenseArea(5, 2) weights, with denominator 5 on each axis, hence the division
    // by 25. Red, green and blue vary differently, so a swapped axis or channel shows.
    const int w[2][5] = {{2, 2, 1, 0, 0}, {0, 0, 1, 2, 2}};
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 2; ++i) {
            int r = 0, g = 0, b = 0;
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 5; ++x) {
                    const plat::Colour p = src.Pixel(x, y);
                    r += w[i][x] * w[k][y] * plat::RedOf(p);
                    g += w[i][x] * w[k][y] * plat::GreenOf(p);
                    b += w[i][x] * w[k][y] * plat::BlueOf(p);
                }
            EXPECT_EQ(dest.Pixel(i, k), plat::MakeColour(r / 25, g / 25, b / 25)) << i << "," << k;
        }
}

TEST(ResampleBitmap, DegenerateSizesLeaveTheDestinationAlone) {
    struct Case { int sw, sh, dw, dh; };
    const Case cases[] = {
        {1, 5, 3, 3}, {5, 1, 3, 3}, {1, 1, 4, 4},  // a source 1 pixel wide or high
        {6, 6, 0, 3}, {6, 6, 3, 0}, {6, 6, 0, 0},  // an empty destination
    };
    // Each case goes through both entry points, and dest must keep its size and every red pixel.
    // The null-pointer calls after the loop need only return.
    for (const Case& c : cases) {
        Bitmap src(c.sw, c.sh), dest(c.dw, c.dh);
        FillColour(src, plat::kBlack);
        FillColour(dest, plat::kRed);
        ResampleBitmap(&dest, &src);
        ShrinkBitmapAverage(&dest, &src);
        for (int y = 0; y < c.dh; ++y)
            for (int x = 0; x < c.dw; ++x) ASSERT_EQ(dest.Pixel(x, y), plat::kRed) << c.sw << "x" << c.sh;
        EXPECT_EQ(dest.Width(), c.dw);
        EXPECT_EQ(dest.Height(), c.dh);
    }
    ResampleBitmap(nullptr, nullptr);
    Bitmap b(2, 2);
    ResampleBitmap(&b, nullptr);
    ShrinkBitmapAverage(nullptr, &b);
}

TEST(ResampleBitmap, OnePixelDestinationIsTheAreaAverage) {
    Bitmap src(3, 3);
    int sum = 0;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            const int v = 20 * x + 70 * y + 1;
            sum += v;
            src.SetPixel(x, y, plat::MakeColour(v, v, v));
        }
    Bitmap dot(1, 1), column(1, 2);
    ResampleBitmap(&dot, &src);
    // 3 x 3 to 1 x 1 is area with weights 1, 1, 1 over 3 on each axis, so the result is the plain
    // sum over 9: 819 / 9 = 91.
    EXPECT_EQ(plat::RedOf(dot.Pixel(0, 0)), sum / 9);
    ResampleBitmap(&column, &src);  // 3x3 -> 1x2: area across, area down (weights 2, 1 | 1, 2)
    EXPECT_EQ(plat::RedOf(column.Pixel(0, 0)), (2 * (1 + 21 + 41) + 1 * (71 + 91 + 111)) / 9);
}

TEST(ResampleBitmap, BringsBothBitmapsToTwentyFourBits) {
    // The Grey8 source holds palette index 0 everywhere, and index 0 maps to (10, 20, 30). After
    // the call both bitmaps are Bgr24, and every destination pixel must carry that colour.
    Bitmap src(4, 4, PixelFormat::Grey8);
    src.Palette()[0] = plat::MakeColour(10, 20, 30);
    for (int y = 0; y < 4; ++y) std::fill_n(src.ScanLine(y), 4, 0);
    Bitmap dest(8, 8, PixelFormat::Bgrx32);
    ResampleBitmap(&dest, &src);
    EXPECT_EQ(src.Format(), PixelFormat::Bgr24);
    EXPECT_EQ(dest.Format(), PixelFormat::Bgr24);
    EXPECT_EQ(dest.Pixel(5, 6), plat::MakeColour(10, 20, 30));
}

// Runs a check once with the vectorised kernels (where the processor has them) and once with
// the portable ones.
template <typename Check>
void WithEveryKernel(Check check) {
    // The flag is process-wide. A failing ASSERT inside check only leaves the lambda, so the loop
    // goes on and the flag is set back to true afterwards for later tests.
    for (bool simd : {true, false}) {
        SCOPED_TRACE(simd ? "vectorised kernels" : "portable kernels");
        gfx::SetSimdAllowed(simd);
        check();
    }
    gfx::SetSimdAllowed(true);
}

TEST(ResampleBitmap, MatchesTheReferenceBitForBitOnRandomPictures) {
    WithEveryKernel([] {
        // Seeding inside the lambda gives both kernel runs the same 400 size pairs and pixels.
        // Sources span 1 to 24 and destinations 0 to 39, so empty destinations and one-pixel
        // sources occur.
        std::mt19937 rng(1234);
        for (int round = 0; round < 400; ++round) {
            const int sw = 1 + rng() % 24, sh = 1 + rng() % 24;
            const int dw = rng() % 40, dh = rng() % 40;
            Bitmap src(sw, sh), dest(dw, dh), expected(dw, dh);
            FillRandom(src, rng);
            FillRandom(dest, rng);
            // dest starts with random bytes and is copied into expected, so a pixel wrongly
            // written and a pixel wrongly left alone both fail the comparison.
            expected.Assign(dest);
            if (round % 2) {
                ResampleBitmap(&dest, &src);
                ReferenceResample(expected, src);
            } else {
                ShrinkBitmapAverage(&dest, &src);
                ReferenceShrink(expected, src);
            }
            ASSERT_EQ(Bytes(dest), Bytes(expected)) << sw << "x" << sh << " -> " << dw << "x" << dh;
        }
    });
}

TEST(ResampleBitmap, GameSizesMatchTheReference) {
    std::mt19937 rng(99);
    Bitmap src(400, 300);
    FillRandom(src, rng);
    const std::pair<int, int> sizes[] = {{62, 84}, {70, 95}, {264, 198}, {338, 253}, {401, 300}, {123, 168}};
    for (auto [w, h] : sizes) {
        Bitmap expected(w, h);
        // The dense reference is computed once per size, outside WithEveryKernel, so it runs only
        // once on the 400 x 300 source.
        ReferenceResample(expected, src);
        WithEveryKernel([&] {
            Bitmap dest(w, h), shrunk(w, h), shrunkExpected(w, h);
            ResampleBitmap(&dest, &src);
            ASSERT_EQ(Bytes(dest), Bytes(expected)) << w << "x" << h;
            if (w < 400) {
                ShrinkBitmapAverage(&shrunk, &src);
                ReferenceShrink(shrunkExpected, src);
                ASSERT_EQ(Bytes(shrunk), Bytes(shrunkExpected)) << "area " << w << "x" << h;
            }
        });
    }
}

TEST(ResampleBitmap, LargeEnlargementWidensTheSums) {
    // 4 * 2100 * 2100 * 255 passes 2^32: the sums must not wrap.
    Bitmap src(3, 3);
    FillColour(src, plat::kWhite);
    // The single non-white pixel is the centre of the 3 x 3 source. In the reference weights each
    // axis has denominator 2 * 2100 = 4200, so a white pixel's sum is 4200 * 4200 * 255, about
    // 4.5e9.
    src.SetPixel(1, 1, plat::MakeColour(1, 128, 254));
    Bitmap dest(2100, 2100);
    ResampleBitmap(&dest, &src);
    EXPECT_EQ(dest.Pixel(0, 0), plat::kWhite);
    EXPECT_EQ(dest.Pixel(2099, 2099), plat::kWhite);
    // The centre lies on source pixel (1, 1) exactly.
    EXPECT_EQ(dest.Pixel(1049, 1049), dest.Pixel(1050, 1050));
    // Destination 1049 weighs columns 0 and 1 by 3 and 4197 over 4200, and 1050 weighs columns 1
    // and 2 by 4197 and 3. Columns 0 and 2 are both white, so the two pixels are mirror images,
    // close to (1, 128, 254).
    const plat::Colour centre = dest.Pixel(1050, 1050);
    EXPECT_LE(plat::RedOf(centre), 2);
    EXPECT_GE(plat::BlueOf(centre), 253);
}

TEST(ExactDivider, AgreesWithDivisionOverTheWholeRange) {
    // Each divider is built for numerators up to 255 * d and must equal plain integer division
    // there. Small divisors are checked at every numerator; large ones at 200000 random
    // numerators, every multiple of d and the value just below it.
    for (uint64_t d : {1ull, 2ull, 3ull, 7ull, 25ull, 255ull, 1000ull, 65521ull}) {
        const gfx::ExactDivider divide(d, 255 * d);
        for (uint64_t n = 0; n <= 255 * d; ++n) ASSERT_EQ(divide(n), n / d) << n << "/" << d;
    }
    std::mt19937_64 rng(7);
    for (uint64_t d : {120000ull, 342056ull, 4ull * 1024 * 768, 11863283ull, 4000000000ull}) {
        const gfx::ExactDivider divide(d, 255 * d);
        for (int i = 0; i < 200000; ++i) {
            const uint64_t n = rng() % (255 * d + 1);
            ASSERT_EQ(divide(n), n / d);
        }
        // The hardest numerators sit just below a multiple of d.
        for (uint64_t q = 0; q <= 255; ++q) {
            ASSERT_EQ(divide(q * d), q);
            if (q) {
                ASSERT_EQ(divide(q * d - 1), q - 1);
            }
        }
    }
}

TEST(PrepareBitmap, GivesAWhiteTwentyFourBitBitmapWhateverTheBrush) {
    Bitmap b(5, 5, PixelFormat::Grey8);
    b.GetCanvas().BrushColour = plat::kBlack;
    // PrepareBitmap must resize to 3 x 2, convert to Bgr24 and paint white even though the canvas
    // brush is black. CreateBlankBitmap must yield the same kind of bitmap, newly allocated.
    EXPECT_TRUE(PrepareBitmap(b, 3, 2));
    EXPECT_EQ(b.Format(), PixelFormat::Bgr24);
    EXPECT_EQ(b.Width(), 3);
    EXPECT_EQ(b.Height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(b.Pixel(x, y), plat::kWhite);

    auto blank = CreateBlankBitmap(4, 7);
    EXPECT_EQ(blank->Format(), PixelFormat::Bgr24);
    EXPECT_EQ(blank->Width(), 4);
    EXPECT_EQ(blank->Pixel(3, 6), plat::kWhite);
}

TEST(PrepareBitmap, RefusesSizesThatWouldWrapOrExhaustMemory) {
    Bitmap b(2, 2);
    // 100000 squared pixels is refused and leaves the bitmap empty. 65536 * 65536 is exactly 2^32,
    // which is 0 in 32-bit arithmetic and must not pass as a tiny size. A negative width is
    // accepted and gives an empty bitmap.
    EXPECT_FALSE(PrepareBitmap(b, 100000, 100000));
    EXPECT_TRUE(b.Empty());
    EXPECT_FALSE(PrepareBitmap(b, 65536, 65536));
    EXPECT_TRUE(CreateBlankBitmap(1 << 30, 1 << 30)->Empty());
    EXPECT_TRUE(PrepareBitmap(b, -3, 4));
    EXPECT_TRUE(b.Empty());
}

namespace {

// Every pixel of a 24x24 background differs from every other; the destination starts black.
struct CopyScene {
    // Background pixel (x, y) is (x + 1, y + 1, 77), so no background pixel is black and each one
    // is unique. A pixel copied from the wrong place therefore cannot go unseen.
    Bitmap background{24, 24};
    Bitmap dest{40, 40};
    CopyScene() {
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) background.SetPixel(x, y, plat::MakeColour(x + 1, y + 1, 77));
        FillColour(dest, plat::kBlack);
    }
};

}  // namespace

TEST(RestoreUncovered, CopiesExactlyWhatTheMovedRectangleLeavesBare) {
    const plat::Rect old{5, 6, 11, 10};  // 6 x 4
    // The moves cover none at all, overlaps in each direction, and exact edge contact such as 6
    // across a width of 6. They also cover disjoint jumps such as (-9, -9).
    const std::pair<int, int> moves[] = {{0, 0},  {2, 1},  {-2, -1}, {3, 0},  {0, -2}, {-1, 3},
                                         {5, 3},  {6, 0},  {0, 4},   {-6, 1}, {-9, -9}, {1, -4}};
    for (auto [dx, dy] : moves) {
        CopyScene s;
        // The new position is given as the moved rectangle's top-left corner. Only pixels inside
        // the old rectangle and outside the moved one may come from the background; everything
        // else must stay black.
        RestoreUncovered(s.dest.GetCanvas(), s.background.GetCanvas(), old, old.Left + dx, old.Top + dy);
        const plat::Rect moved = old.Offset(dx, dy);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) {
                const bool bare = old.Contains(x, y) && !moved.Contains(x, y);
                ASSERT_EQ(s.dest.Pixel(x, y), bare ? s.background.Pixel(x, y) : plat::kBlack)
                    << "move " << dx << "," << dy << " at " << x << "," << y;
            }
    }
}

TEST(CopyFrame, CopiesTheOuterRectangleOutsideTheHoleShiftedToTheCorner) {
    const plat::Rect outer{2, 3, 14, 11};
    struct Case { plat::Rect hole; const char* what; };
    const Case cases[] = {
        {{6, 7, 10, 9}, "a hole inside (the scribe frame)"},
        {{2, 3, 14, 11}, "the hole equal to the outer rectangle: nothing"},
        {{2, 7, 14, 11}, "a hole reaching the left, right and bottom edges"},
        {{0, 0, 30, 30}, "a hole covering everything: nothing"},
        {{16, 14, 20, 20}, "a hole beyond the outer rectangle: all of it"},
        {{8, 5, 8, 9}, "an empty hole: all of it"},
    };
    const int x = 20, y = 25;
    for (const Case& c : cases) {
        CopyScene s;
        CopyFrame(s.dest.GetCanvas(), x, y, s.background.GetCanvas(), outer, c.hole);
        for (int dy = 0; dy < 40; ++dy)
            for (int dx = 0; dx < 40; ++dx) {
                // Maps a destination pixel back to the source, so dest (20, 25) is outer's corner
                // (2, 3).
                const int sx = dx - x + outer.Left, sy = dy - y + outer.Top;
                const bool copied = outer.Contains(sx, sy) && !c.hole.Contains(sx, sy);
                ASSERT_EQ(s.dest.Pixel(dx, dy), copied ? s.background.Pixel(sx, sy) : plat::kBlack)
                    << c.what << " at " << dx << "," << dy;
            }
    }
}

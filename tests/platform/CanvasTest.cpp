#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/CanvasStateSaver.h"

using namespace plat;

namespace {

void Fill(Bitmap& b, Colour c) {
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) b.SetPixel(x, y, c);
}

}  // namespace

TEST(BitmapTest, NewBitmapsAreWhiteAndResizeKeepsTheTopLeft) {
    Bitmap b(3, 2);
    EXPECT_EQ(b.Pixel(2, 1), kWhite);
    b.SetPixel(0, 0, kRed);
    b.SetSize(5, 5);
    EXPECT_EQ(b.Pixel(0, 0), kRed);
    EXPECT_EQ(b.Pixel(4, 4), kWhite);
}

TEST(BitmapTest, SizeTakesTheBrushColourSoABackgroundCanStartBlack) {
    Bitmap b;
    b.GetCanvas().BrushColour = kBlack;
    b.SetPixelFormat(PixelFormat::Bgr24);
    b.SetSize(4, 4);
    EXPECT_EQ(b.Pixel(3, 3), kBlack);
}

TEST(BitmapTest, FormatConversionKeepsColours) {
    Bitmap b(2, 1, PixelFormat::Bgr24);
    b.SetPixel(1, 0, MakeColour(10, 20, 30));
    b.SetPixelFormat(PixelFormat::Bgrx32);
    EXPECT_EQ(b.Pixel(1, 0), MakeColour(10, 20, 30));
    b.SetPixelFormat(PixelFormat::Bgr24);
    EXPECT_EQ(b.Pixel(1, 0), MakeColour(10, 20, 30));
}

// A decoded picture handed over whole: the receiver's canvas draws over the taken pixels at their
// new size, the giver is left empty, and the receiver's area counts as changed.
TEST(BitmapTest, TakeFromMovesThePixelsAndRetargetsTheCanvas) {
    Bitmap picture(6, 4, PixelFormat::Bgr24);
    picture.SetPixel(5, 3, kRed);
    Bitmap background(2, 2, PixelFormat::Bgrx32);
    Canvas& canvas = background.GetCanvas();
    background.TakeDamage();
    background.TakeFrom(picture);
    EXPECT_EQ(background.Width(), 6);
    EXPECT_EQ(background.Format(), PixelFormat::Bgr24);
    EXPECT_EQ(background.Pixel(5, 3), kRed);
    EXPECT_EQ(background.Pixel(0, 0), kWhite);
    EXPECT_EQ(background.TakeDamage(), (Rect{0, 0, 6, 4}));
    EXPECT_TRUE(picture.Empty());
    EXPECT_EQ(picture.Pixel(0, 0), 0u);
    canvas.SetPixel(4, 3, kLime);
    EXPECT_EQ(background.Pixel(4, 3), kLime);
}

TEST(BitmapTest, SizeForOverwriteGivesEveryRowItsPlace) {
    Bitmap b;
    b.SetPixelFormat(PixelFormat::Bgr24);
    b.SetSizeForOverwrite(5, 3);
    ASSERT_EQ(b.Stride(), 15);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) b.SetPixel(x, y, MakeColour(x, y, 7));
    EXPECT_EQ(b.Pixel(4, 2), MakeColour(4, 2, 7));
    b.SetSizeForOverwrite(-1, 2);
    EXPECT_TRUE(b.Empty());
}

// Screen-sized pixels start on a 2 MB boundary, so that the kernel can back them with huge pages
// (a fresh screen then costs a couple of page faults rather than hundreds); small ones need not.
TEST(BitmapTest, LargePixelBlocksCanBeHugePages) {
    // Screens, and pictures from a quarter megabyte such as the splash.
    for (const auto& [width, height] : {std::pair{1024, 768}, {800, 600}, {1920, 1080}, {600, 348}}) {
        Bitmap screen(width, height, PixelFormat::Bgr24);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(screen.ScanLine(0)) % (uintptr_t{2} << 20), 0u) << width;
        screen.SetPixel(width - 1, height - 1, kRed);
        EXPECT_EQ(screen.Pixel(width - 1, height - 1), kRed);
    }
    Bitmap small(3, 2);
    small.SetSize(0, 0);
    small.SetSize(1, 1);
    EXPECT_EQ(small.Pixel(0, 0), kWhite);
}

TEST(BitmapTest, SetSizeBlackZeroesFreshAndReusedMemory) {
    for (const auto& [width, height] : {std::pair{40, 30}, {1024, 768}}) {
        Bitmap fresh;
        fresh.SetPixelFormat(PixelFormat::Bgr24);
        fresh.SetSizeBlack(width, height);
        EXPECT_EQ(fresh.Pixel(0, 0), kBlack) << width;
        EXPECT_EQ(fresh.Pixel(width - 1, height - 1), kBlack) << width;
        Bitmap reused(width, height, PixelFormat::Bgr24);
        Fill(reused, kRed);
        reused.SetSizeBlack(width, height / 2);
        EXPECT_EQ(reused.Pixel(width / 2, height / 2 - 1), kBlack) << width;
    }
}

TEST(CanvasTest, CopiesAreClippedToBothBitmaps) {
    Bitmap src(4, 4), dst(4, 4);
    Fill(src, kRed);
    // Reaches outside both bitmaps on every side: only the overlap is written.
    dst.GetCanvas().CopyRect(Rect{-2, -2, 6, 6}, src.GetCanvas(), Rect{-1, -1, 7, 7});
    // Destination (x, y) takes source (x + 1, y + 1): the last row and column have no source.
    EXPECT_EQ(dst.Pixel(0, 0), kRed);
    EXPECT_EQ(dst.Pixel(2, 2), kRed);
    EXPECT_EQ(dst.Pixel(3, 3), kWhite);
    Bitmap small(2, 2);
    Fill(small, kBlue);
    dst.GetCanvas().Draw(3, 3, small);
    EXPECT_EQ(dst.Pixel(3, 3), kBlue);
    dst.GetCanvas().Draw(-100000, 100000, small);  // far outside: nothing
}

TEST(CanvasTest, OrThenAndLaysAPictureIntoAMaskShape) {
    Bitmap surface(2, 1), mask(2, 1), picture(2, 1);
    Fill(surface, MakeColour(0, 128, 0));
    mask.SetPixel(0, 0, kWhite);
    mask.SetPixel(1, 0, kBlack);
    picture.SetPixel(0, 0, kRed);
    picture.SetPixel(1, 0, kWhite);
    Canvas& c = surface.GetCanvas();
    c.Mode = CopyMode::Or;
    c.Draw(0, 0, mask);
    c.Mode = CopyMode::And;
    c.Draw(0, 0, picture);
    EXPECT_EQ(surface.Pixel(0, 0), kRed);
    EXPECT_EQ(surface.Pixel(1, 0), MakeColour(0, 128, 0));
}

// A drawing step sets the brush, pen and mode it needs; its caller finds its own state again.
TEST(CanvasTest, FramesAndRectanglesLeaveTheCallersDrawingState) {
    Bitmap surface(8, 8), pattern(2, 2);
    Canvas& c = surface.GetCanvas();
    c.BrushColour = kBlue;
    c.Brush = BrushStyle::Solid;
    c.BrushPattern = &pattern;
    c.PenColour = kRed;
    c.PenWidth = 2;
    c.Mode = CopyMode::Or;
    c.FrameRect(Rect{0, 0, 8, 8}, kLime);
    c.Rectangle(Rect{1, 1, 7, 7});
    {
        const CanvasStateSaver keep(c);
        c.BrushColour = kBlack;
        c.Brush = BrushStyle::Clear;
        c.BrushPattern = nullptr;
        c.PenColour = kWhite;
        c.PenWidth = 1;
        c.Mode = CopyMode::And;
        c.TextFont.Height = 40;
    }
    EXPECT_EQ(c.BrushColour, kBlue);
    EXPECT_EQ(c.Brush, BrushStyle::Solid);
    EXPECT_EQ(c.BrushPattern, &pattern);
    EXPECT_EQ(c.PenColour, kRed);
    EXPECT_EQ(c.PenWidth, 2);
    EXPECT_EQ(c.Mode, CopyMode::Or);
    EXPECT_EQ(c.TextFont, Font{});
    EXPECT_EQ(surface.Pixel(0, 0), kLime);
}

TEST(CanvasTest, AWindowCanvasDrawsAtItsOriginInsideItsShape) {
    Bitmap screen(20, 20);
    Fill(screen, kBlack);
    const Region shape = Region::RoundRect(Rect{0, 0, 10, 10}, 6, 6);
    Canvas window(screen, Point{5, 5}, Rect{5, 5, 15, 15}, &shape);
    window.BrushColour = kWhite;
    window.FillRect(Rect{-5, -5, 30, 30});
    EXPECT_EQ(screen.Pixel(4, 10), kBlack);    // left of the window
    EXPECT_EQ(screen.Pixel(10, 10), kWhite);   // inside
    EXPECT_EQ(screen.Pixel(5, 5), kBlack);     // rounded corner
    EXPECT_EQ(screen.Pixel(15, 10), kBlack);   // right of the window
}

TEST(CanvasTest, OverlappingCopyWithinOneBitmapIsCorrect) {
    Bitmap b(1, 4);
    for (int y = 0; y < 4; ++y) b.SetPixel(0, y, MakeColour(y, 0, 0));
    b.GetCanvas().CopyRect(Rect{0, 1, 1, 4}, b.GetCanvas(), Rect{0, 0, 1, 3});
    for (int y = 1; y < 4; ++y) EXPECT_EQ(b.Pixel(0, y), MakeColour(y - 1, 0, 0));
}

#if defined(__SANITIZE_ADDRESS__)
TEST(BitmapTest, TouchingPastALargeBlockIsReportedByTheSanitizer) {
    Bitmap picture(600, 348, PixelFormat::Bgr24);
    uint8_t* end = picture.ScanLine(347) + 600 * 3;
    EXPECT_DEATH(*reinterpret_cast<volatile uint8_t*>(end + 100) = 1, "AddressSanitizer");
}
#endif

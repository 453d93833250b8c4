// The graphic object and the composition rule the buttons share.
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "gfx/ResourcePack.h"
#include "gfx/controls/ButtonPictures.h"
#include "gfx/controls/CObiektGraficzny.h"

namespace controlstest {
namespace {

// Paints the whole bitmap one colour through its canvas brush and leaves BrushColour set to c. It
// returns the bitmap so the call can be passed on.
plat::Bitmap& Filled(plat::Bitmap& b, plat::Colour c) {
    b.GetCanvas().BrushColour = c;
    b.GetCanvas().FillRect(plat::Rect{0, 0, b.Width(), b.Height()});
    return b;
}

// "cap" is 30 x 10, so at (40, 20) it covers x 40..69 and y 20..29, and (70, 29) is just past its
// right edge. The red pixel under it proves that the saved background is put back.
TEST(CObiektGraficzny, DrawsSavesAndRestoresItsBackground) {
    // Created before the object, so the tiny pack is the process's pack when "cap" is loaded.
    TinyPack pack;
    plat::Bitmap surface(100, 60);
    Filled(surface, kBack);
    surface.SetPixel(45, 25, plat::kRed);
    CObiektGraficzny caption("cap");
    EXPECT_EQ(caption.GetWidth(), 30);
    EXPECT_EQ(caption.GetHeight(), 10);
    caption.SetPosition(40, 20);
    // Restoring before anything was saved leaves the surface alone.
    caption.RestoreBackground(surface.GetCanvas());
    EXPECT_EQ(surface.Pixel(45, 25), plat::kRed);

    caption.SaveBackground(surface.GetCanvas());
    caption.Draw(surface.GetCanvas());
    EXPECT_EQ(surface.Pixel(40, 20), kCaption);
    EXPECT_EQ(surface.Pixel(69, 29), kCaption);
    EXPECT_EQ(surface.Pixel(70, 29), kBack);
    caption.RestoreBackground(surface.GetCanvas());
    EXPECT_EQ(surface.Pixel(45, 25), plat::kRed);
    EXPECT_EQ(surface.Pixel(40, 20), kBack);
}

// A name missing from the pack gives a 0-wide object. Drawing, saving and restoring it leave the
// surface unchanged.
TEST(CObiektGraficzny, MissingPictureIsAnEmptyObject) {
    TinyPack pack;
    plat::Bitmap surface(20, 20);
    Filled(surface, kBack);
    std::unique_ptr<CObiektGraficzny> none;
    ASSERT_NO_THROW(none = std::make_unique<CObiektGraficzny>("nothing"));
    EXPECT_EQ(none->GetWidth(), 0);
    none->Draw(surface.GetCanvas());
    none->SaveBackground(surface.GetCanvas());
    none->RestoreBackground(surface.GetCanvas());
    EXPECT_EQ(surface.Pixel(0, 0), kBack);
}

// OR the mask, AND the picture: the shape takes the picture, the rest keeps the surface, and a
// second composition changes nothing.
TEST(ComposeThroughMask, LaysThePictureIntoTheShapeOnlyAndIsRepeatable) {
    TinyPack pack;
    ButtonPictures pictures("btn");
    plat::Bitmap surface(30, 20);
    Filled(surface, kBack);
    // The offset (5 + kInsideX, 4 + kInsideY) lies inside the 2-pixel-inset shape. The corners (5,
    // 4) and (24, 15) lie outside it and keep kBack. The canvas mode must be back to Copy
    // afterwards.
    pictures.Compose(surface.GetCanvas(), 5, 4, ButtonState::Pressed);
    EXPECT_EQ(surface.GetCanvas().Mode, plat::CopyMode::Copy);
    EXPECT_EQ(surface.Pixel(5 + kInsideX, 4 + kInsideY), kPressed);
    EXPECT_EQ(surface.Pixel(5, 4), kBack);
    EXPECT_EQ(surface.Pixel(5 + kButtonWidth - 1, 4 + kButtonHeight - 1), kBack);

    // A copy of the result is composed again and must come out identical pixel for pixel.
    plat::Bitmap again(30, 20);
    again.Assign(surface);
    pictures.Compose(again.GetCanvas(), 5, 4, ButtonState::Pressed);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) ASSERT_EQ(again.Pixel(x, y), surface.Pixel(x, y)) << x << "," << y;

    // Another state over it replaces the inside completely.
    pictures.Compose(again.GetCanvas(), 5, 4, ButtonState::Normal);
    EXPECT_EQ(again.Pixel(5 + kInsideX, 4 + kInsideY), kNormal);
}

}  // namespace
}  // namespace controlstest

// What controls put on the screen: pictures (plain, transparent, stretched, sized to the
// picture), paint boxes, repainting under a hidden control, and the mouse pointer's shape.
#include <gtest/gtest.h>

#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/PaintBox.h"
#include "support/HeadlessApp.h"

namespace {

using plat::Bitmap;
using plat::Rect;
using testsupport::HeadlessApp;

// 4 x 2: left half red, right half blue; the bottom-left pixel is red.
void TwoColours(Bitmap& b) {
    // Each of the 8 pixels is set, so the result does not depend on what SetSize leaves in the
    // bitmap.
    b.SetSize(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) b.SetPixel(x, y, x < 2 ? plat::kRed : plat::kBlue);
}

// A 200 x 100 lime form on a 200 x 100 screen; lime marks every pixel no control has drawn on.
struct Fixture {
    HeadlessApp app{200, 100};
    plat::Form form;
    Fixture() {
        form.SetBounds(0, 0, 200, 100);
        form.SetColor(plat::kLime);
    }
};

TEST(ImageControl, DrawsItsPictureAsSetUp) {
    struct Case {
        const char* name;
        bool transparent, stretch, autoSize;
        std::vector<std::pair<plat::Point, plat::Colour>> expect;  // form coordinates
    };
    // Plain: the 4 x 2 picture sits at (10, 10), so x 10..11 are red, 12..13 blue, and 14 shows
    // the form. Transparent: the red pixels, the bottom-left pixel's colour, show the form while
    // blue stays. Stretched: 4 x 2 over 40 x 40 makes each picture pixel 10 wide and 20 tall, so
    // red covers x 10..29 and blue 30..49.
    const std::vector<Case> cases = {
        {"plain", false, false, false, {{{10, 10}, plat::kRed}, {{13, 10}, plat::kBlue}, {{14, 10}, plat::kLime}}},
        {"transparent", true, false, false, {{{10, 10}, plat::kLime}, {{13, 11}, plat::kBlue}}},
        {"stretched", false, true, false, {{{10, 10}, plat::kRed}, {{29, 29}, plat::kRed}, {{31, 29}, plat::kBlue}, {{49, 49}, plat::kBlue}}},
    };
    for (const Case& c : cases) {
        Fixture f;
        plat::Image image(f.form);
        image.SetBounds(10, 10, 40, 40);
        // The bitmap is filled in place through Picture(), then PictureChanged is called before
        // the transparency and stretch settings.
        TwoColours(image.Picture());
        image.PictureChanged();
        image.SetTransparent(c.transparent);
        image.SetStretch(c.stretch);
        // The checks run inside a step, so they see the screen after the loop has painted the
        // form.
        f.app.Step([&] {
            for (const auto& [p, colour] : c.expect) EXPECT_EQ(f.app.Pixel(p.X, p.Y), colour) << c.name << " at " << p.X << "," << p.Y;
        });
        f.app.Run(f.form);
    }
}

TEST(ImageControl, AutoSizeFitsThePictureAndAnEmptyImageStillTakesClicks) {
    Fixture f;
    plat::Image image(f.form);
    image.SetBounds(10, 10, 40, 40);
    image.SetAutoSize(true);
    EXPECT_EQ(image.Width(), 40) << "no picture yet: the size stays";
    Bitmap pic;
    TwoColours(pic);
    image.SetPicture(pic);
    // Rect holds left, top, right and bottom. The 4 x 2 picture at (10, 10) gives right 14 and
    // bottom 12.
    EXPECT_EQ(image.BoundsRect(), (Rect{10, 10, 14, 12}));

    plat::Image empty(f.form);
    empty.SetBounds(100, 10, 30, 30);
    int clicks = 0;
    empty.OnClick = [&] { ++clicks; };
    f.app.Step([&] {
        // The empty image draws nothing, so its area shows the lime form, yet the click at (110,
        // 20) still reaches it.
        EXPECT_EQ(f.app.Pixel(110, 20), plat::kLime);
        f.app.Click(110, 20);
    });
    f.app.Run(f.form);
    EXPECT_EQ(clicks, 1);
}

// The canvas origin is the box's corner (50, 20), so pixel (0, 0) lands on screen (50, 20). The
// oversized fill is cut to the box's 30 x 30: (79, 49) is its last pixel, while (80, 49) and (49,
// 20) lie outside.
TEST(PaintBoxControl, DrawsThroughACanvasMovedToTheBoxAndClippedToIt) {
    Fixture f;
    plat::PaintBox box(f.form);
    box.SetBounds(50, 20, 30, 30);
    box.OnPaint = [&] {
        plat::Canvas& c = box.GetCanvas();
        c.BrushColour = plat::kBlue;
        c.FillRect(Rect{-10, -10, 100, 100});
        c.SetPixel(0, 0, plat::kRed);
    };
    f.app.Step([&] {
        EXPECT_EQ(f.app.Pixel(50, 20), plat::kRed);
        EXPECT_EQ(f.app.Pixel(79, 49), plat::kBlue);
        EXPECT_EQ(f.app.Pixel(80, 49), plat::kLime);
        EXPECT_EQ(f.app.Pixel(49, 20), plat::kLime);
    });
    f.app.Run(f.form);
}

// Hiding the box repaints the form once, with the clip set to just the box's bounds, (50, 20) to
// (80, 50).
TEST(ControlPaint, HidingAControlRepaintsTheFormUnderIt) {
    Fixture f;
    plat::PaintBox box(f.form);
    box.SetBounds(50, 20, 30, 30);
    box.OnPaint = [&] {
        box.GetCanvas().BrushColour = plat::kBlue;
        box.GetCanvas().FillRect(box.ClientRect());
    };
    std::vector<Rect> clips;
    f.form.OnPaint = [&] { clips.push_back(f.form.GetCanvas().ClipRect()); };
    f.app.Step([&] {
        EXPECT_EQ(f.app.Pixel(60, 30), plat::kBlue);
        clips.clear();
        box.Hide();
    });
    f.app.Step([&] {
        EXPECT_EQ(f.app.Pixel(60, 30), plat::kLime);
        EXPECT_EQ(clips, std::vector<Rect>{box.BoundsRect()});
    });
    f.app.Run(f.form);
}

// The pointer shape follows the control under it: HandPoint over the image, Default over bare form
// at (100, 80). SetScreenCursor then overrides it at once, without a further step.
TEST(ControlPaint, PointerTakesTheHandOverControlsThatAskForIt) {
    Fixture f;
    plat::Image link(f.form);
    link.SetBounds(10, 10, 40, 20);
    link.SetCursor(plat::Cursor::HandPoint);
    f.app.Step([&] { f.app.MouseMove(20, 20); });
    f.app.Step([&] {
        EXPECT_EQ(f.app.Backend().CurrentCursor(), plat::Cursor::HandPoint);
        f.app.MouseMove(100, 80);
    });
    f.app.Step([&] {
        EXPECT_EQ(f.app.Backend().CurrentCursor(), plat::Cursor::Default);
        f.app.App().SetScreenCursor(plat::Cursor::Wait);
        EXPECT_EQ(f.app.Backend().CurrentCursor(), plat::Cursor::Wait);
    });
    f.app.Run(f.form);
}

// The dialog covers only x 200..399, so the main form's button at (10, 10) is still under the
// pointer. OnMouseEnter fires while main is not active, which is recorded as a single false.
TEST(ControlPaint, MouseEnterReachesControlsOfAFormBelowAModalOne) {
    // The bitmap buttons drop this message themselves when their form is not the active one.
    HeadlessApp app(400, 300);
    plat::Form main, dialog;
    main.SetBounds(0, 0, 400, 300);
    dialog.SetBounds(200, 0, 200, 300);
    plat::Image button(main);
    button.SetBounds(10, 10, 50, 50);
    std::vector<bool> enteredWhileActive;
    button.OnMouseEnter = [&] { enteredWhileActive.push_back(main.Active()); };
    app.Step([&] { dialog.ShowModal(); });
    app.Step([&] { app.MouseMove(20, 20); });
    app.Step([&] { dialog.SetModalResult(1); });
    app.Run(main);
    EXPECT_EQ(enteredWhileActive, std::vector<bool>{false});
}

TEST(Application, ProgramDirIsTheFolderOfTheExecutable) {
    // The test binary is expected to be named test_platform and to lie in the returned folder.
    const auto dir = plat::Application::ProgramDir();
    EXPECT_TRUE(std::filesystem::exists(dir / "test_platform"));
}

}  // namespace

// The closing screen: where its exit button sits in each set, no keys, and closing.
#include <gtest/gtest.h>

#include <string>

#include "ShellFixture.h"
#include "app/CDisplay.h"
#include "app/TFormReklama.h"
#include "support/HeadlessApp.h"

namespace shelltest {
namespace {

using testsupport::HeadlessApp;

TEST(TFormReklama, ExitButtonSitsAtTheConvertedPlace) {
    struct Case {
        int width, height, x, y;
    };
    for (const Case c : {Case{800, 600, 372, 514}, Case{1024, 600, 484, 514}, Case{1024, 768, 477, 659},
                         Case{1280, 1024, 605, 787}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        TinyProgramDir dir;
        HeadlessApp app(c.width, c.height);
        SetDisplay(plat::Size{c.width, c.height});
        TFormReklama closing;
        EXPECT_EQ(closing.BoundsRect(), plat::Rect::FromSize(0, 0, c.width, c.height));
        EXPECT_EQ(closing.ExitButton().BoundsRect(), plat::Rect::FromSize(c.x, c.y, 70, 60));
    }
}

TEST(TFormReklama, MissingPictureLeavesABlackScreen) {
    TinyProgramDir dir(TinyFiles{.closing = false});
    HeadlessApp app(800, 600);
    SetDisplay(plat::Size{800, 600});
    TFormReklama closing;
    app.Step([&] {
        EXPECT_EQ(app.Pixel(100, 100), plat::kBlack);
        EXPECT_TRUE(Near(app.Pixel(372 + 35, 514 + 30), kButtonColour, 4));
    });
    app.Run(closing);
}

// The menu's road out: the closing screen over the main menu ignores Esc, its exit button closes
// it, and the program ends when the caller then closes the main form.
TEST(TFormReklama, RealPackEscIgnoredExitButtonCloses) {
    ASSERT_TRUE(RealProgramDir::Available());
    RealProgramDir dir;
    HeadlessApp app(1024, 600);
    SetDisplay(plat::Size{1024, 600});
    plat::Form main;
    main.SetBounds(0, 0, 1024, 600);
    TFormReklama closing;
    int result = -1;
    app.Step([&] {
        result = closing.ShowModal();
        main.Close();
    });
    app.Step([&] {
        EXPECT_EQ(closing.ExitButton().Left(), 484);
        EXPECT_EQ(closing.ExitButton().Top(), 514);
        app.Key(plat::VK_ESCAPE);
    });
    app.Step([&] {
        EXPECT_TRUE(closing.Visible());
        app.Click(484 + 35, 514 + 30);
    });
    EXPECT_TRUE(app.Run(main)) << "the main form did not close";
    EXPECT_EQ(result, plat::mrCancel);
    EXPECT_FALSE(closing.Visible());
    EXPECT_EQ(closing.Height(), 1);
}

// Folded to one pixel on closing, it covers the screen again when shown again.
TEST(TFormReklama, ShownAgainCoversTheScreen) {
    TinyProgramDir dir;
    HeadlessApp app(800, 600);
    SetDisplay(plat::Size{800, 600});
    plat::Form main;
    main.SetBounds(0, 0, 800, 600);
    TFormReklama closing;
    app.Step([&] { closing.ShowModal(); });
    app.Step([&] { app.Click(372 + 35, 514 + 30); });
    app.Step([&] {
        EXPECT_EQ(closing.Height(), 1);
        closing.ShowModal();
    });
    app.Step([&] {
        EXPECT_EQ(closing.Height(), 600);
        EXPECT_TRUE(Near(app.Pixel(100, 500), kClosingColour));
        app.Click(372 + 35, 514 + 30);
    });
    app.Run(main);
    EXPECT_EQ(app.StepsLeft(), 0u);
}

}  // namespace
}  // namespace shelltest

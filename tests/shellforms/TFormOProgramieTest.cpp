// The about form: its layout in both graphics sets, its links, and Esc and stop closing it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellFixture.h"
#include "app/CDisplay.h"
#include "app/TFormOProgramie.h"
#include "gfx/CBlad.h"
#include "support/HeadlessApp.h"

namespace shelltest {
namespace {

using testsupport::HeadlessApp;

struct Screen {
    int width, height;
    int x0, y0, setWidth, setHeight;
};

const Screen kScreens[] = {
    {800, 600, 0, 0, 800, 600},
    {1024, 600, 112, 0, 800, 600},
    {1024, 768, 0, 0, 1024, 768},
    {1280, 1024, 128, 128, 1024, 768},
};

std::string Name(const Screen& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

int Right(const plat::Label& l) { return l.Left() + l.Width(); }
int Centre(const plat::Label& l) { return l.Left() + l.Width() / 2; }

TEST(TFormOProgramie, LabelsFollowOneAnotherDownTheSet) {
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(Name(s));
        TinyProgramDir dir;
        HeadlessApp app(s.width, s.height);
        SetDisplay(plat::Size{s.width, s.height});
        TFormOProgramie about;
        about.Show();  // the labels are laid out when the form is first shown
        const int centre = s.x0 + s.setWidth / 2;
        EXPECT_EQ(about.BoundsRect(), plat::Rect::FromSize(0, 0, s.width, s.height));
        EXPECT_EQ(about.Caption(), "Gadulinki");
        EXPECT_EQ(about.LabelVer().Caption(), TFormOProgramie::kVersion);
        EXPECT_EQ(about.LabelVer().Top(), s.y0 + s.setHeight / 4 + 35);
        EXPECT_EQ(about.LabelVer().Left(), centre - about.LabelVer().Width() / 2);
        EXPECT_EQ(about.LabelPrawa1().Top(), about.LabelVer().Top() + 24);
        EXPECT_EQ(about.LabelPrawa2().Top(), about.LabelPrawa1().Top() + 14);
        EXPECT_EQ(about.LabelISBN().Top(), about.LabelPrawa2().Top() + 14);
        EXPECT_FALSE(about.LabelISBN().Visible());
        for (plat::Label* l : {&about.LabelPrawa1(), &about.LabelPrawa2(), &about.LabelISBN()})
            EXPECT_LE(std::abs(Centre(*l) - centre), 1);

        const plat::Label& kontakt = about.LabelKontakt();
        EXPECT_EQ(kontakt.Caption(), "Kontakt:");
        EXPECT_EQ(kontakt.Top(), about.LabelPrawa2().Top() + 40);
        EXPECT_EQ(kontakt.Left(), centre - (kontakt.Width() / 2 + about.LabelF(1).Width() / 2 + 6));
        EXPECT_EQ(about.LabelF(1).Top(), kontakt.Top());
        EXPECT_EQ(about.LabelF(1).Left(), Right(kontakt) + 6);
        for (int n = 2; n <= 7; ++n) {
            EXPECT_EQ(about.LabelF(n).Top(), about.LabelF(n - 1).Top() + 16) << n;
            EXPECT_EQ(about.LabelF(n).Left(), about.LabelF(1).Left()) << n;
        }
        EXPECT_EQ(about.LabelAut().Caption(), "Autorzy programu:");
        EXPECT_EQ(about.LabelAut().Top(), about.LabelF(7).Top() + 40);
        EXPECT_EQ(Right(about.LabelAut()), about.LabelF(2).Left() - 6);
        EXPECT_EQ(about.LabelAutList().Top(), about.LabelAut().Top());
        EXPECT_EQ(about.LabelAutList().Left(), Right(about.LabelAut()) + 6);
        EXPECT_EQ(about.LabelAutList().Width(), 270);

        const bool small = s.setWidth == 800;
        EXPECT_EQ(about.imgLogo().Left(), s.x0 + (small ? 320 : 410));
        EXPECT_EQ(about.imgLogo().Top(), s.y0 + (small ? 100 : 145));
        EXPECT_EQ(about.imgLogo().Width(), small ? 160 : 204);
        EXPECT_EQ(about.StopButton().Left(), s.x0 + (small ? 360 : 472));
        EXPECT_EQ(about.StopButton().Top(), s.y0 + (small ? 480 : 614));
        // Nothing the user reads may run off the screen.
        for (int n = 1; n <= 7; ++n) EXPECT_LE(Right(about.LabelF(n)), s.x0 + s.setWidth) << n;
        EXPECT_GE(about.LabelAut().Left(), s.x0);
    }
}

TEST(TFormOProgramie, MissingLogoIsMissingResourcesButAMissingBackgroundIsBlack) {
    {
        TinyProgramDir dir(TinyFiles{.logo = false});
        HeadlessApp app(800, 600);
        SetDisplay(plat::Size{800, 600});
        try {
            TFormOProgramie about;
            ADD_FAILURE() << "built without its logo";
        } catch (const CBlad& e) {
            EXPECT_EQ(e.Kod, CBlad::kMissingResources);
        }
    }
    TinyProgramDir dir(TinyFiles{.aboutBackground = false});
    HeadlessApp app(800, 600);
    SetDisplay(plat::Size{800, 600});
    TFormOProgramie about;
    app.Step([&] { EXPECT_EQ(app.Pixel(5, 5), plat::kBlack); });
    app.Run(about);
}

// The whole form from the real pack, shown modally over a main form as the menu shows it.
TEST(TFormOProgramie, RealPackLinksEscAndStop) {
    ASSERT_TRUE(RealProgramDir::Available());
    RealProgramDir dir;
    HeadlessApp app(1024, 768);
    SetDisplay(plat::Size{1024, 768});
    plat::Form main;
    main.SetBounds(0, 0, 1024, 768);
    TFormOProgramie about;
    std::vector<std::string> opened;
    about.OpenAddress = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    int firstResult = -1, secondResult = -1;
    auto clickLabel = [&](plat::Label& l) { app.Click(l.Left() + l.Width() / 2, l.Top() + l.Height() / 2); };
    app.Step([&] { firstResult = about.ShowModal(); });
    app.Step([&] {
        EXPECT_EQ(about.imgLogo().Width(), 204);
        EXPECT_EQ(about.StopButton().Width(), 70);
        EXPECT_EQ(about.LabelF(6).Cursor(), plat::Cursor::HandPoint);
        clickLabel(about.LabelF(6));
    });
    app.Step([&] {
        app.Wait(1000);  // not a double click
        clickLabel(about.LabelF(7));
    });
    app.Step([&] {
        EXPECT_EQ(opened, (std::vector<std::string>{TFormOProgramie::kWebAddress, TFormOProgramie::kMailTo}));
        app.Key(plat::VK_ESCAPE);
    });
    app.Step([&] {
        EXPECT_FALSE(about.Visible());
        EXPECT_EQ(firstResult, plat::mrCancel);
        secondResult = about.ShowModal();
    });
    app.Step([&] { app.Click(472 + 35, 614 + 30); });
    app.Step([&] {
        EXPECT_FALSE(about.Visible());
        EXPECT_EQ(secondResult, plat::mrCancel);
    });
    app.Run(main);
    EXPECT_EQ(app.StepsLeft(), 0u);
}

TEST(TFormOProgramie, LinksAreFixedAddresses) {
    EXPECT_EQ(std::string(TFormOProgramie::kWebAddress).rfind("https://", 0), 0u);
    const std::string mail = TFormOProgramie::kMailTo;
    EXPECT_EQ(mail, std::string("mailto:") + TFormOProgramie::kMailAddress + "?subject=Mowiaki%201.0");
}

}  // namespace
}  // namespace shelltest

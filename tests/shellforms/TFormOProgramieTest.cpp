// The about form: its layout in both graphics sets, its links, and Esc and stop closing it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "app/CDisplay.h"
#include "app/TFormOProgramie.h"
#include "gfx/CBlad.h"
#include "platform/TextRenderer.h"
#include "support/HeadlessApp.h"

namespace shelltest {
namespace {

using testsupport::HeadlessApp;

// A screen size and where the graphics set lies on it. For example, 1024 x 600 centres the 800 set
// at x0 = (1024 − 800) / 2 = 112, and 1280 x 1024 centres the 1024 set at x0 = y0 = 128.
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

// Gives "800x600" and the like, used for traces and screenshot names.
std::string Name(const Screen& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

int Right(const plat::Label& l) { return l.Left() + l.Width(); }

// The dark panel of the about picture: drawn at (210, 170) to (590, 550) for 800 x 600 and scaled
// with the set.
plat::Rect PanelOf(const Screen& s) {
    // Multiplies before dividing, in integers. For the 1024 set: 210 × 1024 / 800 = 268.8, which
    // becomes 268; 170 becomes 217, 590 becomes 755, and 550 becomes exactly 704.
    const auto scaled = [&s](int v) { return v * s.setWidth / 800; };
    return plat::Rect{s.x0 + scaled(210), s.y0 + scaled(170), s.x0 + scaled(590), s.y0 + scaled(550)};
}
// Halves the width in integers, so the centre of an odd-width label is rounded down; the checks
// below allow for this with a tolerance of 1.
int Centre(const plat::Label& l) { return l.Left() + l.Width() / 2; }

TEST(TFormOProgramie, LabelsFollowOneAnotherDownTheSet) {
    // Each screen gets a fresh folder, app and display, so nothing carries over from the previous
    // size.
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(Name(s));
        TinyProgramDir dir;
        HeadlessApp app(s.width, s.height);
        // Set before the form is built, since the form's expected bounds follow the screen size.
        SetDisplay(plat::Size{s.width, s.height});
        TFormOProgramie about;
        about.Show();  // the labels are laid out when the form is first shown
        const int centre = s.x0 + s.setWidth / 2;
        EXPECT_EQ(about.BoundsRect(), plat::Rect::FromSize(0, 0, s.width, s.height));
        EXPECT_EQ(about.Caption(), "Gadulinki");
        EXPECT_EQ(about.LabelVer().Caption(), TFormOProgramie::kVersion);
        // For 1280 x 1024: 128 + 768 / 4 + 35 = 355.
        EXPECT_EQ(about.LabelVer().Top(), s.y0 + s.setHeight / 4 + 35);
        EXPECT_EQ(about.LabelVer().Left(), centre - about.LabelVer().Width() / 2);
        // The version line is followed 24 pixels lower by the first rights line; the rights and
        // ISBN lines then come 14 pixels apart.
        EXPECT_EQ(about.LabelPrawa1().Top(), about.LabelVer().Top() + 24);
        EXPECT_EQ(about.LabelPrawa2().Top(), about.LabelPrawa1().Top() + 14);
        EXPECT_EQ(about.LabelISBN().Top(), about.LabelPrawa2().Top() + 14);
        EXPECT_FALSE(about.LabelISBN().Visible());
        for (plat::Label* l : {&about.LabelPrawa1(), &about.LabelPrawa2(), &about.LabelISBN()})
            EXPECT_LE(std::abs(Centre(*l) - centre), 1);

        // The headings at the panel's left, their lines indented under them; without folders
        // their heading and lines stay hidden.
        const plat::Rect panel = PanelOf(s);
        // The indent from the panel's left edge is 16 in the 800 set and 20 in the 1024 set.
        const int left = panel.Left + (s.setWidth == 800 ? 16 : 20);
        const plat::Label& kontakt = about.LabelKontakt();
        EXPECT_EQ(kontakt.Caption(), "Kontakt:");
        EXPECT_EQ(kontakt.Left(), left);
        EXPECT_GT(kontakt.Top(), about.LabelPrawa2().Top());
        EXPECT_EQ(about.LabelF(6).Caption(), TFormOProgramie::kWebAddress);
        EXPECT_EQ(about.LabelF(7).Caption(), TFormOProgramie::kMailAddress);
        EXPECT_GT(about.LabelF(6).Left(), left);
        EXPECT_EQ(about.LabelF(7).Left(), about.LabelF(6).Left());
        EXPECT_GT(about.LabelF(6).Top(), kontakt.Top());
        EXPECT_GT(about.LabelF(7).Top(), about.LabelF(6).Top());
        EXPECT_FALSE(about.LabelPliki().Visible());
        for (int n = 1; n <= 5; ++n) EXPECT_FALSE(about.LabelF(n).Visible()) << n;
        EXPECT_EQ(about.LabelAut().Caption(), "Autorzy programu:");
        EXPECT_EQ(about.LabelAut().Left(), left);
        EXPECT_GT(about.LabelAut().Top(), about.LabelF(7).Top());
        EXPECT_EQ(about.LabelAutList().Left(), about.LabelF(6).Left());
        EXPECT_GT(about.LabelAutList().Top(), about.LabelAut().Top());
        EXPECT_LE(Right(about.LabelAutList()), panel.Right);

        // Logo and stop positions are fixed per set and shifted by the set's offset. On 1280 x
        // 1024 the stop button sits at (600, 742).
        const bool small = s.setWidth == 800;
        EXPECT_EQ(about.imgLogo().Left(), s.x0 + (small ? 320 : 410));
        EXPECT_EQ(about.imgLogo().Top(), s.y0 + (small ? 100 : 145));
        EXPECT_EQ(about.imgLogo().Width(), small ? 160 : 204);
        EXPECT_EQ(about.StopButton().Left(), s.x0 + (small ? 360 : 472));
        EXPECT_EQ(about.StopButton().Top(), s.y0 + (small ? 480 : 614));
        // Nothing the user reads may run off the screen.
        for (int n = 1; n <= 7; ++n) EXPECT_LE(Right(about.LabelF(n)), s.x0 + s.setWidth) << n;
        EXPECT_GE(about.LabelAut().Left(), s.x0);
        // The form's own panel must match the one scaled here.
        EXPECT_EQ(about.Panel(), panel);
    }
}

TEST(TFormOProgramie, MissingLogoIsMissingResourcesButAMissingBackgroundIsBlack) {
    {
        // Without the logo, building the form throws kMissingResources.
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
    // Without the background, building succeeds; the first step, run once the form is shown, finds
    // black at (5, 5).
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
    // Records each address and reports success, so clicking a link opens nothing outside the test.
    about.OpenAddress = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    int firstResult = -1, secondResult = -1;
    // Clicks the middle of the label.
    auto clickLabel = [&](plat::Label& l) { app.Click(l.Left() + l.Width() / 2, l.Top() + l.Height() / 2); };
    app.Step([&] { firstResult = about.ShowModal(); });
    app.Step([&] {
        EXPECT_EQ(about.imgLogo().Width(), 204);
        EXPECT_EQ(about.StopButton().Width(), 70);
        EXPECT_EQ(about.LabelF(6).Cursor(), plat::Cursor::HandPoint);
        clickLabel(about.LabelF(6));
    });
    app.Step([&] {
        // A pause of 1000 ms between the two clicks keeps the second one from counting as a double
        // click.
        app.Wait(1000);  // not a double click
        clickLabel(about.LabelF(7));
    });
    app.Step([&] {
        // The mail line opens kMailTo, not the address shown on it.
        EXPECT_EQ(opened, (std::vector<std::string>{TFormOProgramie::kWebAddress, TFormOProgramie::kMailTo}));
        app.Key(plat::VK_ESCAPE);
    });
    app.Step([&] {
        EXPECT_FALSE(about.Visible());
        EXPECT_EQ(firstResult, plat::mrCancel);
        // Shown a second time, so that the stop button's close is also checked.
        secondResult = about.ShowModal();
    });
    // In the 1024 set on a 1024 x 768 screen the offset is zero, so this is the middle of the 70 x
    // 60 stop button at (472, 614).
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
    // The mail link is "mailto:", then the shown address, then a fixed subject query.
    EXPECT_EQ(mail, std::string("mailto:") + TFormOProgramie::kMailAddress + "?subject=Mowiaki%201.0");
}


// A therapist's folders, as long as a real home can make them.
std::vector<TFormOProgramie::Folder> LongFolders() {
    // A deliberately long home path, so that folder lines must be shortened or wrapped to fit.
    const std::filesystem::path home = "/home/terapeutka-zuzanna-brzeczyszczykiewicz/.local/share/mowiaki";
    return {{"dane (obrazki, dźwięki)", "/usr/share/mowiaki/Data"},
            {"statystyki gier", home / "prgst3.stt"},
            {"nagrania głosu", home / "Nagrane"},
            {"dzieci", home / "dzieci"},
            {"własne nagrania słów", home / "Glos"}};
}

// With the real pack at the size of each set, the program's facts and long folders: every text
// lies inside the background's dark panel and above the stop button, each folder line keeps its
// name and the end of its path, and no wrapped line ends with a one-letter word. The screens stay
// in <build>/screenshots/ for a person to look at.
TEST(TFormOProgramie, RealPackTextStaysInsideThePanel) {
    ASSERT_TRUE(RealProgramDir::Available());
    // Only the two screens that each set fills exactly, so x0 and y0 are zero.
    for (const Screen& s : {kScreens[0], kScreens[2]}) {
        SCOPED_TRACE(Name(s));
        RealProgramDir dir;
        HeadlessApp app(s.width, s.height);
        SetDisplay(plat::Size{s.width, s.height});
        TFormOProgramie about;
        const std::vector<TFormOProgramie::Folder> folders = LongFolders();
        // Folders are given before the first Show, which is when the labels are laid out.
        about.SetFolders(folders);
        app.Step([&] { about.Show(); });
        app.Step([&] {
            const std::filesystem::path shots = testsupport::BuildDir() / "screenshots";
            std::filesystem::create_directories(shots);
            EXPECT_TRUE(app.SaveScreenshot(shots / ("about-" + Name(s) + ".png")));

            const plat::Rect panel = PanelOf(s);
            std::vector<plat::Label*> texts = {&about.LabelVer(),  &about.LabelPrawa1(), &about.LabelPrawa2(),
                                               &about.LabelKontakt(), &about.LabelPliki(), &about.LabelAut(),
                                               &about.LabelAutList()};
            for (int n = 1; n <= 7; ++n) texts.push_back(&about.LabelF(n));
            // Each text must be shown and non-empty, stay 8 pixels inside the panel on both sides,
            // start below the panel's top, and end above the stop button.
            for (const plat::Label* l : texts) {
                SCOPED_TRACE(l->Caption());
                EXPECT_TRUE(l->Visible());
                EXPECT_GT(l->Width(), 0);
                EXPECT_GE(l->Left(), panel.Left + 8);
                EXPECT_LE(Right(*l), panel.Right - 8);
                EXPECT_GE(l->Top(), panel.Top);
                EXPECT_LE(l->Top() + l->Height(), about.StopButton().Top());
            }
            for (int n = 1; n <= 5; ++n) {
                const std::string& line = about.LabelF(n).Caption();
                const std::string path = folders[n - 1].Path.string();
                // The path from its last '/' onwards, e.g. "/prgst3.stt". A folder line must begin
                // with "name: " and end with this, so any shortening can only drop part of the
                // middle.
                const std::string end = path.substr(path.rfind('/'));
                EXPECT_EQ(line.rfind(folders[n - 1].Name + ": ", 0), 0u) << line;
                EXPECT_EQ(line.substr(line.size() - end.size()), end) << line;
                EXPECT_GT(about.LabelF(n).Top(), about.LabelPliki().Top());
            }

            const plat::Label& authors = about.LabelAutList();
            // Wraps the caption again with the label's own font and width. The label's height must
            // equal the number of lines times one line height, so three lines give three line
            // heights.
            const std::vector<std::string> lines = plat::WrapText(authors.Font(), authors.Caption(), authors.Width());
            EXPECT_GE(lines.size(), 2u);
            EXPECT_EQ(authors.Height(), static_cast<int>(lines.size()) * plat::TextRenderer::Instance().LineHeight(authors.Font()));
            for (size_t i = 0; i + 1 < lines.size(); ++i) {
                // When a line has no space, rfind returns npos and npos + 1 wraps to 0, so the
                // whole line is taken as its last word.
                const std::string last = lines[i].substr(lines[i].rfind(' ') + 1);
                EXPECT_GT(last.size(), 1u) << "line " << i << " ends with \"" << last << "\"";
            }
        });
        // The about form is run as the main form here, with no menu beneath it.
        app.Run(about);
    }
}

}  // namespace
}  // namespace shelltest

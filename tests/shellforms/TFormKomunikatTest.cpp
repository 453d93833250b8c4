// The notice form: its texts, its background, dragging, and closing with its stop button.
#include <gtest/gtest.h>

#include <string>

#include "ShellFixture.h"
#include "app/TFormKomunikat.h"
#include "gfx/CBlad.h"
#include "support/HeadlessApp.h"

namespace shelltest {
namespace {

using testsupport::HeadlessApp;

TEST(TFormKomunikat, EveryNumberShowsItsText) {
    struct Case {
        int16_t number;
        const char* text;
    };
    const Case cases[] = {
        {1, "Proszę wybrać większą liczbę głosek."},
        {2, "Proszę wybrać większą liczbę pozycji głosek."},
        {3, "Proszę wybrać większą liczbę głosek lub pozycji."},
        {10, "Proszę wybrać pozycję i wprowadzić nazwę nagrania."},
        {11, "Proszę wprowadzić nazwę dla nagrania."},
        {20, "Proszę wybrać pozycję do odtworzenia."},
        {21, "Brak nagrania dla wybranej pozycji."},
        {4, "Głoski Z, DZ, Ż, DŻ, Ź, DŹ nie brzmią na końcu wyrazu: „wąż” i „nóż” kończą się na SZ, „wóz” na S, "
            "„gałąź” na Ś, „łódź” na Ć – i przy tych głoskach się je ćwiczy. Proszę wybrać nagłos lub śródgłos."},
        {5, "Błąd."},
        {0, "Błąd."},
        {-1, "Błąd."},
        {12, "Błąd."},
        {32767, "Błąd."},
    };
    TinyProgramDir dir;
    HeadlessApp app(800, 600);
    TFormKomunikat notice;
    for (const Case& c : cases) {
        notice.SetMessage(c.number);
        EXPECT_EQ(notice.MessageNumber(), c.number);
        EXPECT_EQ(notice.vL_Komunikat().Caption(), c.text) << c.number;
    }
}

// A missing background stops start-up, where the notice is made; one that cannot be decoded is
// found when the notice is first shown. Either is the missing-resources error.
TEST(TFormKomunikat, MissingOrDamagedBackgroundIsMissingResources) {
    {
        TinyProgramDir dir(TinyFiles{.notice = false});
        HeadlessApp app(800, 600);
        try {
            TFormKomunikat notice;
            ADD_FAILURE() << "built without its background";
        } catch (const CBlad& e) {
            EXPECT_EQ(e.Kod, CBlad::kMissingResources);
        }
    }
    TinyProgramDir dir(TinyFiles{.damagedNotice = true});
    HeadlessApp app(800, 600);
    TFormKomunikat notice;
    try {
        notice.Show();
        ADD_FAILURE() << "shown without its background";
    } catch (const CBlad& e) {
        EXPECT_EQ(e.Kod, CBlad::kMissingResources);
    }
}

TEST(TFormKomunikat, LayoutAndLook) {
    TinyProgramDir dir;
    HeadlessApp app(800, 600);
    TFormKomunikat notice;
    EXPECT_EQ(notice.ClientWidth(), 420);
    EXPECT_EQ(notice.ClientHeight(), 250);
    EXPECT_EQ(notice.vL_Komunikat().BoundsRect(), plat::Rect::FromSize(18, 59, 385, 126));
    EXPECT_EQ(notice.vL_Komunikat().Font().Name, "Arial Black");
    EXPECT_EQ(notice.vL_Komunikat().Font().Height, 16);
    EXPECT_TRUE(notice.vL_Komunikat().Font().Bold);
    EXPECT_TRUE(notice.vL_Komunikat().WordWrap());
    EXPECT_TRUE(notice.vL_Komunikat().Transparent());
    EXPECT_EQ(notice.vL_Komunikat().Alignment(), plat::Alignment::Center);
    EXPECT_EQ(notice.StopButton().BoundsRect(), plat::Rect::FromSize(180, 150, 70, 60));
    // Rounded corners: the very corner lies outside the window.
    EXPECT_FALSE(notice.HitTest(0, 0));
    EXPECT_FALSE(notice.HitTest(419, 249));
    EXPECT_TRUE(notice.HitTest(12, 0));
    EXPECT_TRUE(notice.HitTest(210, 125));
}

// A modal notice over a plain main form, with tiny pictures so that colours can be checked.
TEST(TFormKomunikat, ShownCentredOverTheMainFormAndClosedByItsStopButton) {
    TinyProgramDir dir;
    HeadlessApp app(800, 600);
    plat::Form main;
    main.SetBounds(0, 0, 800, 600);
    main.SetColor(plat::kBlack);
    TFormKomunikat notice;
    int result = -1;
    app.Step([&] {
        notice.SetMessage(4);
        result = notice.ShowModal();
    });
    app.Step([&] {
        EXPECT_EQ(notice.BoundsRect(), plat::Rect::FromSize(190, 175, 420, 250));
        EXPECT_EQ(app.Pixel(190, 175), plat::kBlack);  // the cut corner shows the form below
        EXPECT_TRUE(Near(app.Pixel(190 + 30, 175 + 20), kNoticeColour));
        EXPECT_TRUE(Near(app.Pixel(190 + 215, 175 + 180), kButtonColour, 4));
        // "Błąd." is written in the label, above the button.
        int dark = 0;
        for (int y = 175 + 59; y < 175 + 150; ++y)
            for (int x = 190 + 18; x < 190 + 403; ++x) dark += plat::GreenOf(app.Pixel(x, y)) < 100;
        EXPECT_GT(dark, 20);
        // The form has no keys of its own: Esc leaves it open.
        app.Key(plat::VK_ESCAPE);
    });
    app.Step([&] {
        EXPECT_TRUE(notice.Visible());
        app.Click(190 + 215, 175 + 180);
    });
    app.Step([&] {
        EXPECT_EQ(result, plat::mrCancel);
        EXPECT_FALSE(notice.Visible());
        EXPECT_EQ(app.Pixel(400, 300), plat::kBlack);  // repainted beneath
    });
    app.Run(main);
    EXPECT_EQ(app.StepsLeft(), 0u);
}

// The whole form from the real data pack: left-drag moves it (on the form and on its label), the
// right button does not, and the stop button closes it.
TEST(TFormKomunikat, RealPackDragAndClose) {
    ASSERT_TRUE(RealProgramDir::Available());
    RealProgramDir dir;
    HeadlessApp app(800, 600);
    plat::Form main;
    main.SetBounds(0, 0, 800, 600);
    TFormKomunikat notice;
    int result = -1;
    app.Step([&] {
        notice.SetMessage(3);
        result = notice.ShowModal();
    });
    app.Step([&] {
        ASSERT_EQ(notice.Left(), 190);
        ASSERT_EQ(notice.Top(), 175);
        EXPECT_EQ(notice.StopButton().Width(), 70);
        app.Drag(190 + 100, 175 + 30, 190 + 100 + 40, 175 + 30 + 25, plat::MouseButton::Right);
    });
    app.Step([&] {
        EXPECT_EQ(notice.Left(), 190);
        EXPECT_EQ(notice.Top(), 175);
        app.Drag(190 + 100, 175 + 30, 190 + 100 + 40, 175 + 30 + 25);
    });
    app.Step([&] {
        EXPECT_EQ(notice.Left(), 230);
        EXPECT_EQ(notice.Top(), 200);
        // A press on the label drags as well.
        app.Drag(230 + 60, 200 + 70, 230 + 60 - 100, 200 + 70 - 50);
    });
    app.Step([&] {
        EXPECT_EQ(notice.Left(), 130);
        EXPECT_EQ(notice.Top(), 150);
        EXPECT_TRUE(notice.Visible());
        const plat::Rect stop = notice.StopButton().BoundsRect();
        app.Click(130 + stop.Left + 35, 150 + stop.Top + 30);
    });
    app.Step([&] {
        EXPECT_FALSE(notice.Visible());
        EXPECT_EQ(result, plat::mrCancel);
    });
    app.Run(main);
    EXPECT_EQ(app.StepsLeft(), 0u);
}

}  // namespace
}  // namespace shelltest

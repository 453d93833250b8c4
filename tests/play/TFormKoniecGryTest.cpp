/*
 * Drives the end-of-game summary form through a headless app. The fixture writes three
 * solid-colour rating pictures and a button pack into a temporary program folder, then builds the
 * form over a CStatRec. Each test queues steps that fill in the statistics, open the form modally
 * and act inside its loop. Results are read from screen pixels at offsets from the form's fixed
 * place, from label captions and bounds, and from what ShowModal returns. The steps only run when
 * RunScript is called, so answers are held in std::optional slots captured by reference and
 * checked afterwards.
 */
#include "play/TFormKoniecGry.h"

#include <gtest/gtest.h>

#include <optional>

#include "MenuFixtures.h"
#include "gfx/CBlad.h"
#include "play/CStatRec.h"
#include "support/HeadlessApp.h"

namespace {

using menutest::Near;

// Three distinct colours let a single pixel show which rating picture the form chose.
constexpr plat::Colour kPictureB = plat::MakeColour(90, 90, 90);
constexpr plat::Colour kPictureM = plat::MakeColour(150, 150, 230);
constexpr plat::Colour kPictureG = plat::MakeColour(230, 220, 120);

// The summary is centred on the 800x600 screen when no main form exists.
constexpr int kLeft = 100;
// These follow from centring the 600x450 pictures on the screen: (800 - 600) / 2 = 100 across and
// (600 - 450) / 2 = 75 down.
constexpr int kTop = 75;

class TFormKoniecGryTest : public ::testing::Test {
protected:
    // The resources must be on disk before the form is built, because building it with one picture
    // missing throws, as the last test shows.
    TFormKoniecGryTest() {
        folder.WriteJpeg("Data/Intf/Spec/mStatsB.xji", 600, 450, kPictureB);
        folder.WriteJpeg("Data/Intf/Spec/mStatsM.xji", 600, 450, kPictureM);
        folder.WriteJpeg("Data/Intf/Spec/mStatsG.xji", 600, 450, kPictureG);
        // Both buttons are 70x60, which gives the +35, +30 offsets the tests use to reach their
        // centres.
        folder.WriteButtonPack({{"start", {70, 60}}, {"stop", {70, 60}}});
        form = std::make_unique<TFormKoniecGry>(stats);
    }

    // A place on the summary, on the screen.
    plat::Colour At(int x, int y) const { return app.Pixel(kLeft + x, kTop + y); }

    // Shows the summary modally; `during` runs inside the modal loop. Returns the answer.
    void ShowModal(std::function<void()> during, std::optional<int>& answer) {
        // The first step blocks inside ShowModal, so the second step runs from within the form's
        // modal loop. The answer is only assigned once that loop ends.
        app.Step([this, &answer] { answer = form->ShowModal(); });
        app.Step(std::move(during));
    }

    testsupport::HeadlessApp app;
    menutest::ProgramFolder folder;
    // Members are initialised in declaration order, so folder is created before stats asks for its
    // path.
    CStatRec stats{3, nullptr, folder.Path()};
    std::unique_ptr<TFormKoniecGry> form;
};

TEST_F(TFormKoniecGryTest, ShowsTheCountersOnThePictureOfTheRating) {
    struct Case {
        int correct, wrong, hints, seconds;
        int rating;
        plat::Colour picture;
        const char* time;
    };
    // The cases cover no answers, a middling score and a strong one, expecting ratings 1, 2 and 4
    // with the B, M and G pictures. Seconds are shown as minutes and seconds, with no hours: 75
    // becomes 1 min 15 s and 3600 becomes 60 min 0 s.
    const Case cases[] = {
        {0, 0, 0, 0, 1, kPictureB, "0 min 0 s"},  // no answers at all
        {3, 5, 2, 75, 2, kPictureM, "1 min 15 s"},
        {10, 5, 0, 3600, 4, kPictureG, "60 min 0 s"},
    };
    std::optional<int> answers[3];
    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        // The counters are set in a step of their own before each showing. The same form object is
        // shown three times, so each showing must pick up the new values.
        app.Step([this, c] {
            stats.Dobre = c.correct;
            stats.Zle = c.wrong;
            stats.Pomoc = c.hints;
            stats.Czas = c.seconds;
        });
        ShowModal(
            [this, c] {
                SCOPED_TRACE(c.rating);
                EXPECT_EQ(form->ShownRating(), c.rating);
                // A single point inside the picture identifies which of the three colours was
                // drawn.
                EXPECT_TRUE(Near(At(300, 100), c.picture));
                EXPECT_EQ(form->lab_Czas->Caption(), c.time);
                EXPECT_EQ(form->lab_Dobre->Caption(), std::to_string(c.correct));
                EXPECT_EQ(form->lab_Zle->Caption(), std::to_string(c.wrong));
                EXPECT_EQ(form->lab_Pomoc->Caption(), std::to_string(c.hints));
                EXPECT_FALSE(form->lab_Brak->Visible());
                EXPECT_FALSE(form->Label1->Visible());
                // Both buttons show their normal picture over the chosen background.
                EXPECT_TRUE(Near(At(235 + 35, 340 + 30), menutest::kButtonNormal));
                EXPECT_TRUE(Near(At(325 + 35, 340 + 30), menutest::kButtonNormal));
                // Esc closes the form with kKoniec, which the loop after RunScript checks for
                // every case.
                app.Key(plat::VK_ESCAPE);
            },
            answers[i]);
    }
    app.RunScript();
    for (const auto& answer : answers) EXPECT_EQ(answer, TFormKoniecGry::kKoniec);
}

TEST_F(TFormKoniecGryTest, ButtonsAndEscGiveTheAnswers) {
    struct Case {
        const char* what;
        std::function<void()> act;
        int answer;
    };
    // The clicks land on the button centres: 235 + 35 and 325 + 35 across, and 340 + 30 down from
    // the form's corner.
    const Case cases[] = {
        {"play again", [this] { app.Click(kLeft + 270, kTop + 370); }, TFormKoniecGry::kOdNowa},
        {"end", [this] { app.Click(kLeft + 360, kTop + 370); }, TFormKoniecGry::kKoniec},
        {"other keys, then Esc",
         [this] {
             // Return, a letter and Space must not close the form; only the Esc after them does,
             // so the answer is still kKoniec.
             app.Key(plat::VK_RETURN);
             app.Key('A');
             app.Key(plat::VK_SPACE);
             app.Key(plat::VK_ESCAPE);
         },
         TFormKoniecGry::kKoniec},
    };
    std::optional<int> answers[3];
    for (int i = 0; i < 3; ++i) ShowModal(cases[i].act, answers[i]);
    app.RunScript();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(answers[i], cases[i].answer) << cases[i].what;
}

// Shows the form twice. The first showing, with a one-digit count, records where lab_Dobre starts.
// The second uses wider numbers: the labels keep their right edges (422 for the counters, 358 for
// the time) and grow by moving their left edges.
TEST_F(TFormKoniecGryTest, NumberLabelsGrowLeftwards) {
    std::optional<int> answer;
    int narrowLeft = 0;
    app.Step([&] { stats.Dobre = 5; });
    ShowModal(
        [&] {
            narrowLeft = form->lab_Dobre->Left();
            app.Key(plat::VK_ESCAPE);
        },
        answer);
    app.Step([&] {
        stats.Dobre = 1234;
        // 6000 seconds becomes 100 min 0 s, a longer time caption than any earlier case.
        stats.Czas = 6000;
    });
    ShowModal(
        [&] {
            EXPECT_LT(form->lab_Dobre->Left(), narrowLeft);
            EXPECT_EQ(form->lab_Dobre->BoundsRect().Right, 422);
            EXPECT_EQ(form->lab_Czas->BoundsRect().Right, 358);
            EXPECT_EQ(form->lab_Zle->BoundsRect().Right, 422);
            EXPECT_EQ(form->lab_Pomoc->BoundsRect().Right, 422);
            app.Key(plat::VK_ESCAPE);
        },
        answer);
    app.RunScript();
}

// A right-button drag is tried first and must leave the form where it was. A left-button drag over
// the same 40 by 30 distance then moves it by exactly that amount.
TEST_F(TFormKoniecGryTest, RoundedWindowIsDraggedWithTheLeftButtonOnly) {
    std::optional<int> answer;
    ShowModal(
        [&] {
            // Outside the rounded shape the screen below shows (black: nothing else is there).
            EXPECT_EQ(At(2, 2), plat::kBlack);
            EXPECT_EQ(At(10, 10), plat::kBlack);
            // (599, 447) lies near the bottom-right corner, which the rounding cuts away. (300, 8)
            // lies near the top edge but still inside the shape.
            EXPECT_EQ(At(599, 449 - 2), plat::kBlack);
            EXPECT_TRUE(Near(At(300, 8), kPictureB));
            app.Drag(kLeft + 500, kTop + 60, kLeft + 540, kTop + 90, plat::MouseButton::Right);
        },
        answer);
    app.Step([&] {
        EXPECT_EQ(form->Left(), kLeft);
        EXPECT_EQ(form->Top(), kTop);
        app.Drag(kLeft + 500, kTop + 60, kLeft + 540, kTop + 90);
    });
    app.Step([&] {
        EXPECT_EQ(form->Left(), kLeft + 40);
        EXPECT_EQ(form->Top(), kTop + 30);
        app.Key(plat::VK_ESCAPE);
    });
    app.RunScript();
    EXPECT_EQ(answer, TFormKoniecGry::kKoniec);
}

TEST_F(TFormKoniecGryTest, MissingRatingPictureIsMissingResources) {
    // Removing one of the three pictures is enough: the constructor must raise CBlad with
    // kMissingResources instead of building a form.
    std::filesystem::remove(folder.Path() / "Data/Intf/Spec/mStatsG.xji");
    try {
        TFormKoniecGry broken(stats);
        FAIL() << "no error raised";
    } catch (const CBlad& e) {
        EXPECT_EQ(e.Kod, CBlad::kMissingResources);
    }
}

}  // namespace

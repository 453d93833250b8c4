// Message boxes: the log the tests read, answering at once, and the box the platform draws.
#include <gtest/gtest.h>

#include "platform/Form.h"
#include "platform/MessageBoxForm.h"
#include "support/HeadlessApp.h"

namespace {

using testsupport::HeadlessApp;

// By default HeadlessApp answers every box at once, so MessageBox returns idOk with no input. The
// log keeps each box's caption and icon and the owner's caption, which is empty when the owner is
// null.
TEST(MessageBox, EveryBoxIsLoggedWithItsOwnerAndAnsweredAtOnceByDefault) {
    HeadlessApp app;
    plat::Form splash;
    splash.SetCaption("Mowiaki Splash");
    int answer = 0;
    app.Step([&] {
        answer = app.App().MessageBox(&splash, "Proszę zmienić rozdzielczość ekranu na 800 x 600 lub wyższą.",
                                      "Mowiaki - Błąd", plat::MessageBoxIcon::Information);
        app.App().MessageBox(nullptr, "Aplikacja jest aktualnie uruchomiona.", "Mowiaki", plat::MessageBoxIcon::Error);
    });
    // Only the scripted steps run here and no form is passed, since boxes answered at once need no
    // loop to wait in.
    app.RunScript();
    EXPECT_EQ(answer, plat::idOk);
    const auto& log = app.MessageBoxes();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].Caption, "Mowiaki - Błąd");
    EXPECT_EQ(log[0].OwnerCaption, "Mowiaki Splash");
    EXPECT_EQ(log[0].Icon, plat::MessageBoxIcon::Information);
    EXPECT_EQ(log[1].OwnerCaption, "");
    EXPECT_EQ(log[1].Icon, plat::MessageBoxIcon::Error);
}

// Each of the three ways of closing gets a fresh app with a 1024x768 screen. That is why the box's
// centre is expected at 512,384, give or take a pixel.
TEST(MessageBox, ShownBoxIsCentredModalAndClosesOnOkEnterOrEsc) {
    for (const char* how : {"click", "enter", "esc"}) {
        HeadlessApp app(1024, 768);
        // With immediate answers off, MessageBox blocks inside the first step until the box is
        // closed. So the second step runs while the box shows and still sees returned as false.
        app.AnswerMessageBoxesAtOnce(false);
        plat::Form main;
        main.SetBounds(0, 0, 1024, 768);
        main.SetColor(plat::kBlack);
        int mainClicks = 0;
        main.OnClick = [&] { ++mainClicks; };
        bool returned = false;
        app.Step([&] {
            app.App().MessageBox(&main, "Wystąpił błąd krytyczny aplikacji!", "Mowiaki - Błąd", plat::MessageBoxIcon::Error);
            returned = true;
        });
        app.Step([&] {
            ASSERT_FALSE(returned);
            plat::Form* box = app.App().ActiveForm();
            ASSERT_NE(box, &main);
            EXPECT_EQ(box->Caption(), "Mowiaki - Błąd");
            EXPECT_NEAR(box->Left() + box->Width() / 2, 512, 1);
            EXPECT_NEAR(box->Top() + box->Height() / 2, 384, 1);
            // A pixel just inside the box's top edge must differ from the black main form, which
            // shows the box itself was drawn there.
            EXPECT_NE(app.Pixel(box->Left() + box->Width() / 2, box->Top() + 5), plat::kBlack);
            // The click falls on the main form at 5,5. mainClicks still being 0 at the end shows
            // the modal box kept it from reaching the main form's OnClick.
            app.Click(5, 5);  // the main form is blocked while the box shows
            // ButtonRect is relative to the box, so it is shifted by the box's left and top to get
            // the screen point to click.
            const plat::Rect ok = static_cast<plat::MessageBoxForm*>(box)->ButtonRect().Offset(box->Left(), box->Top());
            if (std::string(how) == "click") app.Click(ok.Left + 10, ok.Top + 10);
            if (std::string(how) == "enter") app.Key(plat::VK_RETURN);
            if (std::string(how) == "esc") app.Key(plat::VK_ESCAPE);
        });
        app.Step([&] { EXPECT_TRUE(returned) << how; });
        app.Run(main);
        EXPECT_TRUE(returned) << how;
        EXPECT_EQ(mainClicks, 0);
        EXPECT_EQ(app.MessageBoxes().size(), 1u);
    }
}

// The box is opened from OnClose, while the program is ending. The run must still wait for the
// Enter in the next step before it terminates, and StepsLeft being zero shows that step did run.
TEST(MessageBox, BoxShownWhileTheProgramEndsStillWaitsForItsAnswer) {
    HeadlessApp app;
    app.AnswerMessageBoxesAtOnce(false);
    plat::Form main;
    main.OnClose = [&](plat::CloseAction&) {
        app.App().MessageBox(&main, "Wystąpił błąd krytyczny aplikacji!", "Mowiaki - Błąd", plat::MessageBoxIcon::Error);
    };
    bool boxSeen = false;
    app.Step([&] { main.Close(); });
    app.Step([&] {
        boxSeen = app.App().ActiveForm() != &main && app.App().ActiveForm() != nullptr;
        app.Key(plat::VK_RETURN);
    });
    EXPECT_TRUE(app.Run(main));
    EXPECT_TRUE(boxSeen);
    EXPECT_TRUE(app.App().Terminated());
    EXPECT_EQ(app.StepsLeft(), 0u);
}

}  // namespace

// The main menu as a therapist meets it: after start-up, switching tabs, choosing the settings of
// a game, starting a game the catalogue cannot fill, the about form and leaving the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "MenuRun.h"
#include "app/Program.h"
#include "app/TFormKomunikat.h"
#include "app/TFormOProgramie.h"
#include "app/TFormReklama.h"
#include "app/TFormSplashScreen.h"
#include "content/WordTable.h"
#include "games/memory/TFormVovore2.h"
#include "gfx/controls/CCheckBut.h"
#include "gfx/controls/CPrzyciskP.h"
#include "menu/GameRegistry.h"
#include "menu/RecordingsTab.h"
#include "menu/SettingsPanel.h"
#include "menu/TFormMain.h"
#include "play/CUstGry.h"
#include "play/TFormKoniecGry.h"

namespace {

using menue2e::MenuRun;

// A macro rather than a helper function, because GTEST_SKIP returns from the function it is
// written in, and it must return from the test body.
#define SKIP_WITHOUT_PACK() \
    if (!MenuRun::PackBuilt()) GTEST_SKIP() << "the game's data pack is not built"

// The check-button pictures expected on the screen, in the menu's order (level, phoneme, position).
struct CheckStates {
    // Indexed like kCheckNames: 0–2 level, 3–6 phoneme, 7–9 position.
    std::array<bool, 10> on;
};

// Stems of the pack picture names; ExpectChecks builds the full name as set prefix + stem + "_A"
// or "_D".
const char* const kCheckNames[10] = {"malo",   "srednio_g", "duzo_g",  "SS",       "ZZZ_g",
                                     "CC_g",   "DZZZ_g",    "naglos",  "srodglos_g", "wyglos_g"};

// Maps the flat index onto the three button groups: i = 5 gives PhonemeButton(2), i = 8 gives
// PositionButton(1).
CCheckBut& CheckButton(int i) {
    TFormMain& menu = MenuRun::Menu();
    if (i < 3) return menu.SettingsView().LevelButton(i);
    if (i < 7) return menu.SettingsView().PhonemeButton(i - 3);
    return menu.SettingsView().PositionButton(i - 7);
}

// Every check button shows the picture of its state, and its object agrees.
void ExpectChecks(MenuRun& run, const CheckStates& states) {
    const std::string prefix = MenuRun::Menu().Layout().SmallSet() ? "s_" : "b_";
    for (int i = 0; i < 10; ++i) {
        CCheckBut& b = CheckButton(i);
        // E.g. the small set, index 0, on: "s_malo_A".
        const auto picture = MenuRun::PackPicture(prefix + kCheckNames[i] + (states.on[i] ? "_A" : "_D"));
        EXPECT_TRUE(run.ScreenShows(*picture, b.Left(), b.Top())) << kCheckNames[i];
        // The object's state is checked as well as the picture, so a repaint that draws the wrong
        // picture and a click that changes only the picture are both caught.
        EXPECT_EQ(b.IsChecked(), states.on[i]) << kCheckNames[i];
    }
}

// Indices 0, 3 and 7 on, matching SameSettings(u, 1, GL_SS, POS_NAGLOS) checked at start-up.
const CheckStates kDefaults = {{true, false, false, true, false, false, false, true, false, false}};

bool SameSettings(const CUstGry& u, int16_t poziom, uint16_t gloski, uint16_t pozycja) {
    return u.Poziom == poziom && u.Gloski == gloski && u.Pozycja == pozycja;
}

// The screen shows the menu's clean background over the rectangle, but for the places of the
// controls that are shown (on the recordings tab its buttons and rows overlap the settings' places).
bool ShowsBackground(MenuRun& run, const plat::Rect& r) {
    TFormMain& menu = MenuRun::Menu();
    const plat::Bitmap& background = menu.Background();
    // A pixel inside any visible control other than g_Menu is left out of the comparison; pixels
    // under g_Menu are still compared.
    auto underButton = [&](int x, int y) {
        for (const plat::Control* c : menu.Controls())
            if (c != menu.g_Menu.get() && c->Visible() && c->BoundsRect().Contains(x, y)) return true;
        return false;
    };
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (!underButton(x, y) && run.App().Pixel(x, y) != background.Pixel(x, y)) return false;
    return true;
}

std::unique_ptr<plat::Bitmap> CopyOfScreen(MenuRun& run) {
    auto copy = std::make_unique<plat::Bitmap>();
    // The snapshot is taken before an action and later compared against the whole screen by
    // SameScreen.
    copy->Assign(run.App().Screen());
    return copy;
}

bool SameScreen(MenuRun& run, const plat::Bitmap& before) { return run.ScreenShows(before, 0, 0); }

// Esc, then the closing screen's exit button.
void LeaveProgram(MenuRun& run) {
    run.Step([&] { run.PressEsc(); });
    run.Step([&] {
        // ASSERT_NE inside the lambda returns only from the lambda, so the step ends without
        // clicking and the test still goes on.
        ASSERT_NE(Forms().Reklama, nullptr);
        EXPECT_TRUE(Forms().Reklama->Visible());
        run.Click(Forms().Reklama->ExitButton());
    });
}

class MenuAfterStartUp : public ::testing::TestWithParam<plat::Size> {};

TEST_P(MenuAfterStartUp, ShowsTab1WithTheDefaultsInEverySet) {
    SKIP_WITHOUT_PACK();
    const plat::Size screen = GetParam();
    MenuRun run(screen.Width, screen.Height);
    run.Step([&] {
        TFormMain& menu = MenuRun::Menu();
        const TFormMainLayout& layout = menu.Layout();
        // 800x600 gives the small set; 1024x768 and 1280x1024 give the large one.
        const bool small = screen.Width < 1024 || screen.Height < 768;
        EXPECT_EQ(layout.SmallSet(), small);
        EXPECT_EQ(menu.CurrentTab(), 1);
        EXPECT_EQ(menu.Caption(), "Gadulinki");
        EXPECT_EQ(plat::App().Title(), "Mowiaki");
        EXPECT_EQ(Forms().SplashScreen, nullptr);  // gone 2000 ms after the menu came up
        // All four games' settings records start at the same defaults, not only the shown tab's.
        for (CUstGry* u : {&UstRuvaro(), &UstVovore2(), &UstRoZidAdavor2(), &UstZuvad()})
            EXPECT_TRUE(SameSettings(*u, 1, GL_SS, POS_NAGLOS)) << u->Nazwa;
        ExpectChecks(run, kDefaults);

        const plat::Point strip = layout.TabStrip();
        EXPECT_TRUE(run.ScreenShows(*MenuRun::JpegPicture(layout.TabPicturePath(1)), strip.X, strip.Y));
        const auto phonemes = MenuRun::PackPicture(layout.CaptionPhonemesPicture());
        const plat::Point at = layout.CaptionPhonemes(phonemes->Width());
        // The row buttons stand on the caption's line, right of its word.
        const int uncovered = menu.SettingsView().RowButton(0).Left() - at.X;
        EXPECT_TRUE(run.ScreenShows(*phonemes, plat::Rect::FromSize(at.X, at.Y, uncovered, phonemes->Height()), 0, 0));
        EXPECT_TRUE(menu.SettingsView().StartButton().Visible());
        EXPECT_FALSE(menu.RecordingsView().RecordButton().Visible());
        EXPECT_FALSE(menu.RecordingsView().PlayButton().Visible());
        EXPECT_FALSE(menu.RecordingsView().vL_Nazwisko->Visible());

        // Around the set's area the screen is black; the set starts at its offset.
        EXPECT_EQ(strip.X - (small ? 551 : 705), Display().OffsetX);
        EXPECT_EQ(strip.Y - (small ? 74 : 95), Display().OffsetY);
        if (screen.Width == 1280) {
            // 128 on both axes equals (1280 − 1024) / 2 and (1024 − 768) / 2.
            EXPECT_EQ(Display().OffsetX, 128);
            EXPECT_EQ(Display().OffsetY, 128);
        }
        // The margin checks run only when there is a left margin, e.g. at 1280x1024.
        if (Display().OffsetX > 0) {
            EXPECT_EQ(run.App().Pixel(Display().OffsetX - 1, screen.Height / 2), plat::kBlack);
            EXPECT_EQ(run.App().Pixel(screen.Width - 1, 0), plat::kBlack);
            EXPECT_EQ(run.App().Pixel(0, screen.Height - 1), plat::kBlack);
        }
        const auto set = MenuRun::JpegPicture(small ? "Data/Intf/Spec/R2_Tm0.xji" : "Data/Intf/Spec/R3_Tm0.xji");
        // Pixel (2, 2) inside the offset must match the set's background picture.
        EXPECT_EQ(run.App().Pixel(Display().OffsetX + 2, Display().OffsetY + 2), set->Pixel(2, 2));
    });
    LeaveProgram(run);
    EXPECT_EQ(run.Run(), 0);
    // A run that ends only because the script ran out of steps means the exit button did not close
    // the program.
    EXPECT_FALSE(run.App().ScriptExhausted()) << "the program did not end by its exit button";
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuAfterStartUp,
                         ::testing::Values(plat::Size{800, 600}, plat::Size{1024, 768}, plat::Size{1280, 1024}),
                         [](const auto& info) {
                             // Names the instances e.g. "800x600".
                             return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height);
                         });

TEST(MainMenu, TabStripChangesOnlyOnATab) {
    SKIP_WITHOUT_PACK();
    MenuRun run(800, 600);
    std::unique_ptr<plat::Bitmap> before;
    run.Step([&] {
        before = CopyOfScreen(run);
        run.ClickStrip(75);  // the gap between tabs 1 and 2
    });
    run.Step([&] {
        EXPECT_EQ(MenuRun::Menu().CurrentTab(), 1);
        // A click in the gap between tabs changes neither the tab nor any pixel.
        EXPECT_TRUE(SameScreen(run, *before));
        run.ClickTab(1);  // the tab already shown
    });
    run.Step([&] {
        EXPECT_EQ(MenuRun::Menu().CurrentTab(), 1);
        EXPECT_TRUE(SameScreen(run, *before));
        run.ClickTab(2);
    });
    run.Step([&] {
        TFormMain& menu = MenuRun::Menu();
        EXPECT_EQ(menu.CurrentTab(), 2);
        // Each tab is tied to its own settings record; tab 2 uses UstVovore2.
        EXPECT_EQ(&menu.CurrentSettings(), &UstVovore2());
        const plat::Point strip = menu.Layout().TabStrip();
        EXPECT_TRUE(run.ScreenShows(*MenuRun::JpegPicture("Data/Intf/Spec/R2_Tm2.xji"), strip.X, strip.Y));
        ExpectChecks(run, kDefaults);
        run.ClickTab(6);
    });
    run.Step([&] {
        TFormMain& menu = MenuRun::Menu();
        // The test expects tab 6 to be kRecordingsTab, whose record is UstZuvad.
        EXPECT_EQ(menu.CurrentTab(), TFormMain::kRecordingsTab);
        EXPECT_EQ(&menu.CurrentSettings(), &UstZuvad());
        const plat::Point strip = menu.Layout().TabStrip();
        EXPECT_TRUE(run.ScreenShows(*MenuRun::JpegPicture("Data/Intf/Spec/R2_Tm6.xji"), strip.X, strip.Y));
        // No picture of a check button, a caption or the start button is left on the screen.
        for (int i = 0; i < 10; ++i) {
            EXPECT_FALSE(CheckButton(i).GetImage().Visible());
            // The hidden images must leave the background behind them, not a stale picture.
            EXPECT_TRUE(ShowsBackground(run, CheckButton(i).GetImage().BoundsRect())) << kCheckNames[i];
        }
        // These rectangles cover the settings' captions, which must be wiped on the recordings
        // tab.
        EXPECT_TRUE(ShowsBackground(run, plat::Rect{160, 150, 160 + 245, 150 + 32}));
        EXPECT_TRUE(ShowsBackground(run, plat::Rect{160, 263, 160 + 245, 263 + 32}));
        EXPECT_TRUE(ShowsBackground(run, plat::Rect{205, 360, 160 + 245, 360 + 32}));
        EXPECT_FALSE(menu.SettingsView().StartButton().Visible());
        EXPECT_TRUE(ShowsBackground(run, menu.SettingsView().StartButton().BoundsRect()));
        EXPECT_TRUE(menu.RecordingsView().RecordButton().Visible());
        EXPECT_TRUE(menu.RecordingsView().PlayButton().Visible());
        EXPECT_TRUE(menu.RecordingsView().UpButton().Visible());
        EXPECT_TRUE(menu.RecordingsView().DownButton().Visible());
        EXPECT_FALSE(menu.RecordingsView().RecStopButton().Visible());
        // Clicking where the buttons were does nothing.
        run.Click(CheckButton(1).GetImage());
        run.Click(menu.SettingsView().StartButton());
    });
    run.Step([&] {
        // Poziom still 1 and no notice shows that neither hidden click acted.
        EXPECT_EQ(UstZuvad().Poziom, 1);
        EXPECT_FALSE(Forms().Komunikat->Visible());
        run.ClickTab(3);
    });
    run.Step([&] {
        TFormMain& menu = MenuRun::Menu();
        EXPECT_EQ(menu.CurrentTab(), 3);
        ExpectChecks(run, kDefaults);
        EXPECT_TRUE(menu.SettingsView().StartButton().Visible());
        EXPECT_FALSE(menu.RecordingsView().RecordButton().Visible());
        EXPECT_FALSE(menu.RecordingsView().UpButton().Visible());
        // Where the up button stood, the tasks caption is whole again.
        const auto tasks = MenuRun::PackPicture("nap_ilzadan_s");
        // 160, 150 is the top-left of the first caption rectangle wiped on the recordings tab.
        EXPECT_TRUE(run.ScreenShows(*tasks, 160, 150));
    });
    LeaveProgram(run);
    EXPECT_EQ(run.Run(), 0);
}

// Clicks the check buttons; the last phoneme and the last position stay, without a notice.
TEST(MainMenu, SettingButtonsChangeTheShownTabsRecordOnly) {
    SKIP_WITHOUT_PACK();
    MenuRun run(800, 600);
    run.Step([&] { run.ClickTab(2); });
    run.Step([&] { run.Click(CheckButton(1)); });  // średnio
    run.Step([&] {
        EXPECT_EQ(UstVovore2().Poziom, 2);
        // Choosing level 2 clears level 1: the levels are exclusive, while phonemes may be
        // combined.
        ExpectChecks(run, {{false, true, false, true, false, false, false, true, false, false}});
        run.Click(CheckButton(4));  // Ź on
    });
    run.Step([&] {
        // Gloski is a bit set: GL_SS | GL_ZZZ after Ź is turned on.
        EXPECT_EQ(UstVovore2().Gloski, GL_SS | GL_ZZZ);
        run.Click(CheckButton(3));  // Ś off
    });
    run.Step([&] {
        EXPECT_EQ(UstVovore2().Gloski, GL_ZZZ);
        run.Click(CheckButton(4));  // the last phoneme: it stays, and no notice asks for more
    });
    run.Step([&] {
        EXPECT_FALSE(Forms().Komunikat->Visible());
        EXPECT_EQ(UstVovore2().Gloski, GL_ZZZ);
        run.Click(CheckButton(9));  // wygłos on
        // Wygłos is turned on before nagłos goes off, so the record never has zero positions.
        run.Click(CheckButton(7));  // nagłos off
    });
    run.Step([&] {
        EXPECT_EQ(UstVovore2().Pozycja, POS_WYGLOS);
        run.Click(CheckButton(9));  // the last position
    });
    run.Step([&] {
        EXPECT_FALSE(Forms().Komunikat->Visible());
        EXPECT_EQ(UstVovore2().Pozycja, POS_WYGLOS);
        // The screen, repainted after the notice, shows the record.
        ExpectChecks(run, {{false, true, false, false, true, false, false, false, false, true}});
        // The other three records keep their defaults: a click changes only the shown tab's
        // record.
        for (CUstGry* u : {&UstRuvaro(), &UstRoZidAdavor2(), &UstZuvad()})
            EXPECT_TRUE(SameSettings(*u, 1, GL_SS, POS_NAGLOS)) << u->Nazwa;
        run.ClickTab(1);
    });
    run.Step([&] {
        ExpectChecks(run, kDefaults);
        run.Click(CheckButton(2));  // dużo on tab 1
    });
    run.Step([&] {
        // Tab 1's click sets UstRuvaro's Poziom to 3 while UstVovore2 keeps 2.
        EXPECT_EQ(UstRuvaro().Poziom, 3);
        EXPECT_EQ(UstVovore2().Poziom, 2);
        run.ClickTab(2);
    });
    // Back on tab 2 the screen again shows that tab's record.
    run.Step([&] { ExpectChecks(run, {{false, true, false, false, true, false, false, false, false, true}}); });
    LeaveProgram(run);
    EXPECT_EQ(run.Run(), 0);
}

TEST(MainMenu, StartShowsNotice3WhenTheCatalogueCannotFillTheGame) {
    SKIP_WITHOUT_PACK();
    MenuRun run(800, 600);
    // The notice says what the choice has and what the game needs.
    const std::string kText = "Proszę wybrać większą liczbę głosek lub pozycji. ";
    // The catalogue of words is chosen before the run, so the counts in the notice depend on it.
    run.UseWords(OriginalWords());
    run.Step([&] { run.ClickTab(2); });
    run.Step([&] { run.Click(CheckButton(1)); });  // memory, level 2: 8 words needed, 5 there
    run.Step([&] { run.Click(MenuRun::Menu().SettingsView().StartButton()); });
    run.Step([&] {
        EXPECT_TRUE(Forms().Komunikat->Visible());
        EXPECT_EQ(Forms().Komunikat->vL_Komunikat().Caption(),
                  kText + "Wybrane głoski mają 5 wyrazów, a ta gra potrzebuje 8. Można też wybrać mniej zadań.");
        run.Click(Forms().Komunikat->StopButton());
    });
    run.Step([&] {
        EXPECT_FALSE(Forms().Komunikat->Visible());
        // Closing the notice keeps the tab and its settings.
        EXPECT_EQ(MenuRun::Menu().CurrentTab(), 2);
        EXPECT_EQ(UstVovore2().Poziom, 2);
        // The odd-one-out game with Ź only has no words at all.
        run.ClickTab(3);
    });
    run.Step([&] {
        // Ź is turned on before Ś goes off; the other order would hit the last-phoneme rule and
        // leave Ś.
        run.Click(CheckButton(4));
        run.Click(CheckButton(3));
    });
    run.Step([&] {
        EXPECT_EQ(UstRoZidAdavor2().Gloski, GL_ZZZ);
        run.Click(MenuRun::Menu().SettingsView().StartButton());
    });
    run.Step([&] {
        EXPECT_TRUE(Forms().Komunikat->Visible());
        EXPECT_EQ(Forms().Komunikat->vL_Komunikat().Caption(),
                  kText + "Wybrane głoski mają 0 wyrazów, a ta gra potrzebuje 3. Można też wybrać mniej zadań.");
        run.Click(Forms().Komunikat->StopButton());
    });
    run.Step([&] { EXPECT_FALSE(Forms().Komunikat->Visible()); });
    LeaveProgram(run);
    EXPECT_EQ(run.Run(), 0);
}

TEST(MainMenu, MemoryTabOpensTheGameAndTheMenuComesBackAfterIt) {
    SKIP_WITHOUT_PACK();
    MenuRun run(800, 600);
    run.Step([&] { run.ClickTab(2); });
    run.Step([&] { run.Click(MenuRun::Menu().SettingsView().StartButton()); });  // level 1: 4 words needed, 5 there
    run.Step([&] {
        // The game form is found by the same number as its tab.
        ASSERT_NE(Games().FormOf<TFormVovore2>(2), nullptr);
        EXPECT_TRUE(Games().FormOf<TFormVovore2>(2)->Visible());
        EXPECT_FALSE(Forms().Komunikat->Visible());
        run.PressEsc();  // the game's stop: its summary comes up
    });
    run.Step([&] {
        EXPECT_TRUE(Forms().KoniecGry->Visible());
        // The summary's end button returns to the menu, which must be repainted on the same tab
        // with its record.
        run.Click(Forms().KoniecGry->EndButton());
    });
    run.Step([&] {
        EXPECT_FALSE(Games().FormOf<TFormVovore2>(2)->Visible());
        TFormMain& menu = MenuRun::Menu();
        EXPECT_EQ(menu.CurrentTab(), 2);
        const plat::Point strip = menu.Layout().TabStrip();
        EXPECT_TRUE(run.ScreenShows(*MenuRun::JpegPicture("Data/Intf/Spec/R2_Tm2.xji"), strip.X, strip.Y));
        ExpectChecks(run, kDefaults);
    });
    LeaveProgram(run);
    EXPECT_EQ(run.Run(), 0);
}

// Start-up makes every form, but only a shown form holds pixels: the game screens, the about form
// and the closing screen take their memory (and decode their backgrounds) when first shown.
TEST(MainMenu, OnlyFormsShownSoFarHoldPixels) {
    SKIP_WITHOUT_PACK();
    MenuRun run(1024, 768);
    // Every kept form must have an empty surface unless it is listed as shown or is the splash
    // screen.
    const auto expectUnmadeExcept = [](std::initializer_list<const plat::Form*> shown) {
        for (size_t i = 0; i < KeptFormCount(); ++i) {
            const plat::Form* form = KeptForm(i);
            if (form == Forms().SplashScreen || std::find(shown.begin(), shown.end(), form) != shown.end()) continue;
            EXPECT_TRUE(form->Surface().Empty()) << "form " << i << " (" << form->Caption() << ") has pixels";
        }
    };
    run.Step([&] {
        expectUnmadeExcept({&MenuRun::Menu()});
        run.ClickTab(2);
    });
    run.Step([&] { run.Click(MenuRun::Menu().SettingsView().StartButton()); });
    run.Step([&] {
        const TFormVovore2* memory = Games().FormOf<TFormVovore2>(2);
        ASSERT_TRUE(memory && memory->Visible());
        // A shown game form gets a surface as big as the screen.
        EXPECT_EQ(memory->Surface().Width(), 1024);
        EXPECT_EQ(memory->Surface().Height(), 768);
        expectUnmadeExcept({&MenuRun::Menu(), memory});
        run.PressEsc();
    });
    run.Step([&] { run.Click(Forms().KoniecGry->EndButton()); });
    LeaveProgram(run);
    EXPECT_EQ(run.Run(), 0);
}

// A picture a form cannot do without ends start-up, also when the form decodes it only when first
// shown (the summary's, the zoom's mask).
class MissingPicture : public ::testing::TestWithParam<const char*> {};

TEST_P(MissingPicture, EndsStartUpWithCode1) {
    SKIP_WITHOUT_PACK();
    // The run starts without the named file in its program folder.
    MenuRun run(800, 600, {GetParam()});
    // This step must never run, because start-up must stop first.
    run.Step([&] { ADD_FAILURE() << "the program runs without " << GetParam(); });
    EXPECT_EQ(run.Run(), 0);
    // Exactly one message box: the missing-resources notice.
    ASSERT_EQ(run.App().MessageBoxes().size(), 1u);
    EXPECT_EQ(run.App().MessageBoxes()[0].Text, "          Brak zasobów !\n\nProszę przeinstalować program.");
    EXPECT_EQ(run.App().MessageBoxes()[0].Caption, "Mowiaki - Błąd");
}

INSTANTIATE_TEST_SUITE_P(Pictures, MissingPicture,
                         ::testing::Values("Data/Intf/Spec/R2_Tm3.xji", "Data/Intf/Spec/mStatsG.xji",
                                           "Data/Intf/Spec/R2_ZoomExObrM.xji"));

TEST(MainMenu, MissingBackgroundLeavesItBlack) {
    SKIP_WITHOUT_PACK();
    // The large set's background is left out; the program must still start.
    MenuRun run(1024, 768, {"Data/Intf/Spec/R3_Tm0.xji"});
    run.Step([&] {
        EXPECT_EQ(run.App().Pixel(5, 5), plat::kBlack);
        EXPECT_EQ(run.App().Pixel(1000, 740), plat::kBlack);
        // The screen stays black where the background would be, the check buttons are still drawn
        // and no message box appears.
        ExpectChecks(run, kDefaults);
    });
    LeaveProgram(run);
    EXPECT_EQ(run.Run(), 0);
    EXPECT_TRUE(run.App().MessageBoxes().empty());
}

TEST(MainMenu, PleaseWaitSpriteStaysUntilTheNextRepaint) {
    SKIP_WITHOUT_PACK();
    MenuRun run(800, 600);
    std::unique_ptr<plat::Bitmap> before;
    run.Step([&] {
        before = CopyOfScreen(run);
        // The sprite's picture must be loaded, or showing it would leave the screen unchanged and
        // the next check would mean nothing.
        ASSERT_NE(MenuRun::Menu().PleaseWait().Colour(), nullptr);
        MenuRun::Menu().ShowPleaseWait();
    });
    run.Step([&] {
        EXPECT_FALSE(SameScreen(run, *before));
        // Invalidate repaints the menu, so the next step must match the snapshot again.
        MenuRun::Menu().Invalidate();
    });
    run.Step([&] { EXPECT_TRUE(SameScreen(run, *before)); });
    LeaveProgram(run);
    EXPECT_EQ(run.Run(), 0);
}

TEST(MainMenu, AboutClosesOnEscAndTheClosingScreenIgnoresIt) {
    SKIP_WITHOUT_PACK();
    MenuRun run(1024, 768);
    run.Step([&] { run.Click(MenuRun::Menu().AboutButton()); });
    run.Step([&] {
        ASSERT_NE(Forms().OProgramie, nullptr);
        EXPECT_TRUE(Forms().OProgramie->Visible());
        run.PressEsc();
    });
    run.Step([&] {
        // Esc closes the about form without opening the closing screen.
        EXPECT_FALSE(Forms().OProgramie->Visible());
        EXPECT_FALSE(Forms().Reklama->Visible());
        run.PressEsc();
    });
    run.Step([&] {
        EXPECT_TRUE(Forms().Reklama->Visible());
        // A second Esc from the menu opened the closing screen; this one must leave it shown.
        run.PressEsc();
    });
    run.Step([&] {
        EXPECT_TRUE(Forms().Reklama->Visible());
        run.Click(Forms().Reklama->ExitButton());
    });
    // Reaching this step means the exit button did not end the program.
    run.Step([&] { ADD_FAILURE() << "the program is still running"; });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_FALSE(run.App().ScriptExhausted());
}

TEST(MainMenu, ExitButtonLeavesThroughTheClosingScreen) {
    SKIP_WITHOUT_PACK();
    MenuRun run(800, 600);
    // The menu's own exit button must also lead through the closing screen.
    run.Step([&] { run.Click(MenuRun::Menu().ExitButton()); });
    run.Step([&] {
        EXPECT_TRUE(Forms().Reklama->Visible());
        run.Click(Forms().Reklama->ExitButton());
    });
    run.Step([&] { ADD_FAILURE() << "the program is still running"; });
    EXPECT_EQ(run.Run(), 0);
}

}  // namespace

// The three rows of phonemes on the menu, in both graphics sets: a row button shows its row's
// letters on the four phoneme buttons, keeps the chosen buttons, and each tab keeps its own row.
// A screenshot of each row is kept in <build>/screenshots/ for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "MenuRun.h"
#include "app/Program.h"
#include "gfx/controls/CCheckBut.h"
#include "menu/SettingsPanel.h"
#include "menu/TFormMain.h"
#include "play/CUstGry.h"
#include "play/SettingsRules.h"

namespace {

using menue2e::MenuRun;

// The pictures of the phoneme buttons of each row, without the set's prefix.
const char* const kRowPictures[3][4] = {
    {"S", "Z_g", "C_g", "DZ_g"}, {"SZ", "ZZ_g", "CZ_g", "DZZ_g"}, {"SS", "ZZZ_g", "CC_g", "DZZZ_g"}};
const char* const kRowButtons[3] = {"szereg_S", "szereg_SZ", "szereg_SS"};
const char* const kRowNames[3] = {"S", "SZ", "SS"};

// The screen shows the row's button on, the others off, and the row's letters on the phoneme
// buttons in the states of the record.
void ExpectRow(MenuRun& run, int row) {
    TFormMain& menu = MenuRun::Menu();
    const std::string prefix = menu.Layout().SmallSet() ? "s_" : "b_";
    for (int i = 0; i < 3; ++i) {
        CCheckBut& b = menu.SettingsView().RowButton(i);
        const auto picture = MenuRun::PackPicture(prefix + kRowButtons[i] + (i == row ? "_A" : "_D"));
        EXPECT_TRUE(run.ScreenShows(*picture, b.Left(), b.Top())) << kRowButtons[i];
    }
    const CUstGry& settings = menu.CurrentSettings();
    for (int i = 0; i < 4; ++i) {
        CCheckBut& b = menu.SettingsView().PhonemeButton(i);
        const bool on = settings.HasPhoneme(kMenuRows[static_cast<size_t>(row)][static_cast<size_t>(i)]);
        const auto picture = MenuRun::PackPicture(prefix + kRowPictures[row][i] + (on ? "_A" : "_D"));
        EXPECT_TRUE(run.ScreenShows(*picture, b.Left(), b.Top())) << kRowPictures[row][i];
        EXPECT_EQ(b.IsChecked(), on);
    }
}

void Photograph(MenuRun& run, int row, int width, int height) {
    run.Photograph("menu-row-" + std::string(kRowNames[row]) + "-" + std::to_string(width) + "x" +
                   std::to_string(height) + ".png");
}

class PhonemeRows : public ::testing::TestWithParam<plat::Size> {};

TEST_P(PhonemeRows, RowButtonsShowTheirLettersAndKeepTheChosenButtons) {
    if (!MenuRun::PackBuilt()) GTEST_SKIP() << "the game's data pack is not built";
    const plat::Size size = GetParam();
    MenuRun run(size.Width, size.Height);
    run.Do([&] {
        ExpectRow(run, kRowSS);  // the default: Ś at the start of the word
        Photograph(run, kRowSS, size.Width, size.Height);
        run.Click(MenuRun::Menu().SettingsView().PhonemeButton(2));  // Ć on
        run.Click(MenuRun::Menu().SettingsView().RowButton(kRowSZ));
    });
    run.Do([&] {
        EXPECT_EQ(UstRuvaro().Gloski, GL_SZ | GL_CZ);
        ExpectRow(run, kRowSZ);
        Photograph(run, kRowSZ, size.Width, size.Height);
        run.Click(MenuRun::Menu().SettingsView().PhonemeButton(0));  // SZ off
        run.Click(MenuRun::Menu().SettingsView().RowButton(kRowS));
    });
    run.Do([&] {
        EXPECT_EQ(UstRuvaro().Gloski, GL_C);
        ExpectRow(run, kRowS);
        Photograph(run, kRowS, size.Width, size.Height);
        run.ClickTab(2);  // the memory tab keeps its Ś row
    });
    run.Do([&] {
        EXPECT_EQ(UstVovore2().Gloski, GL_SS);
        ExpectRow(run, kRowSS);
        run.ClickTab(1);
    });
    run.Do([&] { ExpectRow(run, kRowS); });
    run.LeaveFromMenu();
    EXPECT_EQ(run.Run(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sets, PhonemeRows, ::testing::Values(plat::Size{800, 600}, plat::Size{1024, 768}),
                         [](const auto& info) { return std::to_string(info.param.Width); });

}  // namespace

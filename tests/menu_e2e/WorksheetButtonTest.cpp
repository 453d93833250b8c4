// The menu's worksheet button as a therapist meets it: where it stands in both graphics sets, the
// page it writes for the shown tab's settings into the folder the program was started from, and
// what the menu says when the page cannot be written or the settings have no words. A screenshot
// of the menu with the button is kept in <build>/screenshots/ for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "MenuRun.h"
#include "app/Program.h"
#include "app/TFormKomunikat.h"
#include "content/WordTable.h"
#include "gfx/controls/CCheckBut.h"
#include "gfx/controls/CPrzyciskP.h"
#include "menu/SettingsPanel.h"
#include "menu/TFormMain.h"
#include "play/CUstGry.h"
#include "play/SettingsRules.h"

namespace {

using menue2e::MenuRun;
namespace fs = std::filesystem;

// The program starts in a folder of its own, where the menu writes its pages; the test's own
// folder comes back afterwards.
class StartFolder {
public:
    // before_ is captured in the initialiser list, before the folder changes. The directories are
    // created first because fs::current_path throws when the folder does not exist.
    explicit StartFolder(const fs::path& dir) : dir_(dir), before_(fs::current_path()) {
        fs::create_directories(dir_);
        fs::current_path(dir_);
    }
    // The tests declare this after their MenuRun, so it is destroyed first and the working folder
    // is restored before the run is torn down.
    ~StartFolder() { fs::current_path(before_); }
    // Copying is deleted, so only one object restores the folder, and only once.
    StartFolder(const StartFolder&) = delete;
    StartFolder& operator=(const StartFolder&) = delete;
    // The page always goes to this fixed name inside the start folder, which is where the tests
    // look for it and where they block it.
    fs::path Page() const { return dir_ / "Karty pracy.html"; }

private:
    fs::path dir_;
    fs::path before_;
};

// The file is read in binary so line endings come back unchanged. A file that cannot be opened
// yields an empty string, which makes the following checks fail.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each search resumes one character past the last match, so overlapping matches are counted; "aaa"
// holds "aa" twice.
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The rectangles are treated as half-open, so rectangles that only touch do not overlap; with
// a.Right 10 and b.Left 10, the test b.Left < a.Right fails.
bool Overlap(const plat::Rect& a, const plat::Rect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// One run per screen size, 800x600 and 1024x768, one for each graphics set.
class WorksheetButtonPlace : public ::testing::TestWithParam<plat::Size> {};

TEST_P(WorksheetButtonPlace, StandsInTheBottomRowCoversNothingAndLeavesWithTheRecordingsTab) {
    if (!MenuRun::PackBuilt()) GTEST_SKIP() << "the game's data pack is not built";
    const plat::Size size = GetParam();
    MenuRun run(size.Width, size.Height);
    run.Do([&] {
        TFormMain& menu = MenuRun::Menu();
        const CPrzyciskP& button = menu.SettingsView().WorksheetButton();
        // Inside the lambda, a failed ASSERT returns only from this step, not from the whole test.
        ASSERT_TRUE(button.Visible());
        EXPECT_EQ(button.Width(), 70);  // the pack's own picture was found
        EXPECT_EQ(button.Height(), 60);
        // The button shares the About button's row and stands to its left.
        EXPECT_EQ(button.Top(), menu.AboutButton().Top());
        EXPECT_LT(button.Left(), menu.AboutButton().Left());
        // Both the first and the last pixel of the button, at Left+Width-1 and Top+Height-1, must
        // lie inside the set's area on the display.
        const plat::Rect set = plat::Rect::FromSize(Display().OffsetX, Display().OffsetY, Display().SetWidth,
                                                    Display().SetHeight);
        EXPECT_TRUE(set.Contains(button.Left(), button.Top()));
        EXPECT_TRUE(set.Contains(button.Left() + button.Width() - 1, button.Top() + button.Height() - 1));
        // Each other visible control on the menu is checked against the button; hidden controls
        // may lie under it.
        for (const plat::Control* other : menu.Controls()) {
            if (other == &button || !other->Visible()) continue;
            EXPECT_FALSE(Overlap(other->BoundsRect(), button.BoundsRect()))
                << "covers the control at " << other->Left() << "," << other->Top();
        }
        // The file gets names such as menu-worksheet-800x600.png.
        run.Photograph("menu-worksheet-" + std::to_string(size.Width) + "x" + std::to_string(size.Height) + ".png");
        run.ClickTab(TFormMain::kRecordingsTab);  // the recordings tab
    });
    run.Do([&] {
        EXPECT_EQ(MenuRun::Menu().CurrentTab(), TFormMain::kRecordingsTab);
        EXPECT_FALSE(MenuRun::Menu().SettingsView().WorksheetButton().Visible());
        // Tab 3 is a settings tab, where the button must show again.
        run.ClickTab(3);
    });
    run.Do([&] { EXPECT_TRUE(MenuRun::Menu().SettingsView().WorksheetButton().Visible()); });
    // The run must end with exit code 0 once the menu is left.
    run.LeaveFromMenu();
    EXPECT_EQ(run.Run(), 0);
}

// The size suffix, for example 800x600, names each instance.
INSTANTIATE_TEST_SUITE_P(Screens, WorksheetButtonPlace, ::testing::Values(plat::Size{800, 600}, plat::Size{1024, 768}),
                         [](const auto& info) {
                             return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height);
                         });

TEST(WorksheetButton, WritesTheShownTabsSettingsIntoTheStartFolderAndOpensThePage) {
    if (!MenuRun::PackBuilt()) GTEST_SKIP() << "the game's data pack is not built";
    MenuRun run(800, 600);
    // The start folder is made under the run's temporary path, so the page never lands in the
    // test's own folder.
    StartFolder start(run.TempPath() / "start");
    run.Step([&] { run.ClickTab(2); });                                 // the memory game's tab
    run.Step([&] { run.Click(MenuRun::Menu().SettingsView().RowButton(kRowSZ)); });     // SZ instead of Ś
    run.Step([&] { run.Click(MenuRun::Menu().SettingsView().PositionButton(1)); });     // śródgłos on
    run.Step([&] { run.Click(MenuRun::Menu().SettingsView().PositionButton(0)); });     // nagłos off
    // The three clicks must have reached UstVovore2 before the button is pressed, so the page
    // reflects these settings.
    run.Step([&] {
        EXPECT_EQ(UstVovore2().Gloski, GL_SZ);
        EXPECT_EQ(UstVovore2().Pozycja, POS_SRODGLOS);
        run.Click(MenuRun::Menu().SettingsView().WorksheetButton());
    });
    run.Step([&] {
        ASSERT_TRUE(fs::exists(start.Page()));
        // Exactly one page is opened, and it is the one just written.
        EXPECT_EQ(run.OpenedPages(), std::vector<std::string>{start.Page().string()});
        const std::string html = ReadText(start.Page());
        EXPECT_NE(html.find("<h1>Głoska SZ w środku wyrazu</h1>"), std::string::npos);
        size_t words = 0;
        // Every word flagged both for SZ and for the middle of the word must appear as an image's
        // alt text; that count also gives the number of pictures expected.
        for (const WordSource& w : WordTable())
            if ((w.Flags & GL_SZ) && (w.Flags & POS_SRODGLOS)) {
                ++words;
                EXPECT_NE(html.find(std::string("alt=\"") + w.Word + "\""), std::string::npos) << w.Key;
            }
        EXPECT_EQ(Count(html, "<img class=\"picture\" src=\"data:image/jpeg;base64,"), words);
        // The count of headings is rounded up: 13 words give 2 sheets, 12 give 1, and none give 0.
        EXPECT_EQ(Count(html, "<h1>"), (words + 11) / 12);  // twelve cards a sheet
        // A successful write shows neither a message box nor the notice form.
        EXPECT_TRUE(run.App().MessageBoxes().empty());
        EXPECT_FALSE(Forms().Komunikat->Visible());
        EXPECT_EQ(UstVovore2().Gloski, GL_SZ);  // the settings stay as they were
    });
    run.LeaveFromMenu();
    EXPECT_EQ(run.Run(), 0);
}

TEST(WorksheetButton, TellsWhenThePageCannotBeWrittenOrTheSettingsHaveNoWords) {
    if (!MenuRun::PackBuilt()) GTEST_SKIP() << "the game's data pack is not built";
    MenuRun run(800, 600);
    run.UseWords(OriginalWords());  // all at the start of the word
    // Message boxes are answered at once, so the failed write does not hold up the next step.
    run.App().AnswerMessageBoxesAtOnce(true);
    StartFolder start(run.TempPath() / "start");
    // A folder under the page's name makes the write fail, and the box text must say so.
    fs::create_directory(start.Page());  // a folder stands where the page should go
    // Checks that the notice shows the text for the given number, then clicks its Stop button so
    // the next step starts with the notice closed.
    auto expectNotice = [&](int number) {
        ASSERT_TRUE(Forms().Komunikat->Visible());
        EXPECT_EQ(Forms().Komunikat->vL_Komunikat().Caption(), TFormKomunikat::TextOf(static_cast<int16_t>(number)));
        run.Click(Forms().Komunikat->StopButton());
    };
    run.Step([&] { run.Click(MenuRun::Menu().SettingsView().WorksheetButton()); });
    run.Step([&] {
        // rfind with position 0 is used as a starts-with check on the box text.
        ASSERT_EQ(run.App().MessageBoxes().size(), 1u);
        const plat::MessageBoxRecord& box = run.App().MessageBoxes()[0];
        EXPECT_EQ(box.Caption, "Mowiaki - Błąd");
        EXPECT_EQ(box.Text.rfind("Nie udało się zapisać kart pracy.\n\n", 0), 0u) << box.Text;
        EXPECT_NE(box.Text.find("jest folderem"), std::string::npos) << box.Text;
        // The blocking folder is left as it was, and no page is opened.
        EXPECT_TRUE(fs::is_directory(start.Page()));
        EXPECT_TRUE(run.OpenedPages().empty());
        // The folder is removed so that only the missing words can stop the next presses. Since
        // the words in use all start the word, middle position alone has none.
        fs::remove(start.Page());
        run.Click(MenuRun::Menu().SettingsView().PositionButton(1));  // śródgłos on
        run.Click(MenuRun::Menu().SettingsView().PositionButton(0));  // nagłos off
    });
    run.Step([&] { run.Click(MenuRun::Menu().SettingsView().WorksheetButton()); });
    // Settings with no words bring a notice instead of a page.
    run.Step([&] { expectNotice(kNoticeMorePhonemesOrPositions); });
    run.Step([&] {
        run.Click(MenuRun::Menu().SettingsView().PositionButton(2));  // wygłos on
        run.Click(MenuRun::Menu().SettingsView().PositionButton(1));  // śródgłos off
        run.Click(MenuRun::Menu().SettingsView().PhonemeButton(1));   // Ź on
        run.Click(MenuRun::Menu().SettingsView().PhonemeButton(0));   // Ś off
    });
    run.Step([&] {
        // With Ź at the end of the word set, the notice differs from the one for settings with no
        // words.
        EXPECT_EQ(UstRuvaro().Gloski, GL_ZZZ);
        EXPECT_EQ(UstRuvaro().Pozycja, POS_WYGLOS);
        run.Click(MenuRun::Menu().SettingsView().WorksheetButton());
    });
    run.Step([&] { expectNotice(kNoticeVoicedAtTheEnd); });
    run.Step([&] {
        // Neither notice writes a page or opens one, and the single message box from the failed
        // write stays the only one.
        EXPECT_FALSE(fs::exists(start.Page()));
        EXPECT_TRUE(run.OpenedPages().empty());
        EXPECT_EQ(run.App().MessageBoxes().size(), 1u);
    });
    run.LeaveFromMenu();
    EXPECT_EQ(run.Run(), 0);
}

}  // namespace

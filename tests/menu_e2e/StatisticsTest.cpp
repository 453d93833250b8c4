// The statistics file and the end-of-game summary in a running program, driven as a game drives
// them: a counted game leaves one record and shows its summary over the menu; an abandoned game
// leaves none.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "MenuRun.h"
#include "app/Program.h"
#include "app/TFormReklama.h"
#include "gfx/controls/CPrzyciskP.h"
#include "menu/SettingsPanel.h"
#include "menu/TFormMain.h"
#include "platform/Application.h"
#include "play/CStatRec.h"
#include "play/CUstGry.h"
#include "play/TFormKoniecGry.h"

namespace {

using menue2e::MenuRun;
using Bytes = std::vector<uint8_t>;

Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The rating picture shows in the summary's top band, away from its rounded corners.
bool SummaryShows(MenuRun& run, const char* picturePath) {
    const auto picture = MenuRun::JpegPicture(picturePath);
    const TFormKoniecGry& form = *Forms().KoniecGry;
    for (int y = 40; y < 160; y += 3)
        for (int x = 40; x < 560; x += 3)
            if (run.App().Pixel(form.Left() + x, form.Top() + y) != picture->Pixel(x, y)) return false;
    return true;
}

TEST(Statistics, CountedGameLeavesARecordAndItsSummary) {
    if (!MenuRun::PackBuilt()) GTEST_SKIP() << "the game's data pack is not built";
    MenuRun run(800, 600);
    const std::filesystem::path file = run.ProgramDir() / "prgst3.stt";
    std::optional<int> answer;
    run.Step([&] {
        const Bytes header = ReadFile(file);
        ASSERT_EQ(header.size(), 20u);  // created at start-up with its header
        EXPECT_EQ(Bytes(header.begin(), header.begin() + 4), (Bytes{3, 0, 0, 0}));
        CStatRec& stats = *StatRec();
        stats.BeginGame(UstVovore2());
        run.App().Wait(75000);
    });
    run.Step([&] {
        CStatRec& stats = *StatRec();
        for (int i = 0; i < 3; ++i) stats.AddCorrect();
        for (int i = 0; i < 5; ++i) stats.AddWrong();
        stats.AddHint();
        stats.EndGame();
        EXPECT_TRUE(stats.WriteRecord(true));
        answer = Forms().KoniecGry->ShowModal();
    });
    run.Step([&] {
        TFormKoniecGry& summary = *Forms().KoniecGry;
        EXPECT_TRUE(summary.Visible());
        EXPECT_EQ(summary.lab_Czas->Caption(), "1 min 15 s");
        EXPECT_EQ(summary.lab_Dobre->Caption(), "3");
        EXPECT_EQ(summary.lab_Zle->Caption(), "5");
        EXPECT_EQ(summary.lab_Pomoc->Caption(), "1");
        EXPECT_TRUE(SummaryShows(run, "Data/Intf/Spec/mStatsM.xji"));
        // Centred over the menu.
        EXPECT_EQ(summary.Left(), (800 - 600) / 2);
        EXPECT_EQ(summary.Top(), (600 - 450) / 2);
        run.PressEsc();
    });
    run.Step([&] {
        EXPECT_EQ(answer, TFormKoniecGry::kKoniec);
        EXPECT_FALSE(Forms().KoniecGry->Visible());
        const Bytes file44 = ReadFile(file);
        ASSERT_EQ(file44.size(), 20u + 44u);
        EXPECT_EQ(file44[20], 2);       // IdGry of the memory game
        EXPECT_EQ(file44[20 + 26], 75);  // Czas
        // An abandoned game: two minutes without any action.
        StatRec()->BeginGame(UstRuvaro());
        StatRec()->AddCorrect();
        run.App().Wait(CStatRec::kIdleMs);
    });
    run.Step([&] {
        CStatRec& stats = *StatRec();
        stats.EndGame();
        EXPECT_FALSE(stats.WriteRecord(true));
        EXPECT_EQ(ReadFile(file).size(), 20u + 44u);
        answer = Forms().KoniecGry->ShowModal();
    });
    run.Step([&] {
        // The summary still shows the game and its rating (one right answer, none wrong).
        EXPECT_EQ(Forms().KoniecGry->lab_Czas->Caption(), "2 min 0 s");
        EXPECT_TRUE(SummaryShows(run, "Data/Intf/Spec/mStatsG.xji"));
        run.Click(Forms().KoniecGry->PlayAgainButton());
    });
    run.Step([&] {
        EXPECT_EQ(answer, TFormKoniecGry::kOdNowa);
        run.PressEsc();
    });
    run.Step([&] { run.Click(Forms().Reklama->ExitButton()); });
    EXPECT_EQ(run.Run(), 0);
}

}  // namespace

namespace {

// The child's folder goes while the program runs (deleted by hand, a removed stick): the summary
// says that the game was not saved and why, and the settings saved after each click say their
// failure once, not at every click.
TEST(Statistics, ALostRecordIsSaidOnTheSummaryAndAFailedSettingsSaveOnce) {
    if (!MenuRun::PackBuilt()) GTEST_SKIP() << "the game's data pack is not built";
    MenuRun run(800, 600);
    run.SetArgs({"--child", "Ala"});
    const auto settingsWarnings = [] {
        int count = 0;
        for (const auto& box : plat::App().MessageBoxLog()) count += box.Text.find("ustawień") != std::string::npos;
        return count;
    };
    run.Step([&] {
        std::filesystem::remove_all(StatRec()->FilePath().parent_path());
        run.StartGameFromMenu(2);
    });
    run.Step([&] { run.PressEsc(); });
    run.Step([&] {
        TFormKoniecGry& summary = *Forms().KoniecGry;
        ASSERT_TRUE(summary.Visible());
        ASSERT_TRUE(summary.lab_Zapis->Visible()) << "the lost record is not said";
        EXPECT_NE(summary.lab_Zapis->Caption().find("nie udało się zapisać"), std::string::npos);
        EXPECT_NE(summary.lab_Zapis->Caption().find("nie istnieje"), std::string::npos);
        run.Photograph("summary-record-lost.png");
        run.ClickEnd();
    });
    run.Step([&] {
        EXPECT_EQ(settingsWarnings(), 0);
        run.Click(MenuRun::Menu().SettingsView().LevelButton(1));
    });
    run.Step([&] { run.Click(MenuRun::Menu().SettingsView().LevelButton(2)); });
    run.Step([&] { EXPECT_EQ(settingsWarnings(), 1); });
    run.LeaveFromMenu();
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.App().StepsLeft(), 0u);
}

}  // namespace

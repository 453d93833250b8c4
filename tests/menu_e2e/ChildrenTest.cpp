// Children in the running program: each child's games go into its own statistics file, the menu
// shows whose session it is and that child's settings, the first child takes over the earlier
// files only when the therapist says so, and the child-proof mode keeps the child in the menu.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "MenuRun.h"
#include "app/Program.h"
#include "app/TFormOProgramie.h"
#include "app/TFormPytanie.h"
#include "app/TFormReklama.h"
#include "gfx/controls/CCheckBut.h"
#include "gfx/controls/CPrzyciskP.h"
#include "menu/ChildLine.h"
#include "menu/RecordingsPanel.h"
#include "menu/RecordingsTab.h"
#include "menu/SettingsPanel.h"
#include "menu/TFormDziecko.h"
#include "menu/TFormMain.h"
#include "platform/Application.h"
#include "platform/PaintBox.h"
#include "platform/WindowManager.h"
#include "play/CStatRec.h"
#include "play/CUstGry.h"
#include "play/ChildProfiles.h"
#include "play/SettingsFile.h"
#include "play/TFormKoniecGry.h"
#include "recording/TFormMojGlos.h"

namespace {

namespace fs = std::filesystem;
using menue2e::MenuRun;
using testsupport::GameRecord;

constexpr int kMemoryTab = 2;

template <class F>
F* ActiveForm() {
    return dynamic_cast<F*>(plat::App().Windows().Active());
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The child form is open: the name typed into its field and added.
void AddChild(MenuRun& run, const std::string& name) {
    TFormDziecko* form = ActiveForm<TFormDziecko>();
    ASSERT_NE(form, nullptr) << "the child form is not open";
    run.Click(form->NameEdit());
    run.App().Type(name);
    run.Click(form->AddButton());
}

// The child form is open: the child of that name picked from the list, then "Zmień".
void PickChild(MenuRun& run, const std::string& name) {
    TFormDziecko* form = ActiveForm<TFormDziecko>();
    ASSERT_NE(form, nullptr) << "the child form is not open";
    for (int i = 0; i < form->VisibleRows(); ++i) {
        if (form->Row(i).Visible() && form->Row(i).Caption() == name) {
            run.Click(form->Row(i));
            run.Click(form->ChooseButton());
            return;
        }
    }
    ADD_FAILURE() << name << " is not in the list";
}

// A memory game from the menu, stopped at once with Esc, and the summary's end.
void PlayAndStopMemory(MenuRun& run) {
    run.Step([&] { run.StartGameFromMenu(kMemoryTab); });
    run.Step([&] { run.PressEsc(); });
    run.Step([&] {
        ASSERT_TRUE(MenuRun::Summary().Visible());
        run.ClickEnd();
    });
}

class Children : public ::testing::Test {
protected:
    void SetUp() override {
        if (!MenuRun::PackBuilt()) GTEST_SKIP() << "the game's data pack is not built";
    }
};

TEST_F(Children, TwoChildrenEachPlayAGameAndEachFileHoldsOnlyItsOwnRecord) {
    MenuRun run(1024, 768);
    run.SetArgs({"--child", "Ala"});
    const ChildProfiles profiles(run.ProgramDir());
    run.Step([&] { EXPECT_EQ(MenuRun::Menu().ChildView().Label().Caption(), "Ćwiczy: Ala"); });
    PlayAndStopMemory(run);
    run.Step([&] { run.Click(MenuRun::Menu().ChildView().Button()); });
    run.Step([&] { AddChild(run, "Ola"); });
    run.Step([&] {
        EXPECT_EQ(MenuRun::Menu().ChildView().Label().Caption(), "Ćwiczy: Ola");
        run.Click(MenuRun::Menu().SettingsView().LevelButton(1));  // Ola plays with more tasks: her record shows it
    });
    PlayAndStopMemory(run);
    run.LeaveFromMenu();
    EXPECT_EQ(run.Run(), 0);

    const auto ala = profiles.Find("Ala");
    const auto ola = profiles.Find("Ola");
    ASSERT_TRUE(ala && ola);
    const std::vector<GameRecord> alas = MenuRun::RecordsIn(ala->Folder / "prgst3.stt");
    const std::vector<GameRecord> olas = MenuRun::RecordsIn(ola->Folder / "prgst3.stt");
    ASSERT_EQ(alas.size(), 1u);
    ASSERT_EQ(olas.size(), 1u);
    EXPECT_EQ(alas[0].Game, CUstGry::kVovore2);
    EXPECT_EQ(alas[0].Level, CUstGry::kMalo);
    EXPECT_EQ(olas[0].Game, CUstGry::kVovore2);
    EXPECT_EQ(olas[0].Level, CUstGry::kSrednio);
    // The games of a child never went into the program's own file, which was never made.
    EXPECT_FALSE(fs::exists(run.ProgramDir() / "prgst3.stt"));
    EXPECT_EQ(profiles.LastChild()->Name, "Ola");
}

TEST_F(Children, SwitchingChildrenSwitchesTheSettingsOnTheMenu) {
    MenuRun run(1024, 768);
    run.SetArgs({"--child", "Ala"});
    const auto shows = [](int level, int row, const char* who) {
        TFormMain& menu = MenuRun::Menu();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(menu.SettingsView().LevelButton(i).IsChecked(), i == level) << who << " level " << i;
            EXPECT_EQ(menu.SettingsView().RowButton(i).IsChecked(), i == row) << who << " row " << i;
        }
    };
    PlayAndStopMemory(run);  // on the memory tab
    run.Step([&] {
        run.Click(MenuRun::Menu().SettingsView().LevelButton(2));
        run.Click(MenuRun::Menu().SettingsView().RowButton(1));
    });
    run.Step([&] {
        shows(2, 1, "Ala");
        run.Click(MenuRun::Menu().ChildView().Button());
    });
    run.Step([&] { AddChild(run, "Ola"); });
    run.Step([&] {
        EXPECT_EQ(MenuRun::Menu().CurrentTab(), kMemoryTab);
        shows(0, 2, "Ola");  // a new child starts with Ś at the start of a word, few tasks
        run.Click(MenuRun::Menu().ChildView().Button());
    });
    run.Step([&] { PickChild(run, "Ala"); });
    run.Step([&] {
        EXPECT_EQ(MenuRun::Menu().ChildView().Label().Caption(), "Ćwiczy: Ala");
        shows(2, 1, "Ala again");
        EXPECT_EQ(UstVovore2().Gloski, GL_SZ);
        EXPECT_EQ(StatRec()->FilePath(), ChildProfiles(run.ProgramDir()).Find("Ala")->Folder / "prgst3.stt");
    });
    run.LeaveFromMenu();
    EXPECT_EQ(run.Run(), 0);
}

TEST_F(Children, TheRecordingsTabShowsTheRecordingsOfTheChildOfTheSession) {
    MenuRun run(1024, 768);
    ChildProfiles profiles(run.ProgramDir());
    const auto ala = profiles.Add("Ala", nullptr);
    ASSERT_TRUE(ala);
    WriteAll(ala->Folder / "Nagrane" / "record.xtr", "[Nagranie0]\r\nPlik=Nagranie0\r\nNazwa=Ala mowi\r\n");
    run.SetArgs({"--child", "Ala"});
    constexpr int kRecordingsTab = TFormMain::kRecordingsTab;
    const auto firstName = [] { return MenuRun::Menu().RecordingsView().Recordings()->RowName(0); };
    run.Step([&] {
        for (int y = 0; y < MenuRun::Menu().g_Menu->Height(); y += 5) {
            if (MenuRun::Menu().TabAt(y) != kRecordingsTab) continue;
            run.ClickStrip(y + 20);
            break;
        }
    });
    run.Step([&] {
        ASSERT_EQ(MenuRun::Menu().CurrentTab(), kRecordingsTab);
        EXPECT_EQ(firstName(), "Ala mowi");
        run.Click(MenuRun::Menu().ChildView().Button());
    });
    run.Step([&] { AddChild(run, "Ola"); });
    run.Step([&] {
        EXPECT_EQ(firstName(), "");
        run.Click(MenuRun::Menu().ChildView().Button());
    });
    run.Step([&] { PickChild(run, "Ala"); });
    run.Step([&] {
        EXPECT_EQ(firstName(), "Ala mowi");
        run.Photograph("child-recordings-tab.png");
    });
    run.LeaveFromMenu();
    EXPECT_EQ(run.Run(), 0);
}

TEST_F(Children, StartUpOpensWithTheChildOfTheLastRunAndItsSettings) {
    MenuRun run(800, 600);
    ChildProfiles profiles(run.ProgramDir());
    const auto ola = profiles.Add("Ola", nullptr);
    const auto ala = profiles.Add("Ala", nullptr);
    ASSERT_TRUE(ola && ala);
    ApplyGameSettingsText("Vovore2.poziom=2\nVovore2.pozycje=8192\nVovore2.gloski=64\nVovore2.szereg=0\n");
    ASSERT_TRUE(SaveGameSettings(ola->Folder / kChildSettingsFile));
    ApplyDefaults();
    ASSERT_TRUE(profiles.SetLastChild(*ola));
    run.Step([&] { EXPECT_EQ(MenuRun::Menu().ChildView().Label().Caption(), "Ćwiczy: Ola"); });
    PlayAndStopMemory(run);
    run.Step([&] {
        TFormMain& menu = MenuRun::Menu();
        EXPECT_TRUE(menu.SettingsView().LevelButton(1).IsChecked());
        EXPECT_TRUE(menu.SettingsView().RowButton(0).IsChecked());
        EXPECT_TRUE(menu.SettingsView().PositionButton(1).IsChecked());
        EXPECT_FALSE(menu.SettingsView().PositionButton(0).IsChecked());
    });
    run.LeaveFromMenu();
    EXPECT_EQ(run.Run(), 0);
    const std::vector<GameRecord> records = MenuRun::RecordsIn(ola->Folder / "prgst3.stt");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Level, 2);
    EXPECT_EQ(records[0].Phonemes, GL_C);
    EXPECT_EQ(records[0].Positions, POS_SRODGLOS);
    EXPECT_TRUE(MenuRun::RecordsIn(ala->Folder / "prgst3.stt").empty());
}

// A crash (kill -9) while the takeover question is open leaves the child's folder made: the next
// start asks again, and Tak then moves the files. A crash between the two moves of Tak leaves the
// statistics moved and the recordings not: the next start finishes the move by itself.
TEST_F(Children, ATakeoverCutShortByACrashIsTakenUpAtTheNextStart) {
    std::string earlierStats(20, '\0');
    earlierStats[0] = 3;
    earlierStats += std::string(44, '\0');
    const std::string earlierCatalogue = "[Nagranie1]\nNazwa=Ala\n";
    fs::path crashState;  // the user folder as the crash left it
    {
        MenuRun first(1024, 768);
        WriteAll(first.ProgramDir() / "prgst3.stt", earlierStats);
        WriteAll(first.ProgramDir() / "Nagrane" / "record.xtr", earlierCatalogue);
        crashState = first.TempPath().parent_path() / (first.TempPath().filename().string() + "-crash");
        first.Step([&] { first.Click(MenuRun::Menu().ChildView().Button()); });
        first.Step([&] { AddChild(first, "Ala"); });
        first.Step([&] {
            ASSERT_NE(ActiveForm<TFormPytanie>(), nullptr);
            // What kill -9 leaves now: the files of the user folder as they are.
            fs::create_directories(crashState);
            for (const char* name : {"prgst3.stt", "mowiaki.ini", "Nagrane", "dzieci"})
                if (fs::exists(first.ProgramDir() / name))
                    fs::copy(first.ProgramDir() / name, crashState / name, fs::copy_options::recursive);
        });
        first.Run();
    }
    MenuRun next(1024, 768);
    fs::copy(crashState, next.ProgramDir(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove_all(crashState);
    next.Step([&] {
        TFormPytanie* question = ActiveForm<TFormPytanie>();
        ASSERT_NE(question, nullptr) << "the interrupted question is not asked again";
        next.Click(question->YesButton());
    });
    next.Step([&] { EXPECT_EQ(MenuRun::Menu().ChildView().Label().Caption(), "Ćwiczy: Ala"); });
    next.LeaveFromMenu();
    EXPECT_EQ(next.Run(), 0);
    const auto ala = ChildProfiles(next.ProgramDir()).Find("Ala");
    ASSERT_TRUE(ala);
    EXPECT_EQ(ReadAll(ala->Folder / "prgst3.stt"), earlierStats);
    EXPECT_EQ(ReadAll(ala->Folder / "Nagrane" / "record.xtr"), earlierCatalogue);
    EXPECT_FALSE(ChildProfiles(next.ProgramDir()).PendingTakeoverOf());

    // Cut between the moves: the statistics are the child's already, the recordings are not.
    MenuRun last(1024, 768);
    ChildProfiles profiles(last.ProgramDir());
    const auto ola = profiles.Add("Ola", nullptr);
    ASSERT_TRUE(ola);
    WriteAll(ola->Folder / "prgst3.stt", earlierStats);
    WriteAll(last.ProgramDir() / "Nagrane" / "record.xtr", earlierCatalogue);
    ASSERT_TRUE(profiles.SetPendingTakeover(*ola, ChildProfiles::Takeover::Accepted));
    last.Step([&] {
        EXPECT_EQ(ActiveForm<TFormPytanie>(), nullptr);
        EXPECT_EQ(MenuRun::Menu().ChildView().Label().Caption(), "Ćwiczy: Ola");
    });
    last.LeaveFromMenu();
    EXPECT_EQ(last.Run(), 0);
    EXPECT_EQ(ReadAll(ola->Folder / "Nagrane" / "record.xtr"), earlierCatalogue);
    EXPECT_FALSE(fs::exists(last.ProgramDir() / "Nagrane"));
    EXPECT_FALSE(profiles.PendingTakeoverOf());
}

// A portable copy: the program's own folder holds the user's files and other accounts use it.
// Adding a child makes the children's folder for its owner only and leaves the program's folder
// as it was.
TEST_F(Children, AddingAChildKeepsThePermissionsOfTheProgramsFolder) {
    MenuRun run(800, 600);
    fs::permissions(run.ProgramDir(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                          fs::perms::others_read | fs::perms::others_exec);
    const fs::perms before = fs::status(run.ProgramDir()).permissions();
    run.SetArgs({"--child", "Ala"});
    run.LeaveFromMenu();
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(fs::status(run.ProgramDir()).permissions(), before);
    EXPECT_EQ(fs::status(run.ProgramDir() / "dzieci").permissions(), fs::perms::owner_all);
}

// Before the first child the program uses its own files; adding the first child asks whether the
// child takes them over.
class FirstChild : public Children, public ::testing::WithParamInterface<bool> {};

TEST_P(FirstChild, TakesOverTheEarlierFilesOnlyWhenTheTherapistSaysSo) {
    const bool takeOver = GetParam();
    MenuRun run(1024, 768);
    const fs::path earlierStats = run.ProgramDir() / "prgst3.stt";
    const fs::path earlierCatalogue = run.ProgramDir() / "Nagrane" / "record.xtr";
    std::string stats(20, '\0');
    stats[0] = 3;
    std::string record(44, '\0');
    record[0] = 2;    // the memory game
    record[20] = 1;   // Poziom
    stats += record;
    WriteAll(earlierStats, stats);
    WriteAll(earlierCatalogue, "[Nagranie1]\nNazwa=Ala\n");
    WriteAll(run.ProgramDir() / "Nagrane" / "nagr1.wav", "RIFF");

    run.Step([&] {
        EXPECT_EQ(MenuRun::Menu().ChildView().Button().Caption(), "Dodaj dziecko");
        EXPECT_EQ(StatRec()->FilePath(), earlierStats);
        if (takeOver) run.Photograph("child-menu-before-children.png");
        run.Click(MenuRun::Menu().ChildView().Button());
    });
    run.Step([&] { AddChild(run, "Ala"); });
    run.Step([&] {
        TFormPytanie* question = ActiveForm<TFormPytanie>();
        ASSERT_NE(question, nullptr) << "no question about the earlier files";
        EXPECT_NE(question->QuestionLabel().Caption().find("Ala"), std::string::npos);
        if (takeOver) run.Photograph("child-question.png");
        run.Click(takeOver ? question->YesButton() : question->NoButton());
    });
    run.Step([&] {
        EXPECT_EQ(MenuRun::Menu().ChildView().Label().Caption(), "Ćwiczy: Ala");
        EXPECT_EQ(MenuRun::Menu().ChildView().Button().Caption(), "Zmień dziecko");
    });
    run.LeaveFromMenu();
    EXPECT_EQ(run.Run(), 0);

    const auto ala = ChildProfiles(run.ProgramDir()).Find("Ala");
    ASSERT_TRUE(ala);
    if (takeOver) {
        EXPECT_EQ(ReadAll(ala->Folder / "prgst3.stt"), stats);
        EXPECT_EQ(ReadAll(ala->Folder / "Nagrane" / "record.xtr"), "[Nagranie1]\nNazwa=Ala\n");
        EXPECT_TRUE(fs::exists(ala->Folder / "Nagrane" / "nagr1.wav"));
        EXPECT_FALSE(fs::exists(earlierStats));
        EXPECT_FALSE(fs::exists(earlierCatalogue));
    } else {
        EXPECT_EQ(ReadAll(earlierStats), stats);
        EXPECT_EQ(ReadAll(earlierCatalogue), "[Nagranie1]\nNazwa=Ala\n");
        EXPECT_EQ(ReadAll(ala->Folder / "prgst3.stt").size(), 20u);  // a file of her own, no games yet
        EXPECT_FALSE(fs::exists(ala->Folder / "Nagrane" / "nagr1.wav"));
    }
}

INSTANTIATE_TEST_SUITE_P(YesAndNo, FirstChild, ::testing::Bool());

// The child-proof mode: nothing a child reaches in the menu leaves the program, changes the
// session or deletes anything, and what would is hidden or greyed; games still end as always.
// Shift+Ctrl+Esc gives the menu back to the therapist.
TEST_F(Children, TheChildProofModeHoldsAgainstEveryWayOutUntilShiftCtrlEsc) {
    MenuRun run(1024, 768);
    run.SetArgs({"--kiosk", "--child", "Ala"});
    std::vector<std::string> opened;
    run.Step([&] {
        TFormMain& menu = MenuRun::Menu();
        EXPECT_TRUE(menu.Kiosk());
        EXPECT_FALSE(menu.ExitButton().Visible());
        EXPECT_FALSE(menu.SettingsView().WorksheetButton().Visible());
        EXPECT_FALSE(menu.ChildView().Button().Enabled());
        run.PressEsc();
        run.App().Quit();  // Alt+F4 or the title bar's close button
        run.Click(menu.ChildView().Button());
    });
    run.Step([&] {
        EXPECT_FALSE(Forms().Reklama->Visible());
        EXPECT_TRUE(MenuRun::Menu().Visible());
        EXPECT_EQ(ActiveForm<TFormDziecko>(), nullptr) << "the child form opened";
        run.Click(MenuRun::Menu().AboutButton());
    });
    run.Step([&] {
        TFormOProgramie* about = Forms().OProgramie;
        ASSERT_TRUE(about->Visible());
        EXPECT_FALSE(about->LinksActive());
        about->OpenAddress = [&](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        run.Click(about->LabelF(6));
        run.Click(about->LabelF(7));
    });
    run.Step([&] {
        EXPECT_TRUE(opened.empty()) << opened.front();
        run.PressEsc();
    });
    // The therapist's own recordings are out of reach on the recordings tab.
    run.Step([&] { run.ClickTab(TFormMain::kRecordingsTab); });
    run.Step([&] {
        plat::PaintBox* ownVoice = MenuRun::Menu().RecordingsView().OwnVoiceButton();
        ASSERT_NE(ownVoice, nullptr);
        ASSERT_TRUE(ownVoice->Visible());
        const plat::Point middle = ownVoice->ClientToForm({ownVoice->Width() / 2, 2});
        EXPECT_EQ(run.App().Pixel(middle.X, middle.Y), plat::MakeColour(150, 155, 165)) << "not drawn as inert";
        run.Click(*ownVoice);
    });
    run.Step([&] {
        EXPECT_EQ(ActiveForm<TFormMojGlos>(), nullptr) << "the own voice form opened";
        run.ClickTab(1);
    });
    // A game still ends with Esc, back on the menu.
    PlayAndStopMemory(run);
    run.Step([&] {
        EXPECT_FALSE(Forms().Reklama->Visible());
        EXPECT_TRUE(MenuRun::Menu().Visible());
        run.App().KeyWith(plat::VK_ESCAPE, plat::ssShift | plat::ssCtrl);
    });
    run.Step([&] {
        TFormMain& menu = MenuRun::Menu();
        EXPECT_FALSE(Forms().Reklama->Visible()) << "Shift+Ctrl+Esc ends the mode, not the program";
        EXPECT_FALSE(menu.Kiosk());
        EXPECT_TRUE(menu.ExitButton().Visible());
        EXPECT_TRUE(menu.SettingsView().WorksheetButton().Visible());
        EXPECT_TRUE(menu.ChildView().Button().Enabled());
        EXPECT_TRUE(Forms().OProgramie->LinksActive());
    });
    run.LeaveFromMenu();
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.App().StepsLeft(), 0u);
}

// Ticking the mode in the child form takes effect at once and holds from the next start;
// unticking, once Shift+Ctrl+Esc has given the form back, does the same the other way.
TEST_F(Children, TheChildProofModeTickedInTheChildFormHoldsAtOnceAndFromTheNextStart) {
    MenuRun run(800, 600);
    const auto tickInChildForm = [&] {
        run.Step([&] { run.Click(MenuRun::Menu().ChildView().Button()); });
        run.Step([&] {
            TFormDziecko* form = ActiveForm<TFormDziecko>();
            ASSERT_NE(form, nullptr);
            EXPECT_NE(form->KioskButton().Caption().find("Shift+Ctrl+Esc"), std::string::npos);
            run.Click(form->KioskButton());
        });
        run.Step([&] {
            TFormDziecko* form = ActiveForm<TFormDziecko>();
            ASSERT_NE(form, nullptr);
            run.Click(form->CancelButton());
        });
    };
    tickInChildForm();
    run.Step([&] {
        EXPECT_TRUE(MenuRun::Menu().Kiosk());
        EXPECT_TRUE(ChildProfiles(run.ProgramDir()).KioskAtStart());
        run.PressEsc();
    });
    run.Step([&] {
        EXPECT_FALSE(Forms().Reklama->Visible());
        run.App().KeyWith(plat::VK_ESCAPE, plat::ssShift | plat::ssCtrl);
    });
    tickInChildForm();
    run.Step([&] {
        EXPECT_FALSE(MenuRun::Menu().Kiosk());
        EXPECT_FALSE(ChildProfiles(run.ProgramDir()).KioskAtStart());
    });
    run.LeaveFromMenu();
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.App().StepsLeft(), 0u);
}

// Both graphics sets: the form fits on the screen, lists the children with the session's child
// picked, and is kept as a screenshot for a person to look at.
TEST_F(Children, TheChildFormInBothSets) {
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1024, 768}}) {
        MenuRun run(width, height);
        ChildProfiles profiles(run.ProgramDir());
        for (const char* name : {"Ala", "Ola", "Staś", "Zuzia", "Łucja", "Żaneta", "Jaś"}) ASSERT_TRUE(profiles.Add(name, nullptr));
        run.SetArgs({"--child", "Staś"});
        run.Step([&] {
            run.Photograph("child-menu-" + std::to_string(width) + ".png");
            run.Click(MenuRun::Menu().ChildView().Button());
        });
        run.Step([&] {
            TFormDziecko* form = ActiveForm<TFormDziecko>();
            ASSERT_NE(form, nullptr);
            EXPECT_GE(form->Left(), 0);
            EXPECT_GE(form->Top(), 0);
            EXPECT_LE(form->Left() + form->Width(), width);
            EXPECT_LE(form->Top() + form->Height(), height);
            ASSERT_TRUE(form->Picked());
            EXPECT_EQ(form->Picked()->Name, "Staś");
            EXPECT_TRUE(form->DownButton().Visible());  // seven children do not fit at once
            run.Click(form->NameEdit());
            run.App().Type("Kuba");
        });
        run.Step([&] {
            run.Photograph("child-form-" + std::to_string(width) + ".png");
            run.PressEsc();
        });
        run.Step([&] {
            EXPECT_EQ(ActiveForm<TFormDziecko>(), nullptr);
            EXPECT_EQ(MenuRun::Menu().ChildView().Label().Caption(), "Ćwiczy: Staś");
            EXPECT_FALSE(ChildProfiles(run.ProgramDir()).Find("Kuba"));  // cancelled: nobody added
        });
        run.LeaveFromMenu();
        EXPECT_EQ(run.Run(), 0);
    }
}

}  // namespace

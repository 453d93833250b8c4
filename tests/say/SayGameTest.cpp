// "Powiedz" through the real program: the therapist opens its tab and starts it, the child says
// each word and the therapist scores it by clicks and keys, takes a score back, records an
// attempt; every scored attempt is in wymowa.db, the game's record in the statistics, the shares
// in the summary and the figures in the report's cells and the spreadsheet. Then the faults: a
// damaged or unwritable database, a full disk and a killed program lose no attempt already scored.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "content/CSlowa.h"
#include "games/say/TFormPowiedz.h"
#include "gfx/controls/CCheckBut.h"
#include "gfx/controls/CPrzyciskC.h"
#include "gfx/controls/CPrzyciskP.h"
#include "menu/SettingsPanel.h"
#include "menu/TFormMain.h"
#include "menu/TFormMainLayout.h"
#include "platform/Application.h"
#include "platform/Keys.h"
#include "platform/Label.h"
#include "play/CStatRec.h"
#include "play/CUstGry.h"
#include "play/TFormKoniecGry.h"
#include "report/AttemptsCsv.h"
#include "report/SpeechProgress.h"
#include "support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using testsupport::GameRecord;
using testsupport::ProgramRun;
using report::AttemptsCsv;
using report::SpeechCell;
using report::SpeechCells;

// Returns nullptr once the game's form is no longer visible, which the waits below rely on to tell
// that the game has closed.
TFormPowiedz* Say() {
    for (plat::Form* form : plat::App().VisibleForms())
        if (auto* say = dynamic_cast<TFormPowiedz*>(form)) return say;
    return nullptr;
}

// The attempts database and the recordings are read from the folder that holds the statistics
// file.
fs::path ChildFolder() { return StatRec()->FilePath().parent_path(); }

// An empty word means the round has no current card.
std::string CurrentWord() {
    const SayCard* card = Say()->Round().Current();
    return card ? Slowa().Entry(card->Entry).name : std::string();
}

// The click goes to the button's image on the screen rather than calling the action directly.
void ClickButton(ProgramRun& run, plat::Action& action) { run.Click(Say()->Button(action).GetImage()); }

class SayGame : public testing::Test {
protected:
    void SetUp() override {
        if (!ProgramRun::PackBuilt()) GTEST_SKIP() << "the game's data pack is not built";
    }
};

struct Said {
    std::string word;
    AttemptScore score;
};

// Opens the tab and starts the game: the first card is up.
void StartSay(ProgramRun& run) {
    run.Step([&] { run.ClickTab(TFormMainLayout::kPowiedzTab); });
    run.Step([&] { run.Click(ProgramRun::Menu().SettingsView().StartButton()); });
    // Waits, with 50 as its limit, until the game form is up and has a card to show.
    run.Phase([] { return Say() != nullptr && Say()->Round().Current() != nullptr; }, 50);
}

TEST_F(SayGame, TenWordsScoredByClicksAndKeysWithOneUndo) {
    ProgramRun run(800, 600);
    std::vector<Said> said;
    run.Step([&] { run.ClickTab(TFormMainLayout::kPowiedzTab); });
    run.Step([&] {
        CCheckBut& record = ProgramRun::Menu().SettingsView().RecordSwitch();
        EXPECT_TRUE(record.GetImage().Visible());
        EXPECT_TRUE(record.IsChecked());
        run.Photograph("say-tab-800x600.png");
        run.Click(ProgramRun::Menu().SettingsView().StartButton());
    });
    run.Phase([] { return Say() != nullptr && Say()->Round().Current() != nullptr; }, 50);
    // The first attempt is recorded until the five seconds are up, and played back.
    run.Do([&] {
        EXPECT_EQ(Say()->Round().CardCount(), 10);
        EXPECT_TRUE(Say()->LettersShown());
        ClickButton(run, Say()->A_Nagraj);
    });
    run.Do([&] {
        EXPECT_TRUE(Say()->TakeRecording());
        run.Photograph("say-card-recording-800x600.png");
        // Waits past the longest take so the recording ends on its own, before anything is scored.
        run.Wait(AttemptTake::kMaxMs + 300);
    });
    run.Do([&] {
        EXPECT_FALSE(Say()->TakeRecording());
        EXPECT_TRUE(fs::exists(Say()->TakeFile()));
        run.Photograph("say-card-800x600.png");
        said.push_back({CurrentWord(), AttemptScore::Right});
        ClickButton(run, Say()->A_Dobrze);
    });
    // Keys and clicks in turn; the fourth score is taken back and given again.
    const struct {
        AttemptScore score;
        bool key;
    } moves[] = {{AttemptScore::Nearly, true},  {AttemptScore::Wrong, false}, {AttemptScore::Right, true},
                 {AttemptScore::Wrong, true},   {AttemptScore::Right, false}, {AttemptScore::Nearly, false},
                 {AttemptScore::Right, true},   {AttemptScore::Wrong, true},  {AttemptScore::Right, true}};
    for (size_t i = 0; i < std::size(moves); ++i) {
        run.Do([&, i] {
            // The card index equals the number of scores so far, so each score has moved on
            // exactly one card.
            ASSERT_EQ(Say()->Round().CurrentIndex(), static_cast<int>(said.size()));
            const auto move = moves[i];
            said.push_back({CurrentWord(), move.score});
            if (move.key) {
                run.App().Key(move.score == AttemptScore::Right ? '1' : move.score == AttemptScore::Nearly ? '2' : '3');
            } else {
                TFormPowiedz& say = *Say();
                ClickButton(run, move.score == AttemptScore::Right ? say.A_Dobrze
                                 : move.score == AttemptScore::Nearly ? say.A_Prawie
                                                                      : say.A_Zle);
            }
        });
        // After the fourth score Backspace takes it back: the index returns to 3 on the same word,
        // and that score is replaced by a wrong one given with '3'.
        if (i == 2) {
            run.Do([&] { run.App().Key(plat::VK_BACK); });
            run.Do([&] {
                EXPECT_EQ(Say()->Round().CurrentIndex(), 3);
                EXPECT_EQ(CurrentWord(), said.back().word);
                said.pop_back();
                said.push_back({CurrentWord(), AttemptScore::Wrong});
                run.App().Key('3');
            });
        }
    }
    run.Phase([] { return ProgramRun::Summary().Visible(); }, 50);
    run.Do([&] {
        ASSERT_EQ(said.size(), 10u);
        const TFormKoniecGry& summary = ProgramRun::Summary();
        int right = 0, nearly = 0, wrong = 0;
        for (const Said& s : said) (s.score == AttemptScore::Right ? right : s.score == AttemptScore::Nearly ? nearly : wrong)++;
        EXPECT_EQ(summary.lab_Dobre->Caption(), std::to_string(right));
        EXPECT_EQ(summary.lab_Zle->Caption(), std::to_string(wrong));
        EXPECT_EQ(summary.lab_Pomoc->Caption(), std::to_string(nearly));
        EXPECT_TRUE(summary.lab_Szczegoly->Visible());
        // Ten cards make each right answer worth 10 %: for example, 6 right reads "6 z 10 (60%)".
        EXPECT_EQ(summary.lab_Szczegoly->Caption(),
                  "Dobrze powiedziane: Ś – nagłos: " + std::to_string(right) + " z 10 (" +
                      std::to_string(right * 10) + "%)");
        run.Photograph("say-summary-800x600.png");
        run.ClickEnd();
    });
    run.Phase([] { return Say() == nullptr; }, 50);
    run.Do([&] {
        const std::optional<std::vector<Attempt>> kept = ReadAttempts(ChildFolder());
        ASSERT_TRUE(kept);
        ASSERT_EQ(kept->size(), 10u);
        for (size_t i = 0; i < kept->size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ((*kept)[i].Word, said[i].word);
            EXPECT_EQ((*kept)[i].Score, said[i].score);
            EXPECT_EQ((*kept)[i].Phoneme, "Ś");
            EXPECT_EQ((*kept)[i].Position, "nagłos");
            EXPECT_EQ((*kept)[i].Level, "wyraz");
            EXPECT_EQ((*kept)[i].Session, (*kept)[0].Session);
            // Only the first attempt was recorded, so only it names a recording, and the
            // recordings folder holds exactly one file.
            EXPECT_EQ((*kept)[i].Recording.empty(), i != 0);
        }
        EXPECT_TRUE(fs::exists(ChildFolder() / kAttemptRecordingsFolder / (*kept)[0].Recording));
        EXPECT_EQ(std::distance(fs::directory_iterator(ChildFolder() / kAttemptRecordingsFolder), fs::directory_iterator()), 1);

        int right = 0, nearly = 0, wrong = 0;
        for (const Said& s : said) (s.score == AttemptScore::Right ? right : s.score == AttemptScore::Nearly ? nearly : wrong)++;
        const std::vector<GameRecord> records = run.Records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].Game, CUstGry::kPowiedz);
        EXPECT_EQ(records[0].Correct, right);
        EXPECT_EQ(records[0].Wrong, wrong);
        // Nearly scores are counted in the game record's Hints field, and the summary shows them
        // in lab_Pomoc.
        EXPECT_EQ(records[0].Hints, nearly);
        // Every card was scored, so the game counts as completed; the games below that are left
        // with Esc record 0.
        EXPECT_EQ(records[0].Completed, 1);

        const std::vector<SpeechCell> cells = SpeechCells(*kept);
        ASSERT_EQ(cells.size(), 1u);
        EXPECT_EQ(cells[0].Counts.Right, right);
        EXPECT_EQ(cells[0].Counts.Nearly, nearly);
        EXPECT_EQ(cells[0].Counts.Wrong, wrong);
        EXPECT_EQ(cells[0].Games.size(), 1u);
        const std::string csv = AttemptsCsv(*kept);
        // The CSV row is separated by semicolons, with a right score written as "dobrze" and the
        // recording's file name last.
        EXPECT_NE(csv.find(";" + said[0].word + ";Ś;nagłos;wyraz;dobrze;" + (*kept)[0].Recording), std::string::npos) << csv;
    });
    run.LeaveFromMenu();
    EXPECT_EQ(run.Run(), 0);
}

// The letters hide for a child who does not read yet, and stay hidden in the next game.
TEST_F(SayGame, TheLettersHideAndTheChoiceIsKept) {
    ProgramRun run(1024, 768);
    StartSay(run);
    run.Do([&] {
        run.Photograph("say-card-1024x768.png");
        ClickButton(run, Say()->A_Litery);
    });
    run.Do([&] {
        EXPECT_FALSE(Say()->LettersShown());
        run.Photograph("say-card-no-letters-1024x768.png");
        run.PressEsc();
    });
    run.Phase([] { return ProgramRun::Summary().Visible(); }, 50);
    run.Do([&] { run.ClickPlayAgain(); });
    run.Phase([] { return !ProgramRun::Summary().Visible() && Say() != nullptr; }, 50);
    run.Do([&] {
        EXPECT_FALSE(Say()->LettersShown());
        // The choice to hide the letters is stored in the game's settings, so the next game starts
        // with them hidden.
        EXPECT_FALSE(UstPowiedz().PokazLitery);
        run.PressEsc();
    });
    run.Phase([] { return ProgramRun::Summary().Visible(); }, 50);
    run.Do([&] { run.ClickEnd(); });
    run.Phase([] { return Say() == nullptr; }, 50);
    run.Do([&] {
        const std::vector<GameRecord> records = run.Records();
        ASSERT_EQ(records.size(), 2u);
        // Left with Esc and nothing scored, the game is not completed and no attempt is stored.
        EXPECT_EQ(records[0].Completed, 0);
        EXPECT_TRUE(ReadAttempts(ChildFolder()).value_or(std::vector<Attempt>{}).empty());
        run.Photograph("say-tab-1024x768.png");
    });
    run.LeaveFromMenu();
    EXPECT_EQ(run.Run(), 0);
}

// Switched off on the tab: no record button, and no sound of the child is kept.
TEST_F(SayGame, WithRecordingSwitchedOffNoSoundIsKept) {
    ProgramRun run(800, 600);
    run.Step([&] { run.ClickTab(TFormMainLayout::kPowiedzTab); });
    run.Step([&] { run.Click(ProgramRun::Menu().SettingsView().RecordSwitch()); });
    run.Step([&] {
        EXPECT_FALSE(UstPowiedz().NagrywajProby);
        EXPECT_FALSE(ProgramRun::Menu().SettingsView().RecordSwitch().IsChecked());
        run.Click(ProgramRun::Menu().SettingsView().StartButton());
    });
    run.Phase([] { return Say() != nullptr && Say()->Round().Current() != nullptr; }, 50);
    run.Do([&] {
        // With recording off, neither the record button nor the play-back button is shown.
        EXPECT_FALSE(Say()->Button(Say()->A_Nagraj).GetImage().Visible());
        EXPECT_FALSE(Say()->Button(Say()->A_Odsluchaj).GetImage().Visible());
        run.App().Key('1');
    });
    run.Do([&] { run.PressEsc(); });
    run.Phase([] { return ProgramRun::Summary().Visible(); }, 50);
    run.Do([&] { run.ClickEnd(); });
    run.Phase([] { return Say() == nullptr; }, 50);
    run.Do([&] {
        const std::vector<Attempt> kept = ReadAttempts(ChildFolder()).value();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].Recording, "");
        // Not even the recordings folder is made when nothing is recorded.
        EXPECT_FALSE(fs::exists(ChildFolder() / kAttemptRecordingsFolder));
    });
    run.LeaveFromMenu();
    EXPECT_EQ(run.Run(), 0);
}

// Twenty games in a row through play again, each with one word scored: exactly twenty records.
TEST_F(SayGame, TwentyGamesInARowWriteTwentyRecords) {
    ProgramRun run(1024, 768);
    StartSay(run);
    for (int game = 0; game < 20; ++game) {
        run.Do([&] {
            ASSERT_NE(Say(), nullptr);
            run.App().Key('1');
        });
        run.Do([&] { run.PressEsc(); });
        run.Phase([] { return ProgramRun::Summary().Visible(); }, 50);
        run.Do([&, game] {
            if (game < 19) {
                run.ClickPlayAgain();
            } else {
                run.ClickEnd();
            }
        });
        // The summary must be gone, and the game form must be up again after each of the first
        // nineteen games and closed after the last.
        run.Phase([game] { return !ProgramRun::Summary().Visible() && (game == 19) == (Say() == nullptr); }, 50);
    }
    run.Do([&] {
        const std::vector<GameRecord> records = run.Records();
        ASSERT_EQ(records.size(), 20u);
        for (const GameRecord& r : records) {
            EXPECT_EQ(r.Game, CUstGry::kPowiedz);
            EXPECT_EQ(r.Correct, 1);
            EXPECT_EQ(r.Completed, 0);
        }
        const std::vector<Attempt> kept = ReadAttempts(ChildFolder()).value();
        ASSERT_EQ(kept.size(), 20u);
        // Each game through play again starts a session of its own.
        EXPECT_NE(kept[0].Session, kept[19].Session);
    });
    run.LeaveFromMenu();
    EXPECT_EQ(run.Run(), 0);
}

// What goes wrong with the database on the way: in each case every attempt scored while it could
// be kept is in wymowa.db afterwards, and the game went on to its summary.
TEST_F(SayGame, FaultsLoseNoAttemptAlreadyScored) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& folder)> before;  // before the game starts
        const char* notice;                                   // what the card says
        size_t kept;                                          // attempts in wymowa.db afterwards
    };
    // Four scores are given in each case. Damaged: the bad file is moved aside and a new one keeps
    // all 4. Unwritable: a folder stands where the file should be, so none are kept. Full: only
    // the score before the limit is kept.
    const Case cases[] = {
        {"damaged", [](const fs::path& f) { std::ofstream(f / kAttemptsFile) << "to nie jest baza\n"; },
         "Plik z wynikami wymowy był uszkodzony: odłożono go jako wymowa-uszkodzona.db i zaczęto nowy.", 4},
        {"cannot be written", [](const fs::path& f) { fs::create_directory(f / kAttemptsFile); },
         "Wyniki nie są zapisywane: ", 0},
        {"disk full after the first score", nullptr, "Wyniki nie są zapisywane: ", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramRun run(800, 600);
        run.Step([&] {
            if (c.before) c.before(ChildFolder());
        });
        StartSay(run);
        // The full-disk case has no preparation step; its notice appears only after the limit is
        // set, so it is first checked after the third score.
        const bool full = c.before == nullptr;
        run.Do([&] {
            if (!full) {
                EXPECT_EQ(Say()->NoticeText().rfind(c.notice, 0), 0u) << Say()->NoticeText();
            }
            run.App().Key('1');
        });
        run.Do([&] {
            if (full) {
                // Every write to a file fails from now on, as on a full disk, until the game ends.
                signal(SIGXFSZ, SIG_IGN);
                rlimit limit{};
                getrlimit(RLIMIT_FSIZE, &limit);
                limit.rlim_cur = 0;
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            run.App().Key('2');
        });
        run.Do([&] { run.App().Key('3'); });
        run.Do([&] {
            EXPECT_EQ(Say()->NoticeText().rfind(c.notice, 0), 0u) << Say()->NoticeText();
            // The failures do not stop the game: three scores have moved it to the fourth card.
            EXPECT_EQ(Say()->Round().CurrentIndex(), 3);
            run.App().Key('2');
        });
        run.Do([&] { run.PressEsc(); });
        run.Phase([] { return ProgramRun::Summary().Visible(); }, 50);
        run.Do([&] {
            // The soft limit is raised back to the hard one before the game ends, so the writes
            // that follow and the later cases are unaffected.
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = limit.rlim_max;
            setrlimit(RLIMIT_FSIZE, &limit);
            run.ClickEnd();
        });
        run.Phase([] { return Say() == nullptr; }, 50);
        run.Do([&] {
            EXPECT_EQ(ReadAttempts(ChildFolder()).value_or(std::vector<Attempt>{}).size(), c.kept);
            if (c.kept == 4) {
                EXPECT_TRUE(fs::exists(ChildFolder() / kDamagedAttemptsFile));
            }
        });
        run.LeaveFromMenu();
        EXPECT_EQ(run.Run(), 0);
    }
}

// The program is killed in the middle of a game: the attempts scored so far are on the disk.
TEST_F(SayGame, AKilledGameKeepsTheAttemptsScoredSoFar) {
    // The program runs in a forked child, which scores right, wrong and nearly, sends its folder
    // through the pipe and kills itself with SIGKILL, so none of its shutdown code runs.
    int folderPipe[2];
    ASSERT_EQ(pipe(folderPipe), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(folderPipe[0]);
        ProgramRun run(800, 600);
        StartSay(run);
        for (char key : {'1', '3', '2'}) run.Do([&, key] { run.App().Key(key); });
        run.Do([&] {
            const std::string folder = ChildFolder().string() + "\n";
            // The kill comes only after the whole path is sent. Otherwise the child ends through
            // _exit(1), and the check on the signal fails in the parent.
            if (write(folderPipe[1], folder.data(), folder.size()) == static_cast<ssize_t>(folder.size()))
                raise(SIGKILL);
        });
        run.Run();
        // _exit skips the forked child's exit handlers, so the child never goes on to run the
        // parent's tests.
        _exit(1);
    }
    close(folderPipe[1]);
    std::string folder;
    char c = 0;
    while (read(folderPipe[0], &c, 1) == 1 && c != '\n') folder += c;
    close(folderPipe[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game did not get as far as the kill";
    // Only what had already reached the disk before the kill can be read here, in the order it was
    // scored.
    const std::vector<Attempt> kept = ReadAttempts(folder).value_or(std::vector<Attempt>{});
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].Score, AttemptScore::Right);
    EXPECT_EQ(kept[1].Score, AttemptScore::Wrong);
    EXPECT_EQ(kept[2].Score, AttemptScore::Nearly);
    std::error_code ec;
    // The error code keeps a failed removal from throwing after the checks are done.
    fs::remove_all(fs::path(folder), ec);
}

}  // namespace

// Whole scribe games through the real forms: from the menu's tab 1 and its start button, letters
// dragged on the screen into their slots, to the summary, its answers and the statistics file.
#include <gtest/gtest.h>

#include "content/WordTable.h"

#include "ScribeRun.h"
#include "app/CDisplay.h"
#include "app/Program.h"
#include "app/TFormKomunikat.h"
#include "content/Maski.h"
#include "content/WordTable.h"
#include "games/scribe/TFormPodpisz3.h"
#include "gfx/controls/CPrzyciskW.h"
#include "menu/SettingsPanel.h"
#include "menu/TFormMain.h"
#include "play/CStatRec.h"
#include "play/CUstGry.h"
#include "play/TFormKoniecGry.h"

namespace scribee2e {
namespace {

constexpr plat::Colour kWrongFrame = plat::MakeColour(255, 0, 0);
constexpr plat::Colour kRightFrame = plat::MakeColour(0, 255, 0);
constexpr plat::Colour kNeutralFrame = plat::MakeColour(128, 102, 64);

struct Screen {
    int width, height;
};

std::string Named(const testing::TestParamInfo<Screen>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

int64_t Now() { return plat::App().GetClock().NowMs(); }

TFormPodpisz3& Form() { return ScribeRun::Scribe(); }

// Two slots of the task on screen that expect different letters.
std::pair<int, int> TwoDifferentSlots() {
    for (int i = 0; i < ScribeRun::SlotCount(); ++i)
        for (int j = i + 1; j < ScribeRun::SlotCount(); ++j)
            if (ScribeRun::Expected(i) != ScribeRun::Expected(j)) return {i, j};
    throw std::logic_error("a word of one letter");
}

int Placed() {
    int placed = 0;
    for (const auto& slot : ScribeRun::Task().Box->Slots) placed += slot.Placed != nullptr;
    return placed;
}

class WholeGame : public testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        if (!ScribeRun::PackBuilt()) GTEST_SKIP() << "the data pack is not built in " << testsupport::GameDir();
    }
};

// A child at level 1: wrong letters first in the first word, a full row that sends them home,
// then every word spelt, a help on one of them; the summary is answered with "end".
TEST_P(WholeGame, FromTheMenuToTheStatisticsFile) {
    ScribeRun run(GetParam().width, GetParam().height);
    int i = 0, j = 0;
    int64_t helpStart = 0;
    run.Step([&] { run.StartScribeFromMenu(); });
    run.Step([&] {
        ASSERT_TRUE(Form().Visible());
        ASSERT_EQ(Form().Tasks().Count(), 5);
        EXPECT_EQ(Form().Current(), 0);
        EXPECT_FALSE(Form().PrevButton().Visible());
        EXPECT_TRUE(Form().NextButton().Visible());
        EXPECT_TRUE(Form().HelpButton().Visible());
        for (const auto& letter : ScribeRun::Task().Table->Blocks) EXPECT_TRUE(run.ShowsLetter(*letter));
        for (int s = 0; s < ScribeRun::SlotCount(); ++s) EXPECT_EQ(run.SlotFrame(s), kNeutralFrame);
        std::tie(i, j) = TwoDifferentSlots();
        run.MarkSounds();
        run.DragInto(*ScribeRun::LooseLetter(ScribeRun::Expected(j)), i);  // slot j's letter into slot i
    });
    run.Step([&] {
        EXPECT_EQ(run.SlotFrame(i), kWrongFrame);
        const auto sounds = run.SoundsSinceMark();
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_TRUE(ScribeRun::IsError(sounds[0]));
        EXPECT_EQ(StatRec()->Zle, 1);
        // Every other slot but j right: no sound for them.
        run.DragRightLetters({i, j});
    });
    run.Step([&] {
        EXPECT_EQ(run.SoundsSinceMark().size(), 1u);
        for (int s = 0; s < ScribeRun::SlotCount(); ++s) {
            if (s != i && s != j) {
                EXPECT_EQ(run.SlotFrame(s), kRightFrame);
            }
        }
        run.MarkSounds();
        run.DragInto(*ScribeRun::LooseLetter(ScribeRun::Expected(i)), j);  // the last slot, wrong
    });
    run.Step([&] {
        // The full row sent both wrong letters home, with two error sounds.
        const auto sounds = run.SoundsSinceMark();
        ASSERT_EQ(sounds.size(), 2u);
        EXPECT_TRUE(ScribeRun::IsError(sounds[0]) && ScribeRun::IsError(sounds[1]));
        EXPECT_EQ(StatRec()->Zle, 2);
        EXPECT_EQ(Placed(), ScribeRun::SlotCount() - 2);
        for (int s : {i, j}) EXPECT_EQ(run.SlotFrame(s), kNeutralFrame);
        for (const auto& letter : ScribeRun::Task().Table->Blocks) {
            EXPECT_EQ(letter->X, letter->HomeX);
            EXPECT_EQ(letter->Y, letter->HomeY);
            EXPECT_TRUE(run.ShowsLetter(*letter));
        }
        run.MarkSounds();
        run.SolveTask();
    });
    run.Step([&] {
        // The word is complete: praise, then the word, both waited for.
        const auto sounds = run.SoundsSinceMark();
        ASSERT_EQ(sounds.size(), 2u);
        EXPECT_TRUE(ScribeRun::IsPraise(sounds[0]));
        EXPECT_EQ(sounds[1], "Data/Smd/" + ScribeRun::Task().Word + ".pw");
        EXPECT_TRUE(ScribeRun::Task().Solved);
        EXPECT_FALSE(Form().HelpButton().Visible());
        EXPECT_EQ(StatRec()->Dobre, 1);
        run.Click(Form().NextButton());
    });
    run.Step([&] {
        EXPECT_EQ(Form().Current(), 1);
        EXPECT_TRUE(Form().PrevButton().Visible());
        EXPECT_TRUE(Form().HelpButton().Visible());
        run.MarkSounds();
        helpStart = Now();
        run.Click(Form().HelpButton());
    });
    run.Step([&] {
        EXPECT_EQ(StatRec()->Pomoc, 1);
        const auto sounds = run.SoundsSinceMark();
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(sounds[0], "Data/Smd/" + ScribeRun::Task().Word + ".pw");
        // The answer stayed up 200 ms, the word, and twice 1000 ms.
        const plat::SoundRecord& word = run.App().Sounds().back();
        EXPECT_TRUE(word.Wait);
        EXPECT_EQ(word.StartMs - helpStart, 200);
        EXPECT_EQ(Now() - helpStart, 200 + word.LengthMs + 2000);
        for (const auto& letter : ScribeRun::Task().Table->Blocks) EXPECT_TRUE(run.ShowsLetter(*letter));
        run.SolveTask();
    });
    for (int task = 1; task < 5; ++task) {
        run.Step([&, task] {
            EXPECT_TRUE(ScribeRun::Task().Solved);
            EXPECT_EQ(StatRec()->Dobre, task + 1);
            if (task < 4) {
                run.Click(Form().NextButton());
            }
        });
        if (task < 4) run.Step([&] { run.SolveTask(); });
    }
    run.Step([&] {
        EXPECT_EQ(Form().Current(), 4);
        EXPECT_FALSE(Form().NextButton().Visible());
        run.Click(Form().StopButton());
    });
    run.Step([&] {
        ASSERT_TRUE(ScribeRun::Summary().Visible());
        EXPECT_EQ(ScribeRun::Summary().lab_Dobre->Caption(), "5");
        EXPECT_EQ(ScribeRun::Summary().lab_Zle->Caption(), "2");
        EXPECT_EQ(ScribeRun::Summary().lab_Pomoc->Caption(), "1");
        run.ClickEnd();
    });
    run.Step([&] {
        EXPECT_FALSE(Form().Visible());
        EXPECT_TRUE(ScribeRun::Menu().Active());
        EXPECT_EQ(Form().Tasks().Count(), 0);
        const std::vector<GameRecord> records = run.Records();
        ASSERT_EQ(records.size(), 1u);
        const GameRecord& r = records[0];
        EXPECT_EQ(r.Game, 1);
        EXPECT_EQ(r.Level, 1);
        EXPECT_EQ(r.Phonemes, GL_SS);
        EXPECT_EQ(r.Positions, POS_NAGLOS);
        EXPECT_EQ(r.Completed, 1);
        EXPECT_EQ(r.Hints, 1);
        EXPECT_EQ(r.Correct, 5);
        EXPECT_EQ(r.Wrong, 2);
    });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.App().StepsLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(BothSets, WholeGame, testing::Values(Screen{800, 600}, Screen{1024, 768}), Named);

class ScribeFromTheMenu : public testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        if (!ScribeRun::PackBuilt()) GTEST_SKIP() << "the data pack is not built in " << testsupport::GameDir();
    }
};

// A solved word scrambled by a double click on the picture and spelt again is praised and spoken
// again but counted once; a double click on an unsolved task's picture does nothing.
TEST_P(ScribeFromTheMenu, ARedoneWordCountsOnce) {
    ScribeRun run(GetParam().width, GetParam().height);
    const auto pictureMiddle = [] {
        const plat::Rect r = Form().PictureRect();
        return plat::Point{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    };
    run.Step([&] { run.StartScribeFromMenu(); });
    run.Step([&] {
        run.App().DoubleClick(pictureMiddle().X, pictureMiddle().Y);
        run.Wait(600);
    });
    run.Step([&] {
        EXPECT_EQ(Placed(), 0);
        run.SolveTask();
    });
    run.Step([&] {
        ASSERT_TRUE(ScribeRun::Task().Solved);
        EXPECT_EQ(StatRec()->Dobre, 1);
        run.Wait(600);
        run.App().DoubleClick(pictureMiddle().X, pictureMiddle().Y);
    });
    run.Step([&] {
        EXPECT_EQ(Placed(), 0);
        EXPECT_EQ(ScribeRun::Task().Table->Count(), ScribeRun::SlotCount());
        for (const auto& letter : ScribeRun::Task().Table->Blocks) {
            EXPECT_FALSE(letter->Fixed);
            EXPECT_TRUE(run.ShowsLetter(*letter));
        }
        for (int s = 0; s < ScribeRun::SlotCount(); ++s) EXPECT_EQ(run.SlotFrame(s), kNeutralFrame);
        EXPECT_FALSE(Form().HelpButton().Visible());
        run.MarkSounds();
        run.SolveTask();
    });
    run.Step([&] {
        const auto sounds = run.SoundsSinceMark();
        ASSERT_EQ(sounds.size(), 2u);
        EXPECT_TRUE(ScribeRun::IsPraise(sounds[0]));
        EXPECT_EQ(StatRec()->Dobre, 1);
        run.PressEsc();
    });
    run.Step([&] {
        ASSERT_EQ(run.Records().size(), 1u);
        EXPECT_EQ(run.Records()[0].Correct, 1);
        EXPECT_EQ(run.Records()[0].Completed, 0);  // one of five
        run.ClickEnd();
    });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.App().StepsLeft(), 0u);
}

// Previous and next move between the tasks; each keeps the letters where the child left them.
TEST_P(ScribeFromTheMenu, EachTaskKeepsItsState) {
    ScribeRun run(GetParam().width, GetParam().height);
    std::string firstWord;
    run.Step([&] { run.StartScribeFromMenu(); });
    run.Step([&] {
        firstWord = ScribeRun::Task().Word;
        CTableBlock* first = ScribeRun::LooseLetter(ScribeRun::Expected(0));
        run.DragInto(*first, 0);
        // Another letter let go beside the rows stays there.
        CTableBlock* other = ScribeRun::Task().Table->At(0) == first ? ScribeRun::Task().Table->At(1)
                                                                      : ScribeRun::Task().Table->At(0);
        const plat::Point from = ScribeRun::ScreenCentre(*other);
        run.App().Drag(from.X, from.Y, from.X + 7, from.Y - 20);
    });
    run.Step([&] {
        EXPECT_EQ(Placed(), 1);
        run.Click(Form().NextButton());
        run.Click(Form().NextButton());
    });
    run.Step([&] {
        EXPECT_EQ(Form().Current(), 2);
        EXPECT_EQ(Placed(), 0);
        run.Click(Form().PrevButton());
        run.Wait(600);
        run.Click(Form().PrevButton());
    });
    run.Step([&] {
        ASSERT_EQ(Form().Current(), 0);
        EXPECT_EQ(ScribeRun::Task().Word, firstWord);
        EXPECT_EQ(Placed(), 1);
        EXPECT_EQ(run.SlotFrame(0), kRightFrame);
        const CTableBlock& moved = *ScribeRun::Task().Table->At(0);
        EXPECT_EQ(moved.Y, moved.HomeY - 20);
        EXPECT_TRUE(run.ShowsLetter(moved));
        EXPECT_FALSE(Form().PrevButton().Visible());
        run.PressEsc();
    });
    run.Step([&] {
        ASSERT_EQ(run.Records().size(), 1u);
        EXPECT_EQ(run.Records()[0].Completed, 0);  // none solved
        EXPECT_EQ(run.Records()[0].Correct, 0);
        run.ClickEnd();
    });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.App().StepsLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(BothSets, ScribeFromTheMenu, testing::Values(Screen{800, 600}, Screen{1024, 768}), Named);

class ScribeFaults : public testing::Test {
protected:
    void SetUp() override {
        if (!ScribeRun::PackBuilt()) GTEST_SKIP() << "the data pack is not built in " << testsupport::GameDir();
    }
};

// The menu runs the game's own check: ten words for level 2, where only five have Ś at the start;
// with S and SZ too, a game of ten words.
TEST_F(ScribeFaults, TheMenuOpensTheGameOnlyWhenTheCatalogueCanFillIt) {
    ScribeRun run(800, 600);
    run.UseWords(OriginalWords());
    run.Step([&] {
        UstRuvaro().Poziom = 2;
        run.StartScribeFromMenu();
    });
    run.Step([&] {
        EXPECT_TRUE(Forms().Komunikat->Visible());
        EXPECT_FALSE(Form().Visible());
        run.Click(Forms().Komunikat->StopButton());
    });
    run.Step([&] {
        UstRuvaro().Gloski = GL_S | GL_SS | GL_SZ;
        run.Click(ScribeRun::Menu().SettingsView().StartButton());
    });
    run.Step([&] {
        ASSERT_TRUE(Form().Visible());
        EXPECT_EQ(Form().Tasks().Count(), 10);
        run.PressEsc();
    });
    run.Step([&] {
        ASSERT_EQ(run.Records().size(), 1u);
        EXPECT_EQ(run.Records()[0].Level, 2);
        run.ClickEnd();
    });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.App().StepsLeft(), 0u);
}

// The completed flag is "every task solved", as for the other games.
TEST_F(ScribeFaults, TheCompletedFlagMeansEveryTaskSolved) {
    ScribeRun run(800, 600);
    run.Step([&] { run.StartScribeFromMenu(); });
    run.Step([&] { run.PressEsc(); });                 // none solved
    run.Step([&] { run.ClickPlayAgain(); });
    run.Step([&] { run.SolveTask(); });
    run.Step([&] { run.PressEsc(); });                 // one solved
    run.Step([&] { run.ClickPlayAgain(); });
    for (int task = 0; task < 5; ++task) {
        run.Step([&] { run.SolveTask(); });
        if (task < 4) run.Step([&] { run.Click(Form().NextButton()); });
    }
    run.Step([&] { run.PressEsc(); });                 // all solved
    run.Step([&] {
        const std::vector<GameRecord> records = run.Records();
        ASSERT_EQ(records.size(), 3u);
        EXPECT_EQ(records[0].Completed, 0);
        EXPECT_EQ(records[1].Completed, 0);
        EXPECT_EQ(records[1].Correct, 1);
        EXPECT_EQ(records[2].Completed, 1);
        EXPECT_EQ(records[2].Correct, 5);
        run.ClickEnd();
    });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.App().StepsLeft(), 0u);
}

// A child who only drags letters, for more than the two idle minutes, keeps the game's record.
TEST_F(ScribeFaults, DraggingLettersIsActivity) {
    ScribeRun run(1024, 768);
    const auto wander = [&] {
        CTableBlock* letter = ScribeRun::Task().Table->At(0);
        const plat::Point from = ScribeRun::ScreenCentre(*letter);
        run.App().Drag(from.X, from.Y, from.X + 3, from.Y - 30);
    };
    run.Step([&] { run.StartScribeFromMenu(); });
    run.Step([&] {
        wander();
        run.Wait(100000);
    });
    run.Step([&] {
        wander();
        run.Wait(100000);
    });
    run.Step([&] {
        // Pressing and holding a letter for long is activity too.
        CTableBlock* letter = ScribeRun::Task().Table->At(0);
        const plat::Point from = ScribeRun::ScreenCentre(*letter);
        run.App().MouseMove(from.X, from.Y);
        run.App().MouseDown(from.X, from.Y);
        run.Wait(100000);
        run.App().MouseMove(from.X + 10, from.Y - 10);
        run.Wait(100000);
        run.App().MouseUp(from.X + 10, from.Y - 10);
        run.Wait(100000);
    });
    run.Step([&] {
        ASSERT_TRUE(StatRec()->Liczona);
        run.Click(Form().HelpButton());
        run.Wait(100000);
    });
    run.Step([&] {
        ASSERT_TRUE(StatRec()->Liczona);
        run.PressEsc();
    });
    run.Step([&] {
        const std::vector<GameRecord> records = run.Records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_GE(records[0].Seconds, 600);
        EXPECT_EQ(records[0].Hints, 1);
        run.ClickEnd();
    });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.App().StepsLeft(), 0u);
}

// Input queued while a completed word is praised and spoken is handled after the handler: the
// next click and Esc land on the game as it is after the word, never inside it.
TEST_F(ScribeFaults, InputQueuedDuringTheCompletedWordWaitsForTheHandler) {
    ScribeRun run(800, 600);
    std::string firstWord;
    run.Step([&] { run.StartScribeFromMenu(); });
    run.Step([&] {
        firstWord = ScribeRun::Task().Word;
        run.MarkSounds();
        run.SolveTask();
        run.Click(Form().NextButton());
        run.PressEsc();
    });
    run.Step([&] {
        ASSERT_TRUE(ScribeRun::Summary().Visible());
        EXPECT_EQ(Form().Current(), 1);
        EXPECT_TRUE(Form().Tasks()[0].Solved);
        const auto sounds = run.SoundsSinceMark();
        ASSERT_EQ(sounds.size(), 2u);
        EXPECT_EQ(sounds[1], "Data/Smd/" + firstWord + ".pw");
        const std::vector<GameRecord> records = run.Records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].Correct, 1);
        run.ClickEnd();
    });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.App().StepsLeft(), 0u);
}

// Esc while a letter is held: the letter goes home on its own table before the summary; the
// summary's "back to the game" leaves it there, and play-again starts on fresh tasks.
TEST_F(ScribeFaults, EscDuringADragPutsTheLetterBackOnItsTable) {
    ScribeRun run(1024, 768);
    const CTableBlock* held = nullptr;
    run.Step([&] { run.StartScribeFromMenu(); });
    run.Step([&] {
        held = ScribeRun::Task().Table->At(0);
        const plat::Point from = ScribeRun::ScreenCentre(*held);
        run.App().MouseMove(from.X, from.Y);
        run.App().MouseDown(from.X, from.Y);
        run.App().MouseMove(from.X + 40, from.Y - 60);
        run.PressEsc();
    });
    run.Step([&] {
        ASSERT_TRUE(ScribeRun::Summary().Visible());
        EXPECT_EQ(Form().Board().Dragged(), nullptr);
        EXPECT_EQ(ScribeRun::Task().Table->Count(), ScribeRun::SlotCount());
        EXPECT_EQ(ScribeRun::Task().Table->At(0), held);
        EXPECT_EQ(held->X, held->HomeX);
        EXPECT_EQ(held->Y, held->HomeY);
        const plat::Point at = ScribeRun::ScreenCentre(*held);
        run.App().MouseUp(at.X, at.Y);  // the button comes up over the summary
        run.ClickPlayAgain();
    });
    run.Step([&] {
        EXPECT_FALSE(ScribeRun::Summary().Visible());
        EXPECT_EQ(Form().Board().Dragged(), nullptr);
        EXPECT_EQ(Form().Board().Table(), ScribeRun::Task().Table.get());
        EXPECT_EQ(Form().Board().Box(), ScribeRun::Task().Box.get());
        EXPECT_EQ(Placed(), 0);
        run.SolveTask();
    });
    run.Step([&] {
        EXPECT_TRUE(ScribeRun::Task().Solved);
        run.PressEsc();
    });
    run.Step([&] {
        ASSERT_EQ(run.Records().size(), 2u);
        EXPECT_EQ(run.Records()[1].Correct, 1);
        run.ClickEnd();
    });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.App().StepsLeft(), 0u);
}

// Twenty games in a row through play-again, each with a word spelt: exactly twenty records.
TEST_F(ScribeFaults, TwentyGamesInARowWriteTwentyRecords) {
    ScribeRun run(800, 600);
    run.Step([&] { run.StartScribeFromMenu(); });
    for (int game = 0; game < 20; ++game) {
        run.Step([&] { run.SolveTask(); });
        run.Step([&] { run.PressEsc(); });
        run.Step([&, game] {
            ASSERT_TRUE(ScribeRun::Summary().Visible());
            if (game < 19)
                run.ClickPlayAgain();
            else
                run.ClickEnd();
        });
    }
    run.Step([&] {
        EXPECT_FALSE(Form().Visible());
        const std::vector<GameRecord> records = run.Records();
        ASSERT_EQ(records.size(), 20u);
        for (const GameRecord& r : records) {
            EXPECT_EQ(r.Game, 1);
            EXPECT_EQ(r.Correct, 1);
            EXPECT_EQ(r.Completed, 0);
        }
    });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.App().StepsLeft(), 0u);
}

}  // namespace
}  // namespace scribee2e

// Every phoneme in every position, for every game, at the fewest and the most tasks, the way a
// therapist chooses it: the level, row, phoneme and position buttons, start. A game opens wherever
// its cell has the words the game needs, and the menu answers with the right notice, naming the
// words found and needed, where it has not.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "MenuRun.h"
#include "app/Program.h"
#include "app/TFormKomunikat.h"
#include "content/SoundNames.h"
#include "content/WordTable.h"
#include "games/oddoneout/OddOneOutLayout.h"
#include "gfx/controls/CCheckBut.h"
#include "gfx/controls/CPrzyciskP.h"
#include "menu/GameRegistry.h"
#include "menu/SettingsPanel.h"
#include "menu/TFormMain.h"
#include "platform/Form.h"
#include "play/CUstGry.h"
#include "play/SettingsRules.h"
#include "play/TFormKoniecGry.h"

namespace {

using menue2e::MenuRun;

const std::string kVoicedAtTheEnd = std::string(kVoicedAtTheEndNote) + " Proszę wybrać nagłos lub śródgłos.";

int WordsIn(int phonemes, int position) {
    int n = 0;
    for (const WordSource& word : WordTable()) n += (word.Flags & phonemes) != 0 && (word.Flags & position) != 0;
    return n;
}

// What each game needs of one cell, as the games' own readiness rules say: the scribe game five
// words a level, the memory game four, the odd-one-out game its cards but one and one to tell
// apart, the diver five of each at every level.
struct Need {
    int Words, Needed;
    bool Opens;
};

Need NeedOf(int tab, int level, int phoneme, int position) {
    const int words = WordsIn(phoneme, position), contrast = WordsIn(ContrastPhonemes(phoneme) & GL_ALL, position);
    switch (tab) {
        case 1: return {words, 5 * level, words >= 5 * level};
        case 2: return {words, 4 * level, words >= 4 * level};
        case 3: {
            const int needed = oddoneout::SizeForLevel(level).CardsPerTask - 1;
            return {words, needed, words >= needed && contrast >= 1};
        }
        default: return {words, 5, words >= 5 && contrast >= 5};
    }
}

std::string TooFewWordsNotice(const Need& need) {
    return "Proszę wybrać większą liczbę głosek lub pozycji. " + TooFewWordsDetail(need.Words, need.Needed);
}

plat::Form* GameForm(int tab) { return Games().ForTab(tab)->Form; }

// The clicks that turn the shown record into exactly this row, phoneme and position: the wanted
// button first, so that the last phoneme or position is never turned off.
void ChooseCell(MenuRun& run, int row, int column, int position) {
    TFormMain& menu = MenuRun::Menu();
    const CUstGry& settings = menu.CurrentSettings();
    if (PhonemeRow(settings) != row) run.Click(menu.SettingsView().RowButton(row));
    const auto& phonemes = kMenuRows[static_cast<size_t>(PhonemeRow(settings))];
    if (!settings.HasPhoneme(phonemes[static_cast<size_t>(column)])) run.Click(menu.SettingsView().PhonemeButton(column));
    for (int i = 0; i < 4; ++i)
        if (i != column && settings.HasPhoneme(phonemes[static_cast<size_t>(i)])) run.Click(menu.SettingsView().PhonemeButton(i));
    if (!settings.HasPosition(kMenuPositions[static_cast<size_t>(position)])) run.Click(menu.SettingsView().PositionButton(position));
    for (int i = 0; i < 3; ++i)
        if (i != position && settings.HasPosition(kMenuPositions[static_cast<size_t>(i)])) run.Click(menu.SettingsView().PositionButton(i));
}

class EveryCell : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(EveryCell, OpensTheGameOrTellsWhyNot) {
    if (!MenuRun::PackBuilt()) GTEST_SKIP() << "the game's data pack is not built";
    const auto [tab, level] = GetParam();
    MenuRun run(800, 600);
    int opened = 0, refused = 0;
    run.Do([&] { run.ClickTab(tab); });
    run.Do([&] { run.Click(MenuRun::Menu().SettingsView().LevelButton(level - 1)); });
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            for (int position = 0; position < 3; ++position) {
                const int phoneme = kMenuRows[static_cast<size_t>(row)][static_cast<size_t>(column)];
                const int pos = kMenuPositions[static_cast<size_t>(position)];
                const bool voicedAtTheEnd = (phoneme & GL_VOICED) && pos == POS_WYGLOS;
                const Need need = NeedOf(tab, level, phoneme, pos);
                const bool opens = !voicedAtTheEnd && need.Opens;
                const std::string cell = "phoneme " + std::to_string(phoneme) + " position " + std::to_string(pos);
                run.Do([&, row, column, position] { ChooseCell(run, row, column, position); });
                run.Do([&, cell, phoneme, pos] {
                    const CUstGry& settings = MenuRun::Menu().CurrentSettings();
                    EXPECT_EQ(settings.Gloski, phoneme) << cell;
                    EXPECT_EQ(settings.Pozycja, pos) << cell;
                    EXPECT_EQ(settings.Poziom, level) << cell;
                    run.Click(MenuRun::Menu().SettingsView().StartButton());
                });
                // The game's first frames, or the notice.
                run.Phase([&, tab, level, cell, opens, voicedAtTheEnd, need] {
                    TFormKomunikat* notice = Forms().Komunikat;
                    if (notice->Visible()) {
                        EXPECT_FALSE(opens) << cell;
                        EXPECT_EQ(notice->vL_Komunikat().Caption(), voicedAtTheEnd ? kVoicedAtTheEnd : TooFewWordsNotice(need))
                            << cell;
                        if (voicedAtTheEnd && tab == 2 && level == 1) run.Photograph("notice-voiced-at-the-end-800x600.png");
                        if (!voicedAtTheEnd && tab == 1) run.Photograph("notice-too-few-words-800x600.png");
                        run.Click(notice->StopButton());
                        ++refused;
                        return true;
                    }
                    if (!GameForm(tab)->Visible()) return false;
                    EXPECT_TRUE(opens) << cell;
                    ++opened;
                    return true;
                }, 200);
                // Back to the menu: Esc stops the game, the summary's end closes it.
                auto steps = std::make_shared<int>(0);
                run.Phase([&, tab, steps] {
                    if (Forms().KoniecGry->Visible()) {
                        if (++*steps % 5 == 0) run.Click(Forms().KoniecGry->EndButton());
                        return false;
                    }
                    if (!GameForm(tab)->Visible() && !Forms().Komunikat->Visible()) return true;
                    if (GameForm(tab)->Visible() && ++*steps % 5 == 0) run.PressEsc();
                    return false;
                }, 2000);
            }
        }
    }
    run.LeaveFromMenu();
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(opened + refused, 36);
}

std::string GameName(const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
    static const char* const kNames[] = {"", "Scribe", "Memory", "OddOneOut", "Diver"};
    static const char* const kLevels[] = {"", "Few", "Some", "Many"};
    return std::string(kNames[std::get<0>(info.param)]) + kLevels[std::get<1>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Games, EveryCell, ::testing::Combine(::testing::Values(1, 2, 3, 4), ::testing::Values(1, 3)),
                         GameName);

}  // namespace

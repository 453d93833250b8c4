/*
 * Checks the pure rules behind the game-settings screen on a CUstGry record: level buttons,
 * phoneme and position toggles that refuse to clear the last choice, the Polish too-few-words
 * notice, mask trimming, moving chosen phonemes between menu rows, the voiced-at-the-end check and
 * contrast phonemes. Every test starts from Defaults, which sets one known bit in each mask. That
 * makes it possible to check both what a call changed and which fields it left untouched.
 */
#include "play/SettingsRules.h"

#include <gtest/gtest.h>

#include "play/CUstGry.h"

namespace {

// Starts each test from the same record, with only POS_NAGLOS and only GL_SS set, so a change to
// one mask can be told apart from the other.
CUstGry Defaults() {
    CUstGry ust(CUstGry::kRuvaro, "Ruvaro");
    ust.Pozycja = POS_NAGLOS;
    ust.Gloski = GL_SS;
    return ust;
}

TEST(SettingsRules, LevelButtonsSetTheAmountOfTasks) {
    CUstGry ust = Defaults();
    // The levels go down and then back up, so SetLevel is shown to store whatever level it is
    // given rather than stepping one way. The masks are checked afterwards to show that level
    // changes leave them alone.
    for (int16_t level : {3, 2, 1, 2}) {
        SetLevel(ust, level);
        EXPECT_EQ(ust.Poziom, level);
    }
    EXPECT_EQ(ust.Gloski, GL_SS);
    EXPECT_EQ(ust.Pozycja, POS_NAGLOS);
}

TEST(SettingsRules, EachButtonTurnsItsOwnBitOnAndOff) {
    CUstGry ust = Defaults();
    // Each toggle here returns kNoticeNone because a second bit is always chosen before the first
    // one is cleared, so no mask ever falls to zero.
    EXPECT_EQ(TogglePhoneme(ust, GL_CC), kNoticeNone);
    EXPECT_EQ(ust.Gloski, GL_SS | GL_CC);
    EXPECT_EQ(TogglePhoneme(ust, GL_SS), kNoticeNone);
    EXPECT_EQ(ust.Gloski, GL_CC);
    // Both positions are added before POS_NAGLOS is removed, so the position mask is never emptied
    // along the way.
    EXPECT_EQ(TogglePosition(ust, POS_WYGLOS), kNoticeNone);
    EXPECT_EQ(TogglePosition(ust, POS_SRODGLOS), kNoticeNone);
    EXPECT_EQ(ust.Pozycja, POS_NAGLOS | POS_SRODGLOS | POS_WYGLOS);
    EXPECT_EQ(TogglePosition(ust, POS_NAGLOS), kNoticeNone);
    EXPECT_EQ(ust.Pozycja, POS_SRODGLOS | POS_WYGLOS);
    // Toggling positions must leave the phoneme mask exactly as the phoneme toggles left it.
    EXPECT_EQ(ust.Gloski, GL_CC);
}

// Without a notice: asking for "more" would mislead a therapist who wanted fewer.
TEST(SettingsRules, LastPhonemeAndLastPositionStay) {
    CUstGry ust = Defaults();
    // With GL_SS as the only phoneme, clearing it is refused: the mask keeps its bit and the
    // return is still kNoticeNone.
    EXPECT_EQ(TogglePhoneme(ust, GL_SS), kNoticeNone);
    EXPECT_EQ(ust.Gloski, GL_SS);
    EXPECT_EQ(TogglePosition(ust, POS_NAGLOS), kNoticeNone);
    EXPECT_EQ(ust.Pozycja, POS_NAGLOS);
    // Stray bits outside a mask's range do not count as a choice.
    ust.Gloski = GL_DZZZ | 0x1000;
    // GL_DZZZ is the only bit inside the phoneme mask, so the toggle is refused even though 0x1000
    // is also set. The stray bit is kept as it was, not trimmed.
    EXPECT_EQ(TogglePhoneme(ust, GL_DZZZ), kNoticeNone);
    EXPECT_EQ(ust.Gloski, GL_DZZZ | 0x1000);
    ust.Pozycja = POS_WYGLOS | 0x0100;
    // The same rule for positions: 0x0100 does not count as a second choice, so POS_WYGLOS stays
    // and so does the stray bit.
    EXPECT_EQ(TogglePosition(ust, POS_WYGLOS), kNoticeNone);
    EXPECT_EQ(ust.Pozycja, POS_WYGLOS | 0x0100);
}

// The notice names both numbers, in the case Polish asks for after each.
TEST(SettingsRules, TooFewWordsGivesTheWordsFoundAndNeeded) {
    // Each case pairs a found count and a needed count with the exact text. The counts 1, 3, 9,
    // 12, 22 and 0 cover the singular, the few-form and the many-form, including 12 and 22, where
    // the last digit alone would pick the wrong form.
    const struct {
        int words, needed;
        const char* text;
    } cases[] = {
        {1, 4, "Wybrane głoski mają 1 wyraz, a ta gra potrzebuje 4. Można też wybrać mniej zadań."},
        {3, 5, "Wybrane głoski mają 3 wyrazy, a ta gra potrzebuje 5. Można też wybrać mniej zadań."},
        {9, 15, "Wybrane głoski mają 9 wyrazów, a ta gra potrzebuje 15. Można też wybrać mniej zadań."},
        {12, 15, "Wybrane głoski mają 12 wyrazów, a ta gra potrzebuje 15. Można też wybrać mniej zadań."},
        {22, 30, "Wybrane głoski mają 22 wyrazy, a ta gra potrzebuje 30. Można też wybrać mniej zadań."},
        {0, 4, "Wybrane głoski mają 0 wyrazów, a ta gra potrzebuje 4. Można też wybrać mniej zadań."},
    };
    // Streaming c.words after the check names the failing case in the output.
    for (const auto& c : cases) EXPECT_EQ(TooFewWordsDetail(c.words, c.needed), c.text) << c.words;
}

TEST(SettingsRules, TrimKeepsOnlyTheBitsOfEachMask) {
    CUstGry ust = Defaults();
    // With every bit set in both masks, the result is exactly the bits each mask allows: 0x7000
    // for positions and 0x0FFF for phonemes.
    ust.Pozycja = 0xFFFF;
    ust.Gloski = 0xFFFF;
    TrimMasks(ust);
    EXPECT_EQ(ust.Pozycja, 0x7000);
    EXPECT_EQ(ust.Gloski, 0x0FFF);
}

}  // namespace

namespace {

// A row button keeps the chosen columns and moves them to its row; the record never mixes rows.
TEST(SettingsRules, ChoosingARowMovesTheChosenPhonemesToItsButtons) {
    // Each case gives the starting phonemes, the row button pressed and the phonemes expected
    // afterwards. Each chosen column is replaced by the same column in the target row, so GL_SS |
    // GL_CC moved to kRowSZ becomes GL_SZ | GL_CZ, and a bit already in the target row stays.
    const struct {
        uint16_t gloski;
        int row;
        uint16_t expected;
    } cases[] = {
        {GL_SS, kRowS, GL_S},
        {GL_SS | GL_CC, kRowSZ, GL_SZ | GL_CZ},
        {GL_ZZ | GL_DZZ, kRowSS, GL_ZZZ | GL_DZZZ},
        {GL_DZ, kRowSZ, GL_DZZ},
        {GL_S | GL_Z | GL_C | GL_DZ, kRowSS, GL_SS | GL_ZZZ | GL_CC | GL_DZZZ},
        {GL_SZ, kRowSZ, GL_SZ},
        {0, kRowS, GL_S},  // a record without phonemes gets the row's first one
    };
    for (const auto& c : cases) {
        CUstGry ust = Defaults();
        ust.Gloski = c.gloski;
        ChooseRow(ust, c.row);
        EXPECT_EQ(ust.Gloski, c.expected) << c.gloski << " to row " << c.row;
        // PhonemeRow reads the row back from the mask, which checks that the result lies wholly in
        // one row. The position mask must stay as Defaults set it.
        EXPECT_EQ(PhonemeRow(ust), c.row);
        EXPECT_EQ(ust.Pozycja, POS_NAGLOS);
    }
    CUstGry ust = Defaults();
    // An out-of-range row index leaves the phonemes unchanged rather than clearing them.
    ChooseRow(ust, 3);  // no such row
    EXPECT_EQ(ust.Gloski, GL_SS);
}

TEST(SettingsRules, OnlyVoicedPhonemesAtTheEndOfAWordAreToldApart) {
    // The check is true only when the sole chosen position is POS_WYGLOS and every chosen phoneme
    // is one of the voiced ones in these cases. Adding GL_S, adding POS_NAGLOS, choosing GL_SZ or
    // GL_CC, or using a middle position each makes it false.
    const struct {
        uint16_t gloski, pozycja;
        bool told;
    } cases[] = {
        {GL_Z, POS_WYGLOS, true},
        {GL_ZZ | GL_DZZ, POS_WYGLOS, true},
        {GL_ZZZ | GL_DZZZ, POS_WYGLOS, true},
        {GL_Z | GL_S, POS_WYGLOS, false},  // S has words there
        {GL_Z, POS_WYGLOS | POS_NAGLOS, false},
        {GL_SZ, POS_WYGLOS, false},
        {GL_CC, POS_WYGLOS, false},
        {GL_DZ, POS_SRODGLOS, false},
    };
    for (const auto& c : cases) {
        CUstGry ust = Defaults();
        ust.Gloski = c.gloski;
        ust.Pozycja = c.pozycja;
        EXPECT_EQ(OnlyVoicedAtTheEnd(ust), c.told) << c.gloski << " " << c.pozycja;
    }
}

// Every row has a partner row to be told apart from; the Ś row has both others.
TEST(SettingsRules, EveryRowHasContrastPhonemes) {
    // Walks the four columns of kMenuRows. In each column the S-row phoneme contrasts with the
    // SZ-row one and the reverse, while the SS-row phoneme contrasts with both.
    for (size_t column = 0; column < 4; ++column) {
        const int s = kMenuRows[kRowS][column], sz = kMenuRows[kRowSZ][column], ss = kMenuRows[kRowSS][column];
        EXPECT_EQ(ContrastPhonemes(s), sz);
        EXPECT_EQ(ContrastPhonemes(sz), s);
        EXPECT_EQ(ContrastPhonemes(ss), s | sz);
    }
    // Position bits pass through unchanged: with POS_SRODGLOS set beside GL_SZ, only the phoneme
    // part is swapped, and POS_ALL comes back as it is.
    EXPECT_EQ(ContrastPhonemes(POS_SRODGLOS | GL_SZ), POS_SRODGLOS | GL_S);
    EXPECT_EQ(ContrastPhonemes(POS_ALL), POS_ALL);
}

}  // namespace

/*
 * Tests the pure setting helpers SetLevel, TogglePhoneme, TogglePosition and TrimMasks, each
 * applied to a CUstGry from Defaults that starts with one phoneme and one position chosen.
 */
#include "menu/TFormMainSettings.h"

#include <gtest/gtest.h>

#include "menu/CUstGry.h"

namespace {

// Starts with exactly one position and one phoneme, so a single toggle of either is the
// last-choice case.
CUstGry Defaults() {
    CUstGry ust(CUstGry::kRuvaro, "Ruvaro");
    ust.Pozycja = POS_NAGLOS;
    ust.Gloski = GL_SS;
    return ust;
}

TEST(TFormMainSettings, LevelButtonsSetTheAmountOfTasks) {
    CUstGry ust = Defaults();
    // Levels go down and back up, so each call must overwrite Poziom rather than only raise it.
    for (int16_t level : {3, 2, 1, 2}) {
        SetLevel(ust, level);
        EXPECT_EQ(ust.Poziom, level);
    }
    EXPECT_EQ(ust.Gloski, GL_SS);
    EXPECT_EQ(ust.Pozycja, POS_NAGLOS);
}

TEST(TFormMainSettings, EachButtonTurnsItsOwnBitOnAndOff) {
    CUstGry ust = Defaults();
    EXPECT_EQ(TogglePhoneme(ust, GL_CC), kNoticeNone);
    EXPECT_EQ(ust.Gloski, GL_SS | GL_CC);
    EXPECT_EQ(TogglePhoneme(ust, GL_SS), kNoticeNone);
    EXPECT_EQ(ust.Gloski, GL_CC);
    EXPECT_EQ(TogglePosition(ust, POS_WYGLOS), kNoticeNone);
    EXPECT_EQ(TogglePosition(ust, POS_SRODGLOS), kNoticeNone);
    EXPECT_EQ(ust.Pozycja, POS_NAGLOS | POS_SRODGLOS | POS_WYGLOS);
    EXPECT_EQ(TogglePosition(ust, POS_NAGLOS), kNoticeNone);
    EXPECT_EQ(ust.Pozycja, POS_SRODGLOS | POS_WYGLOS);
    EXPECT_EQ(ust.Gloski, GL_CC);
}

TEST(TFormMainSettings, LastPhonemeAndLastPositionStay) {
    CUstGry ust = Defaults();
    // Turning off the only chosen bit is refused: the mask stays as it was and the matching notice
    // comes back.
    EXPECT_EQ(TogglePhoneme(ust, GL_SS), kNoticeMorePhonemes);
    EXPECT_EQ(ust.Gloski, GL_SS);
    EXPECT_EQ(TogglePosition(ust, POS_NAGLOS), kNoticeMorePositions);
    EXPECT_EQ(ust.Pozycja, POS_NAGLOS);
    // Stray bits outside a mask's range do not count as a choice.
    ust.Gloski = GL_DZZZ | 0x1000;
    EXPECT_EQ(TogglePhoneme(ust, GL_DZZZ), kNoticeMorePhonemes);
    EXPECT_EQ(ust.Gloski, GL_DZZZ | 0x1000);
    ust.Pozycja = POS_WYGLOS | 0x0100;
    EXPECT_EQ(TogglePosition(ust, POS_WYGLOS), kNoticeMorePositions);
}

TEST(TFormMainSettings, TrimKeepsOnlyTheBitsOfEachMask) {
    CUstGry ust = Defaults();
    // With all sixteen bits set, positions keep only the three bits of 0x7000 and phonemes keep
    // the low twelve bits, 0x0FFF.
    ust.Pozycja = 0xFFFF;
    ust.Gloski = 0xFFFF;
    TrimMasks(ust);
    EXPECT_EQ(ust.Pozycja, 0x7000);
    EXPECT_EQ(ust.Gloski, 0x0FFF);
}

}  // namespace

/*
 * Checks graMemory::HasEnoughWords against the original catalogue under different settings, and
 * checks that it leaves the filtered words for the game.
 */
#include <gtest/gtest.h>

#include "content/CSlowa.h"
#include "games/memory/graMemory.h"
#include "play/CUstGry.h"

namespace {

// The catalogue holds five words each of S, SZ and Ś, all at the start of the word.
struct ReadinessCase {
    const char* what;
    // Mask of the phonemes, combined with '|'.
    uint16_t gloski;
    uint16_t pozycja;
    int16_t poziom;
    // The expected result of HasEnoughWords.
    bool memory;
};

TEST(MemoryReadiness, EachGameCountsItsWordsByItsOwnRule) {
    // With five Ś words, level 1 (3 pairs) is enough but level 2 (6 pairs) is not. S and Ś
    // together give ten words, which is enough for level 2.
    const ReadinessCase cases[] = {
        {"defaults, few", GL_SS, POS_NAGLOS, 1, true},
        {"defaults, medium", GL_SS, POS_NAGLOS, 2, false},
        {"defaults, many", GL_SS, POS_NAGLOS, 3, false},
        {"two phonemes, medium", GL_SS | GL_ZZZ, POS_NAGLOS, 2, false},
        {"no words for Ź", GL_ZZZ, POS_NAGLOS, 1, false},
        {"Ś inside words", GL_SS, POS_SRODGLOS, 1, false},
        {"Ś anywhere", GL_SS, POS_ALL, 1, true},
        {"SZ has no contrast", GL_SZ, POS_NAGLOS, 1, true},
        {"S against SZ", GL_S, POS_NAGLOS, 1, true},
        {"S and Ś, medium", GL_S | GL_SS, POS_NAGLOS, 2, true},
    };
    // One catalogue serves all cases. Each call filters it again, as the second test shows by the
    // count it leaves.
    CSlowa slowa{OriginalWords()};
    for (const ReadinessCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh settings record per case, so no field carries over from the case before.
        CUstGry ust(CUstGry::kVovore2, "Vovore2");
        ust.Gloski = c.gloski;
        ust.Pozycja = c.pozycja;
        ust.Poziom = c.poziom;
        EXPECT_EQ(graMemory::HasEnoughWords(slowa, ust), c.memory);
    }
}

TEST(MemoryReadiness, MemoryLeavesTheFilteredWordsForTheGame) {
    CSlowa slowa{OriginalWords()};
    CUstGry ust(CUstGry::kVovore2, "Vovore2");
    ust.Gloski = GL_SS;
    ust.Pozycja = POS_NAGLOS;
    ASSERT_TRUE(graMemory::HasEnoughWords(slowa, ust));
    // The filter stays applied after the check: the five Ś words at the start of a word.
    EXPECT_EQ(slowa.FilteredCount(), 5);
}

}  // namespace

/*
 * Decides whether the odd-one-out game could fill its rows. It builds a word pool from the chosen
 * phonemes plus their contrast phonemes, then needs one practice combination with enough words.
 */
#include "menu/TFormMainGames.h"

#include <array>

#include "content/CSlowa.h"
#include "menu/CUstGry.h"

namespace {

int PhonemesOnly(int mask) { return ContrastPhonemes(mask & GL_ALL); }

// Cards in a row of the odd-one-out game for its level.
int OddOneOutCards(int poziom) {
    // Level 2 gives 5 cards and level 3 gives 6; level 1 and any other value fall back to 4.
    switch (poziom) {
        case 2: return 5;
        case 3: return 6;
        default: return 4;
    }
}

}  // namespace

bool OddOneOutCanStart(CSlowa& slowa, const CUstGry& settings) {
    const int phonemes = settings.Gloski;
    // A pool of fewer than two words rules the game out before any combination is checked.
    if (slowa.BuildPool(phonemes | PhonemesOnly(phonemes), settings.Pozycja) < 2) return false;
    std::array<uint16_t, CUstGry::kMaxTasks> combos{};
    const int count = settings.ListTasks(combos);
    const int cards = OddOneOutCards(settings.Poziom);
    for (int i = 0; i < count; ++i) {
        const int phoneme = combos[i] & GL_ALL;
        // At level 3, for example, a combination needs at least 5 words and one contrast word in
        // the same position.
        const int position = combos[i] & POS_ALL;
        if (slowa.CountInPool(phoneme, position) >= cards - 1 &&
            slowa.CountInPool(PhonemesOnly(phoneme), position) >= 1)
            return true;
    }
    return false;
}

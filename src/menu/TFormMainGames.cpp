#include "menu/TFormMainGames.h"

#include <array>

#include "content/CSlowa.h"
#include "menu/CUstGry.h"

namespace {

int PhonemesOnly(int mask) { return ContrastPhonemes(mask & GL_ALL); }

}  // namespace

bool ScribeHasEnoughWords(CSlowa& slowa, const CUstGry& settings) {
    slowa.FilterBySettings(settings);
    return slowa.FilteredCount() >= 5 * settings.Poziom;
}

bool DiverHasEnoughWords(CSlowa& slowa, const CUstGry& settings) {
    const int positions = settings.Pozycja;
    slowa.BuildPool(settings.Gloski | PhonemesOnly(settings.Gloski), positions);
    std::array<int32_t, CUstGry::kMaxPhonemes> phonemes{};
    const int count = settings.ListPhonemes(phonemes);
    for (int i = 0; i < count; ++i) {
        if (slowa.CountInPool(phonemes[i], positions) >= 5 &&
            slowa.CountInPool(PhonemesOnly(phonemes[i]), positions) >= 5)
            return true;
    }
    return false;
}

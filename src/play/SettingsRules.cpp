/*
 * Carries out the menu's setting buttons on a CUstGry record through its Poziom, Pozycja and
 * Gloski fields. It also builds the sentence for too few words. The columns of kMenuRows pair
 * partner phonemes, so moving a choice between rows keeps its columns.
 */
#include "play/SettingsRules.h"

#include "play/CUstGry.h"

void SetLevel(CUstGry& settings, int16_t level) { settings.Poziom = level; }

int TogglePhoneme(CUstGry& settings, uint16_t bit) {
    const uint16_t next = settings.Gloski ^ bit;
    // A toggle that would leave no phoneme is refused without changing the record; both paths
    // return kNoticeNone.
    if ((next & GL_ALL) == 0) return kNoticeNone;
    settings.Gloski = next;
    return kNoticeNone;
}

int TogglePosition(CUstGry& settings, uint16_t bit) {
    const uint16_t next = settings.Pozycja ^ bit;
    if ((next & POS_ALL) == 0) return kNoticeNone;
    settings.Pozycja = next;
    return kNoticeNone;
}

void TrimMasks(CUstGry& settings) {
    settings.Pozycja &= POS_ALL;
    settings.Gloski &= GL_ALL;
}

int PhonemeRow(const CUstGry& settings) {
    for (int row = 0; row < static_cast<int>(kMenuRows.size()); ++row) {
        for (uint16_t bit : kMenuRows[static_cast<size_t>(row)])
            if (settings.HasPhoneme(bit)) return row;
    }
    // Rows are tried in button order, so a record holding phonemes of two rows reports the lower
    // one.
    return kRowSS;
}

void ChooseRow(CUstGry& settings, int row) {
    if (row < 0 || row >= static_cast<int>(kMenuRows.size())) return;
    const auto& from = kMenuRows[static_cast<size_t>(PhonemeRow(settings))];
    const auto& to = kMenuRows[static_cast<size_t>(row)];
    uint16_t moved = 0;
    for (size_t column = 0; column < to.size(); ++column)
        if (settings.HasPhoneme(from[column])) moved |= to[column];
    // Example: Ś and Ć, columns 0 and 2 of row 2, chosen for row 0 become S and C. Bits outside
    // GL_ALL are kept.
    settings.Gloski = static_cast<uint16_t>((settings.Gloski & ~GL_ALL) | (moved ? moved : to[0]));
}

bool OnlyVoicedAtTheEnd(const CUstGry& settings) {
    const uint16_t phonemes = settings.Gloski & GL_ALL;
    // Positions must be exactly the word-end bit, and every chosen phoneme must lie within
    // GL_VOICED.
    return (settings.Pozycja & POS_ALL) == POS_WYGLOS && phonemes != 0 && (phonemes & ~GL_VOICED) == 0;
}

namespace {

// "1 wyraz", "3 wyrazy", "5 wyrazów", "22 wyrazy", "12 wyrazów".
std::string WordsPhrase(int n) {
    const int ones = n % 10, tens = n % 100;
    // n=22: ones 2, tens 22, so wyrazy. n=12: tens 12, so wyrazów. n=21: ones 1, so wyrazów. Only
    // n=1 itself takes wyraz.
    const char* noun = n == 1 ? "wyraz" : (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14)) ? "wyrazy" : "wyrazów";
    return std::to_string(n) + " " + noun;
}

}  // namespace

std::string TooFewWordsDetail(int words, int needed) {
    return "Wybrane głoski mają " + WordsPhrase(words) + ", a ta gra potrzebuje " + std::to_string(needed) +
           ". Można też wybrać mniej zadań.";
}

// Which words "Powiedz" shows and in what order: one card per word that fits the chosen sounds and
// positions, dealt in shuffled rounds so that no word comes again before every word has come.
#pragma once

#include <cstdint>
#include <vector>

class CSlowa;
class CUstGry;

struct SayCard {
    int Entry = 0;          // the word's index in the catalogue
    uint16_t Phoneme = 0;   // its phoneme bit
    uint16_t Position = 0;  // the chosen position it is practised in (one bit)
    bool operator==(const SayCard&) const = default;
};

// 10, 20 or 30 words for few, medium and many tasks.
int SayWordCount(int16_t level);

// Every word of the catalogue that has one of the chosen phonemes in one of the chosen positions,
// once, in catalogue order; a word in two chosen positions is practised in the first of nagłos,
// śródgłos, wygłos.
std::vector<SayCard> SayCandidates(const CSlowa& words, const CUstGry& settings);

// count cards from the candidates: each round is the candidates shuffled, and a round never starts
// with the word the one before it ended with. Empty when there are no candidates.
std::vector<SayCard> DealCards(const std::vector<SayCard>& candidates, int count);

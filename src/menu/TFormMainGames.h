// Whether the word catalogue can fill a game with its settings, each by the game's own word-count
// rule. Each prepares the catalogue as the game will find it (a filtered list or a pool); the main
// menu shows notice 3 instead of a game that cannot be filled.
#pragma once

class CSlowa;
class CUstGry;

// Scribe: at least 5 x Poziom words fit the settings.
bool ScribeHasEnoughWords(CSlowa& slowa, const CUstGry& settings);
// Memory: at least 4 x Poziom words fit the settings.
bool MemoryHasEnoughWords(CSlowa& slowa, const CUstGry& settings);
// Odd-one-out: some practice combination has enough words for the rest of a row (cards per task
// minus one) and at least one word with a contrast phoneme in the same position.
bool OddOneOutCanStart(CSlowa& slowa, const CUstGry& settings);
// Diver: some chosen phoneme has at least 5 words, and its contrast phonemes 5 more, in the
// chosen positions.
bool DiverHasEnoughWords(CSlowa& slowa, const CUstGry& settings);

// The game of a tab (1 scribe, 2 memory, 3 odd-one-out, 4 diver); false for any other tab.
bool CatalogueCanFill(int tab, CSlowa& slowa, const CUstGry& settings);

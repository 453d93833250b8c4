// The word-count checks of the games that are not built yet, each by the rule its game will have;
// their tabs run them and show notice 3 when the catalogue cannot fill the game. Each goes when
// its game joins the game table with a readiness check of its own.
#pragma once

class CSlowa;
class CUstGry;

// Odd-one-out: some practice combination has enough words for the rest of a row (cards per task
// minus one) and at least one word with a contrast phoneme in the same position.
bool OddOneOutCanStart(CSlowa& slowa, const CUstGry& settings);

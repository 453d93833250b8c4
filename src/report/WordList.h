// The catalogue as a plain table for the therapist and for checks: one line per word and position,
// tab-separated UTF-8 with a header line.
#pragma once

#include <ostream>
#include <span>

#include "content/WordTable.h"

namespace report {

// Header "klucz, słowo, głoska, pozycja, litery"; then key, word, phoneme ("SZ", "Ż"), position
// ("nagłos", "śródgłos", "wygłos") and letters of each word, one line for each position it has.
void WriteWordList(std::ostream& out, std::span<const WordSource> words = WordTable());

}  // namespace report

// The names of the practised sounds and of their positions in a word, as the program shows and
// writes them.
#pragma once

#include <cstdint>
#include <string>

// "SZ", "Ż", ... for a single phoneme bit, in Windows-1250 (one byte per letter, as the bitmap
// font's character map reads it); the empty text for anything else.
std::string PhonemeName(int bit);
// The same in UTF-8 ("Ś"), as pages, spreadsheets and the window system's text take it.
std::string PhonemeLetters(uint16_t bit);
// "nagłos" for one position bit; the empty text for anything else.
std::string PositionName(uint16_t bit);

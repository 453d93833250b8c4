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

// Why the voiced sounds have no words at the end (UTF-8), said alike by the menu's notice and
// the worksheets: spoken Polish devoices them there, so such words train the voiceless partner.
inline constexpr const char* kVoicedAtTheEndNote =
    "Głoski Z, DZ, Ż, DŻ, Ź, DŹ nie brzmią na końcu wyrazu: „wąż” i „nóż” kończą się na SZ, „wóz” na S, "
    "„gałąź” na Ś, „łódź” na Ć – i przy tych głoskach się je ćwiczy.";

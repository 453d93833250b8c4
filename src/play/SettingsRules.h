// What the main menu's setting buttons do to the settings record of the shown tab. The level
// buttons choose the amount of tasks; the row buttons choose the row of phonemes (S, SZ or Ś) that
// the four phoneme buttons offer; each phoneme and position button turns its one bit on or off,
// but the last phoneme or the last position is never turned off: the menu answers with the notice
// whose number the change returns.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "content/Maski.h"

class CUstGry;

// The rows the menu offers, in the order of their buttons, each with its phonemes in the order of
// the four phoneme buttons: the same column holds the partners (S, SZ, Ś; Z, Ż, Ź; ...).
inline constexpr int kRowS = 0;
inline constexpr int kRowSZ = 1;
inline constexpr int kRowSS = 2;
inline constexpr std::array<std::array<uint16_t, 4>, 3> kMenuRows = {{
    {GL_S, GL_Z, GL_C, GL_DZ},
    {GL_SZ, GL_ZZ, GL_CZ, GL_DZZ},
    {GL_SS, GL_ZZZ, GL_CC, GL_DZZZ},
}};
inline constexpr std::array<uint16_t, 3> kMenuPositions = {POS_NAGLOS, POS_SRODGLOS, POS_WYGLOS};

// Notice numbers the menu shows (the notice form's table). Notices 1 and 2 stay in the table,
// though the menu no longer shows them.
inline constexpr int kNoticeNone = 0;
inline constexpr int kNoticeMorePhonemes = 1;             // "Proszę wybrać większą liczbę głosek."
inline constexpr int kNoticeMorePositions = 2;            // "... pozycji głosek."
inline constexpr int kNoticeMorePhonemesOrPositions = 3;  // the catalogue cannot fill the game
inline constexpr int kNoticeVoicedAtTheEnd = 4;           // only voiced phonemes at the end of a word

// Poziom becomes level (1 mało, 2 średnio, 3 dużo).
void SetLevel(CUstGry& settings, int16_t level);
// Turns the phoneme bit on or off. The last phoneme stays on: the button simply keeps showing it,
// since a notice asking for "more" phonemes would mislead the therapist who wanted fewer.
int TogglePhoneme(CUstGry& settings, uint16_t bit);
// The same for the position bit.
int TogglePosition(CUstGry& settings, uint16_t bit);
// The sentence notice 3 adds when a game cannot be filled: the words the choice has and the words
// the game needs, and that fewer tasks are a way out too.
std::string TooFewWordsDetail(int words, int needed);
// Keeps only the bits a mask can hold: positions 0x7000, phonemes 0x0FFF.
void TrimMasks(CUstGry& settings);

// The row whose phonemes the record holds (the first such row); the Ś row when it holds none.
int PhonemeRow(const CUstGry& settings);
// Moves the chosen phonemes to the same buttons of another row (Ś and Ć become S and C), so that
// the record always practises one row; a record without phonemes gets the row's first one.
void ChooseRow(CUstGry& settings, int row);
// True when every combination the record asks for is a voiced phoneme at the end of a word, which
// spoken Polish never has: the menu then explains that instead of "not enough words".
bool OnlyVoicedAtTheEnd(const CUstGry& settings);

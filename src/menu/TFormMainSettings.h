// What the main menu's ten setting buttons do to the settings record of the shown tab. The level
// buttons choose the amount of tasks; each phoneme and position button turns its one bit on or
// off, but the last phoneme or the last position is never turned off: the menu answers with the
// notice whose number the change returns.
#pragma once

#include <array>
#include <cstdint>

#include "content/Maski.h"

class CUstGry;

// The phonemes and positions the menu offers, in the order of their buttons.
inline constexpr std::array<uint16_t, 4> kMenuPhonemes = {GL_SS, GL_ZZZ, GL_CC, GL_DZZZ};
inline constexpr std::array<uint16_t, 3> kMenuPositions = {POS_NAGLOS, POS_SRODGLOS, POS_WYGLOS};

// Notice numbers the menu shows (the notice form's table).
inline constexpr int kNoticeNone = 0;
inline constexpr int kNoticeMorePhonemes = 1;             // "Proszę wybrać większą liczbę głosek."
inline constexpr int kNoticeMorePositions = 2;            // "... pozycji głosek."
inline constexpr int kNoticeMorePhonemesOrPositions = 3;  // the catalogue cannot fill the game

// Poziom becomes level (1 mało, 2 średnio, 3 dużo).
void SetLevel(CUstGry& settings, int16_t level);
// Turns the phoneme bit on or off; kNoticeMorePhonemes (and nothing changed) when it is the last.
int TogglePhoneme(CUstGry& settings, uint16_t bit);
// Turns the position bit on or off; kNoticeMorePositions (and nothing changed) when it is the last.
int TogglePosition(CUstGry& settings, uint16_t bit);
// Keeps only the bits a mask can hold: positions 0x7000, phonemes 0x0FFF.
void TrimMasks(CUstGry& settings);

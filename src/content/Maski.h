// Phoneme and position masks: the bit layout shared by the game settings and the flags of every
// word entry, so that "fits the settings" is a plain AND of two values.
#pragma once

#include <cstdint>

// Phonemes, three series of four in the same order (hard SZ row, S row, soft Ś row).
inline constexpr uint16_t GL_SZ = 0x0001;
inline constexpr uint16_t GL_ZZ = 0x0002;    // Ż
inline constexpr uint16_t GL_CZ = 0x0004;
inline constexpr uint16_t GL_DZZ = 0x0008;   // DŻ
inline constexpr uint16_t GL_S = 0x0010;
inline constexpr uint16_t GL_Z = 0x0020;
inline constexpr uint16_t GL_C = 0x0040;
inline constexpr uint16_t GL_DZ = 0x0080;
inline constexpr uint16_t GL_SS = 0x0100;    // Ś
inline constexpr uint16_t GL_ZZZ = 0x0200;   // Ź
inline constexpr uint16_t GL_CC = 0x0400;    // Ć
inline constexpr uint16_t GL_DZZZ = 0x0800;  // DŹ
inline constexpr uint16_t GL_ALL = 0x0FFF;

// Where the phoneme stands in the word.
inline constexpr uint16_t POS_NAGLOS = 0x1000;    // word-initial
inline constexpr uint16_t POS_SRODGLOS = 0x2000;  // medial
inline constexpr uint16_t POS_WYGLOS = 0x4000;    // final
inline constexpr uint16_t POS_ALL = 0x7000;

// The phonemes a child may confuse with the given ones: the S row maps onto the SZ row and back,
// the Ś row onto both other rows. Position bits in the value are kept unshifted, so a practice
// combination (position | phoneme) gives the combination of its contrast phonemes.
constexpr int ContrastPhonemes(int mask) {
    return ((mask >> 4) & 0xFF) | ((mask >> 8) & 0xF) | ((mask & 0xF) << 4) | (mask & POS_ALL);
}

// The voiced phonemes: they are never heard at the end of a spoken word (final devoicing).
inline constexpr uint16_t GL_VOICED = GL_Z | GL_DZ | GL_ZZ | GL_DZZ | GL_ZZZ | GL_DZZZ;

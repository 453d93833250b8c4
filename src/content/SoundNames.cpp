/*
 * Maps single phoneme or position bits to their display names. Any value that is not exactly one
 * known bit, such as a combined mask, falls to the default and gives the empty text.
 */
#include "content/SoundNames.h"

#include "content/Maski.h"
#include "platform/TextCodec.h"

std::string PhonemeName(int bit) {
    // Each case compares the whole value, so GL_SZ | GL_S matches nothing and yields "".
    switch (bit) {
        case GL_SZ: return "SZ";
        case GL_ZZ: return "\xAF";
        case GL_CZ: return "CZ";
        case GL_DZZ: return "D\xAF";
        case GL_S: return "S";
        case GL_Z: return "Z";
        case GL_C: return "C";
        case GL_DZ: return "DZ";
        case GL_SS: return "\x8C";
        case GL_ZZZ: return "\x8F";
        case GL_CC: return "\xC6";
        case GL_DZZZ: return "D\x8F";
        default: return "";
    }
}

// The unknown-bit result stays empty after conversion, since the codec receives the empty text.
std::string PhonemeLetters(uint16_t bit) { return plat::Cp1250ToUtf8(PhonemeName(bit)); }

std::string PositionName(uint16_t bit) {
    switch (bit) {
        case POS_NAGLOS: return "nagłos";
        case POS_SRODGLOS: return "śródgłos";
        case POS_WYGLOS: return "wygłos";
        default: return "";
    }
}

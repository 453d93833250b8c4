/*
 * Converts between single-byte Windows-1250 text and UTF-8. One 128-entry table covers bytes
 * 0x80..0xFF, and lower bytes pass through unchanged both ways. A byte is decoded by indexing the
 * table, and a code point is encoded by searching it. UTF-8 is read one code point at a time, with
 * 0xFFFD for bad input, and written by value range. As a result, Utf8ToCp1250 turns each malformed
 * sequence or unmappable character into a single '?'.
 */
#include "platform/TextCodec.h"

#include <array>

namespace plat {

namespace {

// Code points of bytes 0x80..0xFF. The five bytes the code page leaves undefined map to the C1
// controls of the same number, as Windows converts them, so every byte survives a round trip.
constexpr std::array<char16_t, 128> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

}  // namespace

char32_t Cp1250ToUnicode(unsigned char byte) {
    if (byte < 0x80) return byte;
    // Byte 0x80+i reads kHigh[i]; the check above keeps i within 0..127.
    return kHigh[byte - 0x80];
}

int UnicodeToCp1250(char32_t codePoint) {
    if (codePoint < 0x80) return static_cast<int>(codePoint);
    // A linear search of at most 128 entries per character; the first match wins.
    for (int i = 0; i < 128; ++i)
        if (kHigh[i] == codePoint) return 0x80 + i;
    return -1;
}

// Requires pos < s.size(). For "ą" (C4 85), lead C4 gives one extra byte and cp 4; the next byte
// adds 5 after a 6-bit shift, giving 0x105, and pos moves by 2.
char32_t DecodeUtf8(std::string_view s, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(pos);
    int extra;
    char32_t cp;
    char32_t minimum;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        // A stray continuation byte or a lead byte of F8..FF costs one byte and one replacement.
        ++pos;
        return 0xFFFD;
    }
    size_t i = pos + 1;
    for (int k = 0; k < extra; ++k, ++i) {
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) {
            // The offending byte is decoded afresh on the next call. A sequence cut off at the end
            // stops at s.size().
            pos = i;  // skip the broken sequence up to the offending byte
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    pos = i;
    // Overlong forms (C0 80 gives 0, below 0x80), values past 0x10FFFF and surrogates are refused
    // after their bytes are consumed.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
    return cp;
}

// The length follows the value: 0x105 is below 0x800, so it becomes C4 85.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Cp1250ToUtf8(std::string_view bytes) {
    std::string out;
    // The table's values are all below 0x10000, so each byte becomes at most three UTF-8 bytes;
    // twice the size is only a starting capacity.
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) AppendUtf8(out, Cp1250ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1250(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        const int b = UnicodeToCp1250(DecodeUtf8(utf8, pos));
        // 0xFFFD is not in the table, so malformed input also comes out as '?'.
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

}  // namespace plat

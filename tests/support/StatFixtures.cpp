/*
 * Writes statistics files byte by byte in little-endian order, from the fixed list of games or a
 * test's own. PageText reduces an HTML page to its words, and TimeZone pins the TZ variable for
 * the life of the object.
 */
#include "support/StatFixtures.h"

#include <cstdlib>
#include <ctime>

namespace reporttest {

namespace {

void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, int32_t value) {
    // Casting to unsigned first gives the two's-complement bytes, so -1 is written as FF FF FF FF.
    const auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutTime(std::vector<uint8_t>& out, uint16_t y, uint16_t mo, uint16_t d, uint16_t h, uint16_t mi) {
    // Eight 16-bit fields make 16 bytes, with zero in the third, seventh and eighth.
    for (uint16_t field : {y, mo, uint16_t{0}, d, h, mi, uint16_t{0}, uint16_t{0}}) Put16(out, field);
}

}  // namespace

std::vector<Game> KnownGames() {
    // Each row follows Game's order: Id, the five time fields, Poziom, Gloski, Pozycja, Czas,
    // Ukonczona, Pomoc, Dobre, Zle.
    return {
        {2, 2026, 3, 2, 9, 0, 1, 0x0100, 0x1000, 125, 1, 1, 6, 2},
        {2, 2026, 3, 2, 10, 0, 2, 0x0300, 0x5000, 200, 0, 0, 4, 4},
        {2, 2026, 3, 3, 9, 0, 1, 0x0100, 0x1000, 100, 1, 2, 9, 1},
        {4, 2026, 3, 3, 11, 0, 3, 0x0400, 0x2000, 300, 1, 0, 0, 0},
        {3, 2026, 3, 4, 8, 0, 2, 0x0800, 0x4000, 60, 0, 3, 1, 3},
    };
}

std::vector<uint8_t> StatBytes(const std::vector<Game>& games, size_t extraTail) {
    std::vector<uint8_t> out;
    // The header is this 4-byte number and a time, 20 bytes in all; each record is 44 bytes, so
    // the five known games make 240 bytes before extraTail.
    Put32(out, 3);
    PutTime(out, 2026, 1, 10, 8, 0);
    for (const Game& g : games) {
        Put32(out, g.Id);
        PutTime(out, g.Year, g.Month, g.Day, g.Hour, g.Minute);
        Put16(out, static_cast<uint16_t>(g.Poziom));
        Put16(out, g.Gloski);
        Put16(out, g.Pozycja);
        Put32(out, g.Czas);
        Put16(out, g.Ukonczona);
        Put32(out, g.Pomoc);
        Put32(out, g.Dobre);
        Put32(out, g.Zle);
    }
    for (size_t i = 0; i < extraTail; ++i) out.push_back(static_cast<uint8_t>(0xA0 + i));
    return out;
}

std::string PageText(const std::string& html) {
    std::string text;
    bool inTag = false, inStyle = false;
    for (size_t i = 0; i < html.size(); ++i) {
        if (html.compare(i, 6, "<style") == 0) inStyle = true;
        if (html.compare(i, 8, "</style>") == 0) inStyle = false;
        const char c = html[i];
        if (c == '<') {
            inTag = true;
            // Each tag becomes one space so the words on either side stay apart; "<style" is
            // checked before the '<' itself, so the text of a style block is skipped.
            text += ' ';
        } else if (c == '>') {
            inTag = false;
        } else if (!inTag && !inStyle) {
            text += c;
        }
    }
    std::string collapsed;
    for (char c : text) {
        const bool space = c == ' ' || c == '\n' || c == '\t' || c == '\r';
        // Leading white space is dropped and runs become one space: "<p>a</p>\n<p>b</p>" gives "a
        // b ", with its trailing space kept.
        if (space && (collapsed.empty() || collapsed.back() == ' ')) continue;
        collapsed += space ? ' ' : c;
    }
    return collapsed;
}

TimeZone::TimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) {
        had_ = true;
        // The old value is copied because setenv may invalidate the pointer that getenv returned.
        old_ = old;
    }
    setenv("TZ", zone, 1);
    // tzset makes the C time functions read the new TZ; the destructor calls it again after
    // putting the old value back.
    tzset();
}

TimeZone::~TimeZone() {
    if (had_)
        setenv("TZ", old_.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace reporttest

/*
 * Text looks a code up in a fixed table, and 0 or any code past the table's end gives the
 * unknown-error text. Each constructor passes that text to std::runtime_error, adding the file
 * name when one is given and not empty, and keeps the code for Code().
 */
#include "gfx/ETransBitmap.h"

#include <array>

std::string ETransBitmap::Text(uint8_t code) {
    // Entry k holds the text of code k, and entry 0 is null. It is never returned, because code 0
    // is turned away before the lookup.
    static const std::array<const char*, 19> texts = {
        nullptr,
        "CTransBitmap, Błąd: berrUnknown",
        "CTransBitmap, Błąd: berrFileOpen",
        "CTransBitmap, Błąd: berrFileCreate",
        "CTransBitmap, Błąd: berrBroken",
        "CTransBitmap, Błąd: berrUnknownType",
        "CTransBitmap, Błąd berrLoad",
        "CTransBitmap, Błąd berrSave",
        "CTransBitmap, Błąd berrSize",
        "CTransBitmap, Błąd berrRead",
        "CTransBitmap, Błąd berrWrite",
        "CTransBitmap, Błąd berrClose",
        "CTransBitmap, Błąd berrWidth",
        "CTransBitmap, Błąd berrHeight",
        "CTransBitmap, Błąd berrFormat",
        "CTransBitmap, Błąd berrEmpty",
        "CTransBitmap, Błąd berrBadIndex",
        "CTransBitmap, Błąd berrPixelFormat",
        "CTransBitmap, Błąd berrDifferentType",
    };
    if (code == 0 || code >= texts.size()) return "CTransBitmap, Błąd: NIEZNANY!";
    return texts[code];
}

ETransBitmap::ETransBitmap(uint8_t code, const std::string& fileName)
    : std::runtime_error(fileName.empty() ? Text(code) : Text(code) + ", Plik: " + fileName),
      code_(code) {}

ETransBitmap::ETransBitmap(uint8_t code) : std::runtime_error(Text(code)), code_(code) {}

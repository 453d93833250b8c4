// The application error: failures that stop start-up (missing pictures, a too small screen, no
// statistics file), carrying a numeric code whose text is shown in a plain message box.
// Construction is header-only so that the bitmap controls below the application layer can raise
// it without linking against the layer that shows it.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace plat {
class Form;
}

class CBlad : public std::runtime_error {
public:
    static constexpr int16_t kMissingResources = 1;
    static constexpr int16_t kScreenTooSmall = 2;
    static constexpr int16_t kStatisticsFile = 3;

    explicit CBlad(int16_t code) : std::runtime_error(TextOf(code)), Kod(code) {}

    int16_t Kod;

    // The text of a code; "Blad" for codes outside the table.
    static std::string TextOf(int16_t code) {
        switch (code) {
            case kMissingResources: return "          Brak zasobów !\n\nProszę przeinstalować program.";
            case kScreenTooSmall: return "Proszę zmienić rozdzielczość ekranu na 800 x 600 lub wyższą.";
            case kStatisticsFile: return "Plik statystyk nie został poprawnie stworzony.";
            default: return "Blad";
        }
    }

    // Shows the code's text captioned "Mowiaki - Błąd" with the information icon, owned by the
    // given form, or by the application window when owner is null. A code outside the table
    // shows an empty text.
    void ShowError(plat::Form* owner) const;
};

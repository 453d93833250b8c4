// The application error: failures that stop start-up (missing pictures, a too small screen, no
// statistics file), carrying a numeric code whose text is shown in a plain message box.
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

    explicit CBlad(int16_t code);

    int16_t Kod;

    // The text of a code; "Blad" for codes outside the table.
    static std::string TextOf(int16_t code);
    // Shows the code's text captioned "Mowiaki - Błąd", owned by the given form or the application.
    void ShowError(plat::Form* owner) const;
};

/*
 * Shows the error's text in a message box, blanking the text for codes outside the three known
 * ones.
 */
#include "gfx/CBlad.h"

#include "platform/Application.h"

void CBlad::ShowError(plat::Form* owner) const {
    const bool known = Kod >= kMissingResources && Kod <= kStatisticsFile;
    plat::App().MessageBox(owner, known ? std::string(what()) : std::string(), "Mowiaki - Błąd",
                           plat::MessageBoxIcon::Information);
}

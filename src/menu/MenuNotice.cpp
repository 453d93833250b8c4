/*
 * Shows the notice form modally with the numbered text and detail; without that form, nothing.
 */
#include "menu/MenuNotice.h"

#include "app/Program.h"
#include "app/TFormKomunikat.h"

void ShowMenuNotice(int number, const std::string& detail) {
    TFormKomunikat* notice = Forms().Komunikat;
    if (!notice) return;
    notice->SetMessage(static_cast<int16_t>(number), detail);
    notice->ShowModal();
}

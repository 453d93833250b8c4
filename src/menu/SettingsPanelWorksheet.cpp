// The game tabs' worksheet button: the printable cards for the shown tab's settings, written into
// the folder the program was started from and opened in the browser.
#include "menu/MenuNotice.h"
#include "menu/SettingsPanel.h"
#include "play/CUstGry.h"
#include "play/SettingsRules.h"
#include "platform/Application.h"
#include "platform/Form.h"

namespace {

constexpr const char* kErrorCaption = "Mowiaki - Błąd";

}  // namespace

void SettingsPanel::WriteWorksheets() {
    if (!worksheetWriter_) return;
    CUstGry& settings = shown_();
    TrimMasks(settings);
    // The same answers the start button gives for settings without words.
    if (OnlyVoicedAtTheEnd(settings))
        ShowMenuNotice(kNoticeVoicedAtTheEnd);
    else
        TellWorksheetAnswer(worksheetWriter_(settings));
    form_.Invalidate();
}

void SettingsPanel::TellWorksheetAnswer(const WorksheetAnswer& answer) {
    using Result = WorksheetAnswer::Result;
    switch (answer.Outcome) {
        case Result::Opened:
            break;
        case Result::NoWords:
            ShowMenuNotice(kNoticeMorePhonemesOrPositions);
            break;
        case Result::NotWritten:
            plat::App().MessageBox(&form_, "Nie udało się zapisać kart pracy.\n\n" + answer.Text, kErrorCaption,
                                   plat::MessageBoxIcon::Error);
            break;
        case Result::NotOpened:
            plat::App().MessageBox(&form_, "Karty pracy są zapisane.\n\n" + answer.Text, "Mowiaki",
                                   plat::MessageBoxIcon::Information);
            break;
    }
}

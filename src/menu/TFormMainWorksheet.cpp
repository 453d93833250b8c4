// The main menu's worksheet button: the printable cards for the shown tab's settings, written into
// the folder the program was started from and opened in the browser.
#include "play/CUstGry.h"
#include "menu/TFormMain.h"
#include "play/SettingsRules.h"
#include "platform/Application.h"

namespace {

constexpr const char* kErrorCaption = "Mowiaki - Błąd";

}  // namespace

void TFormMain::A_KartyPracyExecute() {
    if (!worksheetWriter_) return;
    CUstGry& settings = CurrentSettings();
    TrimMasks(settings);
    // The same answers the start button gives for settings without words.
    if (OnlyVoicedAtTheEnd(settings))
        ShowNotice(kNoticeVoicedAtTheEnd);
    else
        TellWorksheetAnswer(worksheetWriter_(settings));
    Invalidate();
}

void TFormMain::TellWorksheetAnswer(const WorksheetAnswer& answer) {
    using Result = WorksheetAnswer::Result;
    switch (answer.Outcome) {
        case Result::Opened:
            break;
        case Result::NoWords:
            ShowNotice(kNoticeMorePhonemesOrPositions);
            break;
        case Result::NotWritten:
            plat::App().MessageBox(this, "Nie udało się zapisać kart pracy.\n\n" + answer.Text, kErrorCaption,
                                   plat::MessageBoxIcon::Error);
            break;
        case Result::NotOpened:
            plat::App().MessageBox(this, "Karty pracy są zapisane.\n\n" + answer.Text, "Mowiaki",
                                   plat::MessageBoxIcon::Information);
            break;
    }
}

// The child-proof mode of the main menu: while it is on, nothing a child can reach leaves the
// program, changes the session or deletes anything, and what would do so is hidden or greyed.
// Shift+Ctrl+Esc is the therapist's way out of the mode.
#include "app/Program.h"
#include "app/TFormOProgramie.h"
#include "gfx/controls/CPrzyciskP.h"
#include "menu/ChildLine.h"
#include "menu/RecordingsTab.h"
#include "menu/SettingsPanel.h"
#include "menu/TFormMain.h"
#include "platform/Application.h"
#include "platform/Keys.h"

void TFormMain::SetKiosk(bool on) {
    kiosk_ = on;
    exitButton_->SetVisible(!on);
    settings_->SetKiosk(on);
    childLine_->SetEnabled(!on);
    recordings_->SetKiosk(on);
    if (TFormOProgramie* about = Forms().OProgramie) about->SetLinksActive(!on);
    auto life = Life();
    plat::App().OnCloseRequest = [this, life] { return life.expired() || !kiosk_; };
    Invalidate();
}

void TFormMain::FormKeyDown(int& key, plat::ShiftState shift) {
    constexpr plat::ShiftState kBoth = plat::ssShift | plat::ssCtrl;
    swallowEscape_ = false;
    if (key != plat::VK_ESCAPE || (shift & kBoth) != kBoth || leaving_) return;
    key = 0;
    // The Esc character that follows must not leave the menu the mode has just given back.
    swallowEscape_ = true;
    if (kiosk_)
        SetKiosk(false);
    else
        LeaveProgram();
}

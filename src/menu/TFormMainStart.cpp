// The main menu's way out to the games, the about form and the end of the program.
#include "app/Program.h"
#include "app/TFormOProgramie.h"
#include "app/TFormReklama.h"
#include "play/CUstGry.h"
#include "menu/GameRegistry.h"
#include "menu/MenuNotice.h"
#include "menu/RecordingsTab.h"
#include "menu/SettingsPanel.h"
#include "menu/TFormMain.h"
#include "play/SettingsRules.h"
#include "platform/Application.h"

void TFormMain::StartGame() {
    CUstGry& settings = CurrentSettings();
    TrimMasks(settings);
    if (OnlyVoicedAtTheEnd(settings)) {
        ShowMenuNotice(kNoticeVoicedAtTheEnd);
    } else if (GameEntry* game = Games().ForTab(currentTab_)) {
        if (game->ShowsPleaseWait) ShowPleaseWait();
        const GameReadiness readiness = game->CanStart ? game->CanStart(game->Form) : GameReadiness{};
        if (readiness.Ready)
            RunGame(*game);
        else
            ShowMenuNotice(kNoticeMorePhonemesOrPositions, TooFewWordsDetail(readiness.Words, readiness.Needed));
    }
    recordings_->CloseRecorder();
    // Whatever the game left on the screen goes: the menu is drawn again from its records.
    Invalidate();
    plat::App().ProcessMessages();
    Invalidate();
}

// The recorder rests while a game is open. A tab whose game is not built yet has no form and
// opens nothing.
void TFormMain::RunGame(GameEntry& game) {
    if (!game.Form) return;
    recordings_->RestRecorder();
    CUstGry* settings = game.Settings ? &game.Settings() : nullptr;
    const bool lettersBefore = settings && settings->PokazLitery;
    game.Form->ShowModal();
    recordings_->WakeRecorder();
    if (settings && settings->PokazLitery != lettersBefore) settings_->GameChangedSettings();
}

void TFormMain::ShowPleaseWait() { ShowPleaseWait(*this); }

void TFormMain::ShowPleaseWait(plat::Form& over) {
    CTransBitmap& pleaseWait = PleaseWait();
    const plat::Bitmap* sprite = pleaseWait.Colour();
    if (!sprite) return;
    pleaseWait.DrawBlended(over.GetCanvas(), over.Width() / 2 - sprite->Width() / 2,
                            over.Height() / 2 - sprite->Height() / 2, 255);
}

void TFormMain::ShowAbout() {
    if (TFormOProgramie* about = Forms().OProgramie) about->ShowModal();
}

void TFormMain::Stop() {
    if (!kiosk_) LeaveProgram();
}

void TFormMain::LeaveProgram() {
    leaving_ = true;
    if (TFormReklama* closing = Forms().Reklama) closing->ShowModal();
    Close();
}

// The main menu's way out to the games, the about form and the end of the program.
#include "app/Program.h"
#include "app/TFormOProgramie.h"
#include "app/TFormReklama.h"
#include "games/memory/TFormVovore2.h"
#include "menu/TFormMain.h"
#include "menu/TFormMainGames.h"
#include "menu/TFormMainSettings.h"
#include "platform/Application.h"

void TFormMain::A_StartExecute() {
    CUstGry& settings = CurrentSettings();
    TrimMasks(settings);
    if (currentTab_ >= 1 && currentTab_ <= 4) {
        // The two games that prepare longer show the sprite while they do.
        if (currentTab_ == 3 || currentTab_ == 4) ShowPleaseWait();
        if (CatalogueCanFill(currentTab_, Slowa(), settings))
            RunGame(currentTab_);
        else
            ShowNotice(kNoticeMorePhonemesOrPositions);
    }
    // Whatever the game left on the screen goes: the menu is drawn again from its records.
    Invalidate();
    plat::App().ProcessMessages();
    Invalidate();
}

namespace {

// The game form of a tab. The scribe, odd-one-out and diver forms join here as they are built;
// until then the start button of their tabs, when the catalogue can fill the game, opens nothing.
plat::Form* GameForm(int tab) {
    switch (tab) {
        case 2: return Forms().Vovore2;
        default: return nullptr;
    }
}

}  // namespace

// The recorder rests while a game is open (it is disabled before and enabled after), which joins
// here with the recorder.
void TFormMain::RunGame(int tab) {
    plat::Form* game = GameForm(tab);
    if (!game) return;
    game->ShowModal();
}

void TFormMain::ShowPleaseWait() {
    const plat::Bitmap* sprite = pleaseWait_.Colour();
    if (!sprite) return;
    pleaseWait_.DrawBlended(GetCanvas(), Width() / 2 - sprite->Width() / 2, Height() / 2 - sprite->Height() / 2, 255);
}

void TFormMain::A_OprogramieExecute() {
    if (TFormOProgramie* about = Forms().OProgramie) about->ShowModal();
}

void TFormMain::A_StopExecute() {
    if (TFormReklama* closing = Forms().Reklama) closing->ShowModal();
    Close();
}

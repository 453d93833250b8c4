/*
 * Creates the shell's forms and the games' forms and hands each game form the services of the run.
 * The summary form is created before the game loop, so RunGameServices, called once per game,
 * finds it in Forms() together with the main menu it uses for the please-wait picture.
 */
#include "root/ApplicationForms.h"

#include <memory>

#include "app/CDisplay.h"
#include "app/Program.h"
#include "app/TFormKomunikat.h"
#include "app/TFormOProgramie.h"
#include "app/TFormReklama.h"
#include "content/CSlowa.h"
#include "play/CStatRec.h"
#include "play/GameRuntime.h"
#include "menu/GameRegistry.h"
#include "play/TFormKoniecGry.h"
#include "menu/TFormMain.h"
#include "root/Recordings.h"

void CreateClosingScreen() {
    Forms().Reklama = KeepForm(std::make_unique<TFormReklama>());
}

// In this order: TFormMain, TFormOProgramie, TFormKomunikat, TFormKoniecGry, then the game forms
// in the order of the game table (TFormRoZidAdavor2, TFormVovore2, TFormPodpisz3, TFormZuvad).
void CreateApplicationForms() {
    Forms().Main = KeepForm(std::make_unique<TFormMain>(RecordingsMaker(&MakeRecordings)));
    Forms().OProgramie = KeepForm(std::make_unique<TFormOProgramie>());
    Forms().Komunikat = KeepForm(std::make_unique<TFormKomunikat>());
    Forms().KoniecGry = KeepForm(std::make_unique<TFormKoniecGry>(*StatRec()));
    for (GameEntry& game : Games().Entries()) {
        if (!game.CreateForm) continue;
        GameServices services = RunGameServices();
        // Each game gets a fresh set of the run's services, with a pointer to its own settings
        // record when it has one, else null.
        services.Settings = game.Settings ? &game.Settings() : nullptr;
        game.Form = &KeepFormForRun(game.CreateForm(services));
    }
}

GameServices RunGameServices() {
    GameServices services;
    services.Stats = StatRec();
    services.Summary = Forms().KoniecGry;
    if (TFormMain* menu = Forms().Main)
        services.DrawPleaseWait = [menu](plat::Form& over) { menu->ShowPleaseWait(over); };
    // Without a loaded catalogue the games get a null word pointer.
    services.Words = HasSlowa() ? &Slowa() : nullptr;
    services.Screen = &Display();
    services.Runtime = &ProgramRuntime();
    return services;
}

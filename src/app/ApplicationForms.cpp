#include "app/ApplicationForms.h"

#include <memory>

#include "app/Program.h"
#include "app/TFormKomunikat.h"
#include "app/TFormOProgramie.h"
#include "app/TFormReklama.h"
#include "games/memory/TFormVovore2.h"
#include "menu/CStatRec.h"
#include "menu/TFormKoniecGry.h"
#include "menu/TFormMain.h"

void CreateClosingScreen() {
    Forms().Reklama = KeepForm(std::make_unique<TFormReklama>());
}

// One line per form, in this order: TFormMain, TFormOProgramie, TFormKomunikat, TFormKoniecGry,
// TFormRoZidAdavor2, TFormVovore2, TFormPodpisz3, TFormZuvad. For example:
//     Forms().KoniecGry = KeepForm(std::make_unique<TFormKoniecGry>());
void CreateApplicationForms() {
    Forms().Main = KeepForm(std::make_unique<TFormMain>());
    Forms().OProgramie = KeepForm(std::make_unique<TFormOProgramie>());
    Forms().Komunikat = KeepForm(std::make_unique<TFormKomunikat>());
    Forms().KoniecGry = KeepForm(std::make_unique<TFormKoniecGry>(*StatRec()));
    Forms().Vovore2 = KeepForm(std::make_unique<TFormVovore2>());
}

#include "app/ApplicationForms.h"

#include <memory>

#include "app/Program.h"
#include "app/TFormMainStandIn.h"

void CreateClosingScreen() {
    // The closing screen TFormReklama: Forms().Reklama = KeepForm(std::make_unique<TFormReklama>());
}

// One line per form, in this order: TFormMain, TFormOProgramie, TFormKomunikat, TFormKoniecGry,
// TFormRoZidAdavor2, TFormVovore2, TFormPodpisz3, TFormZuvad. For example:
//     Forms().KoniecGry = KeepForm(std::make_unique<TFormKoniecGry>());
void CreateApplicationForms() {
    // Stands in for TFormMain until the main menu exists.
    KeepForm(std::make_unique<TFormMainStandIn>());
}

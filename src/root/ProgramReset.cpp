/*
 * Tears the run down in this order: forms forgotten, shell objects reset, statistics and catalogue
 * destroyed, defaults applied.
 */
#include "root/ProgramReset.h"

#include "app/Program.h"
#include "content/CSlowa.h"
#include "play/CStatRec.h"
#include "play/CUstGry.h"
#include "menu/GameRegistry.h"

void ResetProgram() {
    Games().ForgetForms();
    ResetShellObjects();
    DestroyStatRec();
    DestroySlowa();
    ApplyDefaults();
}

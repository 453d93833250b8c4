// The process-wide objects of one run. Each exists once; start-up creates or loads them in its
// fixed order, and every part of the program reaches them through these accessors. Tests put
// everything back to the state before start-up with ResetProgram().
#pragma once

#include <memory>

#include "app/CDisplay.h"      // Display(): the display object
#include "content/CBitmapy.h"  // Bitmapy(): the picture and glyph library
#include "content/CSlowa.h"    // Slowa(), HasSlowa(): the word catalogue
#include "menu/CUstGry.h"      // UstRuvaro(), UstVovore2(), UstRoZidAdavor2(), UstZuvad()

namespace plat {
class Form;
}
class CTransFont;
class CStatRec;
class TFormSplashScreen;
class TFormReklama;
class TFormMain;
class TFormOProgramie;
class TFormKomunikat;
class TFormKoniecGry;
class TFormRoZidAdavor2;
class TFormVovore2;
class TFormPodpisz3;
class TFormZuvad;

// The shared bitmap font: empty until start-up loads the face of the run's graphics set.
CTransFont& SharedFont();

// The statistics record of file number 3: null before start-up creates it and after shutdown.
CStatRec* StatRec();
void SetStatRec(std::unique_ptr<CStatRec> statRec);
void DestroyStatRec();

// The forms of the run, borrowed; a form is null until created (the splash again once destroyed).
struct ProgramForms {
    TFormSplashScreen* SplashScreen = nullptr;
    TFormReklama* Reklama = nullptr;  // the closing screen
    TFormMain* Main = nullptr;
    TFormOProgramie* OProgramie = nullptr;
    TFormKomunikat* Komunikat = nullptr;
    TFormKoniecGry* KoniecGry = nullptr;
    TFormRoZidAdavor2* RoZidAdavor2 = nullptr;
    TFormVovore2* Vovore2 = nullptr;
    TFormPodpisz3* Podpisz3 = nullptr;
    TFormZuvad* Zuvad = nullptr;
};
ProgramForms& Forms();

// Keeps a form until the run ends (forms go in the reverse order of their creation).
plat::Form& KeepFormForRun(std::unique_ptr<plat::Form> form);
template <class F>
F* KeepForm(std::unique_ptr<F> form) {
    F* kept = form.get();
    KeepFormForRun(std::move(form));
    return kept;
}
// How many forms are kept, and the one kept at an index (null past the end).
size_t KeptFormCount();
plat::Form* KeptForm(size_t index);

// The main window: the first application form created at start-up; null before.
plat::Form* MainWindow();
void SetMainWindow(plat::Form* form);

// Creates the splash form, shows it and lets it paint.
void ShowSplashScreen();
// If the splash still exists: brings it to the front, waits ms (the window thread blocks while
// the splash stays in view), then destroys it. The main menu calls this with 2000 when it is
// first shown.
void DestroySplashAfter(int ms);
void DestroySplashScreen();

// The owner of start-up's message boxes: the splash while it exists, else the application window
// (null).
plat::Form* MessageBoxOwner();

// Destroys every form, the statistics record and the catalogue, empties the font, applies the
// default settings, closes the picture pack and restores the display object of the default
// screen: the state before start-up.
void ResetProgram();

// The process-wide objects of one run. Each exists once; start-up creates or loads them in its
// fixed order, and every part of the program reaches them through these accessors. The games'
// forms are reached through the game registry (menu/GameRegistry.h).
#pragma once

#include <memory>
#include <string>

#include "app/CDisplay.h"      // Display(): the display object
#include "content/CBitmapy.h"  // Bitmapy(): the picture and glyph library
#include "content/CSlowa.h"    // Slowa(), HasSlowa(): the word catalogue

namespace plat {
class Form;
}
class CTransFont;
class TFormSplashScreen;
class TFormReklama;
class TFormMain;
class TFormOProgramie;
class TFormKomunikat;
class TFormKoniecGry;

// The shared bitmap font: empty until start-up names the face of the run's graphics set, then
// read from the font set at its first use (only the diver draws with it). A face that cannot
// be read then leaves the font empty, which draws nothing.
CTransFont& SharedFont();
// Names the font set file (kept as an absolute path) and the face that SharedFont reads.
void SetSharedFontFace(const std::string& fontSet, const std::string& face);

// The forms of the run, borrowed; a form is null until created (the splash again once destroyed).
struct ProgramForms {
    TFormSplashScreen* SplashScreen = nullptr;
    TFormReklama* Reklama = nullptr;  // the closing screen
    TFormMain* Main = nullptr;
    TFormOProgramie* OProgramie = nullptr;
    TFormKomunikat* Komunikat = nullptr;
    TFormKoniecGry* KoniecGry = nullptr;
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

// Destroys every form and the splash, forgets the main window and empties the font: the
// shell's part of putting the program back to the state before start-up (root/ProgramReset.h).
void ResetShellObjects();

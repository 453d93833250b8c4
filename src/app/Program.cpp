#include "app/Program.h"

#include <vector>

#include "app/TFormSplashScreen.h"
#include "gfx/CTransFont.h"
#include "gfx/ResourcePack.h"
#include "platform/Application.h"

namespace {

struct ProgramObjects {
    std::unique_ptr<CTransFont> font = std::make_unique<CTransFont>();
    std::unique_ptr<TFormSplashScreen> splash;
    std::vector<std::unique_ptr<plat::Form>> forms;  // in creation order
    plat::Form* mainWindow = nullptr;
    ProgramForms named;
};

ProgramObjects& Objects() {
    static ProgramObjects objects;
    return objects;
}

}  // namespace

CTransFont& SharedFont() { return *Objects().font; }

ProgramForms& Forms() { return Objects().named; }

plat::Form& KeepFormForRun(std::unique_ptr<plat::Form> form) {
    Objects().forms.push_back(std::move(form));
    return *Objects().forms.back();
}

size_t KeptFormCount() { return Objects().forms.size(); }

plat::Form* KeptForm(size_t index) {
    auto& forms = Objects().forms;
    return index < forms.size() ? forms[index].get() : nullptr;
}

plat::Form* MainWindow() { return Objects().mainWindow; }

void SetMainWindow(plat::Form* form) { Objects().mainWindow = form; }

void ShowSplashScreen() {
    ProgramObjects& objects = Objects();
    objects.splash = std::make_unique<TFormSplashScreen>();
    objects.named.SplashScreen = objects.splash.get();
    objects.splash->Show();
    // Start-up loads for a while without returning to the loop: paint and present now, so the
    // splash is what the user sees meanwhile.
    plat::App().ProcessMessages();
    plat::App().Present();
}

void DestroySplashAfter(int ms) {
    if (!Objects().splash) return;
    // The splash stays in view for the wait, even when the main window has come up over it.
    Objects().splash->BringToFront();
    plat::App().Sleep(ms);
    DestroySplashScreen();
}

void DestroySplashScreen() {
    ProgramObjects& objects = Objects();
    objects.named.SplashScreen = nullptr;
    objects.splash.reset();
}

plat::Form* MessageBoxOwner() { return Objects().splash.get(); }

void ResetShellObjects() {
    ProgramObjects& objects = Objects();
    objects.named = ProgramForms{};
    objects.mainWindow = nullptr;
    // Later forms may refer to earlier ones, so they go first.
    while (!objects.forms.empty()) objects.forms.pop_back();
    objects.splash.reset();
    objects.font = std::make_unique<CTransFont>();
    SetResourcePackPath("resource.pak");
    SetDisplay(plat::Size{1024, 768});
}

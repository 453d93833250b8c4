#include "app/Program.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/TFormSplashScreen.h"
#include "gfx/ByteStream.h"
#include "gfx/CTransFont.h"
#include "gfx/ResourcePack.h"
#include "platform/Application.h"

namespace {

struct ProgramObjects {
    std::unique_ptr<CTransFont> font = std::make_unique<CTransFont>();
    std::string fontSet;  // empty while no face is named, and once the face has been read
    std::string fontFace;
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

CTransFont& SharedFont() {
    ProgramObjects& objects = Objects();
    if (!objects.fontSet.empty()) {
        const std::string fontSet = std::move(objects.fontSet);
        objects.fontSet.clear();
        try {
            objects.font->LoadFromFontSet(fontSet, objects.fontFace);
        } catch (const CFileError&) {
            // Gone since start-up found it: the font stays empty.
            objects.font->Clear();
        }
    }
    return *objects.font;
}

void SetSharedFontFace(const std::string& fontSet, const std::string& face) {
    ProgramObjects& objects = Objects();
    objects.font = std::make_unique<CTransFont>();
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(fontSet, ec);
    objects.fontSet = ec ? fontSet : absolute.string();
    objects.fontFace = face;
}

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
    objects.fontSet.clear();
    objects.fontFace.clear();
    SetResourcePackPath("resource.pak");
    SetDisplay(plat::Size{1024, 768});
}

#include "root/Recordings.h"

#include <memory>

#include "app/Program.h"
#include "games/mirror/TFormLusterko.h"
#include "gfx/CBlad.h"
#include "play/CStatRec.h"
#include "menu/TFormMain.h"
#include "platform/Application.h"
#include "recording/TFormMojGlos.h"
#include "root/ApplicationForms.h"
#include "root/FileLocations.h"
#include "sibilant/WzorzecStore.h"

namespace {

// The mirror of the session's child: her wzorce, and her statistics file through the run's store.
void OpenMirror() {
    try {
        TFormLusterko form(RunGameServices(), UserFilesDir() / kWzorceFile);
        form.ShowModal();
    } catch (const CBlad& error) {
        // A picture missing from the data pack: the menu goes on without the mirror.
        plat::App().MessageBox(Forms().Main, error.what(), "Mowiaki - Błąd", plat::MessageBoxIcon::Error);
    }
}

}  // namespace

MenuRecordings MakeRecordings(std::function<void()> done) {
    auto catalogue = std::make_unique<CNagData>(UserFilesDir());
    // One handler for both ends: the menu's stop.
    auto recorder = std::make_unique<CNagrywanie>(done, done);
    const auto openOwnVoice = [] {
        TFormMojGlos form(WordTable());
        form.ShowModal();
    };
    return MenuRecordings{std::move(catalogue), std::move(recorder), openOwnVoice, &OpenMirror};
}

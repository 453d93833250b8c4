#include "root/Recordings.h"

#include <memory>

#include "menu/TFormMain.h"
#include "recording/CNagData.h"
#include "recording/CNagrywanie.h"
#include "recording/TFormMojGlos.h"
#include "root/FileLocations.h"

MenuRecordings MakeRecordings(TFormMain& menu, std::function<void()> done) {
    auto recordings = std::make_unique<CNagData>(UserFilesDir());
    recordings->BuildPanel(menu, menu.GetCanvas());
    // One handler for both ends: the menu's stop.
    auto recorder = std::make_unique<CNagrywanie>(done, done);
    const auto openOwnVoice = [] {
        TFormMojGlos form(WordTable());
        form.ShowModal();
    };
    return MenuRecordings{std::move(recordings), std::move(recorder), openOwnVoice};
}

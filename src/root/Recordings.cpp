#include "root/Recordings.h"

#include <memory>

#include "recording/TFormMojGlos.h"
#include "root/FileLocations.h"

MenuRecordings MakeRecordings(std::function<void()> done) {
    auto catalogue = std::make_unique<CNagData>(UserFilesDir());
    // One handler for both ends: the menu's stop.
    auto recorder = std::make_unique<CNagrywanie>(done, done);
    const auto openOwnVoice = [] {
        TFormMojGlos form(WordTable());
        form.ShowModal();
    };
    return MenuRecordings{std::move(catalogue), std::move(recorder), openOwnVoice};
}

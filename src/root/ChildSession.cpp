#include "root/ChildSession.h"

#include <cstdio>
#include <utility>

#include "menu/ChildLine.h"
#include "menu/RecordingsTab.h"
#include "menu/SettingsPanel.h"
#include "menu/TFormDziecko.h"
#include "menu/TFormMain.h"
#include "platform/Application.h"
#include "play/CStatRec.h"
#include "play/CUstGry.h"
#include "play/SettingsFile.h"
#include "root/FileLocations.h"

namespace fs = std::filesystem;

SessionArgs ParseSessionArgs(const std::vector<std::string>& args) {
    SessionArgs session;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--kiosk") {
            session.Kiosk = true;
        } else if (a == "--child" && i + 1 < args.size()) {
            session.Child = args[++i];
        } else if (a.starts_with("--child=")) {
            session.Child = a.substr(8);
        }
    }
    return session;
}

ChildSession::ChildSession(fs::path userDir)
    : profiles_(std::move(userDir)), switch_([] { return StatRec(); }, &SetUserFilesDir) {}

void ChildSession::ChooseAtStart(const std::optional<std::string>& name) {
    // The takeover a crash cut short comes first: its child's session is where its files go.
    std::optional<ChildProfile> resumed = ResumeTakeover(profiles_);
    if (resumed && !name) {
        Begin(std::move(resumed));
        return;
    }
    // A child already known is found by the adding, which then asks nothing.
    if (name) {
        if (auto child = AddChildAsking(profiles_, *name)) {
            Begin(std::move(child));
            return;
        }
    }
    Begin(profiles_.LastChild());
}

bool ChildSession::Begin(std::optional<ChildProfile> child) {
    child_ = std::move(child);
    if (!child_) return true;  // the starting settings, as before there were children
    const bool statsMoved = switch_.SwitchTo(*child_);
    if (!profiles_.SetLastChild(*child_))
        std::fprintf(stderr, "mowiaki: cannot remember the child of this run in %s\n", profiles_.UserDir().c_str());
    return statsMoved;
}

void ChildSession::AttachTo(TFormMain& menu, bool kiosk) {
    menu.ChildView().ShowChild(child_ ? child_->Name : std::string());
    menu.ChildView().SetPicker([this, &menu] { PickFromMenu(menu); });
    menu.SettingsView().SetChanged([this] { SaveSettings(); });
    menu.SetKiosk(kiosk);
}

void ChildSession::PickFromMenu(TFormMain& menu) {
    std::optional<ChildProfile> chosen;
    const bool kioskBefore = profiles_.KioskAtStart();
    {
        TFormDziecko form(profiles_, child_);
        chosen = form.Choose();
    }
    if (chosen) SwitchTo(*chosen, menu);
    // The tick box of the child-proof mode takes effect at once, not only at the next start.
    if (profiles_.KioskAtStart() != kioskBefore) menu.SetKiosk(!kioskBefore);
    menu.Invalidate();
}

void ChildSession::SwitchTo(const ChildProfile& child, TFormMain& menu) {
    if (child_ && child_->Folder == child.Folder) return;
    if (!Begin(child))
        plat::App().MessageBox(nullptr, "Nie udało się utworzyć pliku statystyk w folderze dziecka:\n" + child.Folder.string(),
                               "Mowiaki", plat::MessageBoxIcon::Warning);
    menu.RecordingsView().ReplaceRecordings();
    menu.ChildView().ShowChild(child.Name);
    menu.SettingsReplaced();
}

// Every change saves: a folder that stays unwritable is said once, not at every click, and again
// only after a save has worked in between.
void ChildSession::SaveSettings() {
    if (!child_) return;
    std::string error;
    if (SaveGameSettings(child_->Folder / kChildSettingsFile, &error)) {
        settingsFailureSaid_ = false;
        return;
    }
    if (std::exchange(settingsFailureSaid_, true)) return;
    plat::App().MessageBox(nullptr, "Nie udało się zapisać ustawień gier dziecka " + child_->Name +
                                        ". Zmiany obowiązują do końca tej sesji.\n\n" + error,
                           "Mowiaki", plat::MessageBoxIcon::Warning);
}

// The child whose session runs: chosen at start-up (the --child option, else the child of the
// last run), switched from the main menu's child form. The session's child decides where the
// statistics and the recordings go and which settings the four games have; its settings are
// saved after each change. Without a child the user folder's own files are used, as before.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "play/ChildProfiles.h"
#include "play/ChildSwitch.h"

class TFormMain;

// What the command line asks of the session: a child by name (added when new) and the
// child-proof mode.
struct SessionArgs {
    std::optional<std::string> Child;
    bool Kiosk = false;
};
SessionArgs ParseSessionArgs(const std::vector<std::string>& args);

class ChildSession {
public:
    explicit ChildSession(std::filesystem::path userDir);

    ChildProfiles& Profiles() { return profiles_; }
    const std::optional<ChildProfile>& Child() const { return child_; }
    // The child's folder, or the user folder without a child.
    std::filesystem::path FilesDir() const { return SessionFilesDir(profiles_.UserDir(), child_); }

    // The child named on the command line (added, with the offer of the earlier files, when new)
    // or the child of the last run; its settings become the four records.
    void ChooseAtStart(const std::optional<std::string>& name);
    // The menu shows the child, offers the child form, saves the settings and keeps the mode.
    void AttachTo(TFormMain& menu, bool kiosk);
    // The child form over the menu; the chosen child's session follows.
    void PickFromMenu(TFormMain& menu);
    // Another child's session: its statistics file, recordings and settings.
    void SwitchTo(const ChildProfile& child, TFormMain& menu);
    void SaveSettings();

private:
    // False when the child's statistics file could not be made.
    bool Begin(std::optional<ChildProfile> child);

    ChildProfiles profiles_;
    ChildSwitch switch_;
    std::optional<ChildProfile> child_;
    bool settingsFailureSaid_ = false;
};

/*
 * Applies the child's saved game settings, then points the statistics store at her folder, then
 * the run's other files, in that order; the last step runs even when her statistics file cannot be
 * made.
 */
#include "play/ChildSwitch.h"

#include <utility>

#include "play/CStatRec.h"
#include "play/SettingsFile.h"

ChildSwitch::ChildSwitch(std::function<CStatRec*()> stats, std::function<void(const std::filesystem::path&)> useFilesFolder)
    : stats_(std::move(stats)), useFilesFolder_(std::move(useFilesFolder)) {}

bool ChildSwitch::SwitchTo(const ChildProfile& child) {
    LoadGameSettings(child.Folder / kChildSettingsFile);
    CStatRec* stats = stats_ ? stats_() : nullptr;
    const bool statsMoved = !stats || stats->UseFolder(child.Folder);
    if (useFilesFolder_) useFilesFolder_(child.Folder);
    return statsMoved;
}

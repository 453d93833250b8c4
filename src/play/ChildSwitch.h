// The one place where the session's child changes: her saved game settings become the
// records, the statistics go to her folder and her folder becomes the one of the run's other
// files (the recordings), all three at once, so that no part is left with the child before.
#pragma once

#include <filesystem>
#include <functional>

#include "play/ChildProfiles.h"

class CStatRec;

class ChildSwitch {
public:
    // stats: the run's statistics store, asked at each switch (null before start-up has made it;
    // start-up then opens it in the child's folder itself). useFilesFolder: points the run's other
    // files at a folder.
    ChildSwitch(std::function<CStatRec*()> stats, std::function<void(const std::filesystem::path&)> useFilesFolder);

    // The child's settings file (the starting settings when she has none), her statistics file and
    // her folder. False when her statistics file cannot be made: her settings and folder are
    // taken all the same.
    bool SwitchTo(const ChildProfile& child);

private:
    std::function<CStatRec*()> stats_;
    std::function<void(const std::filesystem::path&)> useFilesFolder_;
};

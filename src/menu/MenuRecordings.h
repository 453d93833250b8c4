// What the composition root gives the main menu for its recordings tab: the child's recordings
// catalogue, the sound recorder and the way to the form of the therapist's own voice. The menu
// builds its panel of rows over the catalogue.
#pragma once

#include <functional>
#include <memory>

#include "recording/CNagData.h"
#include "recording/CNagrywanie.h"

struct MenuRecordings {
    std::unique_ptr<CNagData> catalogue;
    std::unique_ptr<CNagrywanie> recorder;
    // Shows the form of the therapist's own voice for the model words, modally; empty: none.
    std::function<void()> openOwnVoice;
};

// Builds the catalogue and the recorder, which calls done when a recording or a playback ends by
// itself.
using RecordingsMaker = std::function<MenuRecordings(std::function<void()> done)>;

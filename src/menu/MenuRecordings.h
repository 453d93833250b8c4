// What the composition root gives the main menu for its recordings tab: the child's recordings
// catalogue, the sound recorder and the ways to the form of the therapist's own voice and to the
// sibilant mirror. The menu builds its panel of rows over the catalogue.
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
    // Shows the sibilant mirror of the session's child, modally; empty: none.
    std::function<void()> openMirror;
};

// Builds the catalogue and the recorder, which calls done when a recording or a playback ends by
// itself.
using RecordingsMaker = std::function<MenuRecordings(std::function<void()> done)>;

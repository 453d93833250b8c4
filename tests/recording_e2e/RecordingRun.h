// Runs the real program on a headless screen with the fake recording device and drives the
// recordings tab of the main menu as a therapist does: tick a row, type a name, record, play,
// stop, scroll. Files the program leaves lie in its own program folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/FakeRecorder.h"
#include "support/ProgramRun.h"

class CNagData;
class RecordingsPanel;

namespace recordinge2e {

class RecordingRun : public testsupport::ProgramRun {
public:
    // catalogue: the content of Nagrane/record.xtr before start-up (empty: no file, no folder).
    explicit RecordingRun(const std::string& catalogue = {});

    plat::FakeRecorderInput& Device() { return App().Backend().RecorderInput(); }
    // The recordings tab's panel of rows, and the catalogue it shows.
    static RecordingsPanel& Panel();
    static CNagData& Catalogue();

    // Opens the recordings tab.
    void OpenRecordingsTab();
    // Ticks the row and types the name into its field.
    void TickAndName(int row, const std::string& name);
    // Esc, then the closing screen's exit button.
    void Leave();
    std::vector<uint8_t> ReadFile(const std::string& relative) const;
    std::string ReadText(const std::string& relative) const { auto b = ReadFile(relative); return {b.begin(), b.end()}; }
};

}  // namespace recordinge2e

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
#include "root/Startup.h"
#include "support/HeadlessApp.h"
#include "support/Paths.h"

class CNagData;
class TFormMain;
namespace plat {
class Control;
}

namespace recordinge2e {

class RecordingRun {
public:
    // catalogue: the content of Nagrane/record.xtr before start-up (empty: no file, no folder).
    explicit RecordingRun(const std::string& catalogue = {});
    ~RecordingRun();
    RecordingRun(const RecordingRun&) = delete;
    RecordingRun& operator=(const RecordingRun&) = delete;

    static bool PackBuilt();

    testsupport::HeadlessApp& App() { return app_; }
    plat::FakeRecorderInput& Device() { return app_.Backend().RecorderInput(); }
    const std::filesystem::path& ProgramDir() const { return programDir_; }
    std::filesystem::path TempPath() const { return temp_.Path(); }
    void Step(std::function<void()> step) { app_.Step(std::move(step)); }
    int Run();

    static TFormMain& Menu();
    static CNagData& Catalogue();

    void Click(const plat::Control& control);
    // Opens the recordings tab.
    void OpenRecordingsTab();
    // Ticks the row and types the name into its field.
    void TickAndName(int row, const std::string& name);
    // Esc, then the closing screen's exit button.
    void Leave();

    std::vector<uint8_t> ReadFile(const std::string& relative) const;
    std::string ReadText(const std::string& relative) const { auto b = ReadFile(relative); return {b.begin(), b.end()}; }

private:
    testsupport::HeadlessApp app_;
    testsupport::TempDir temp_;
    std::filesystem::path programDir_;
    StartupOptions options_;
};

}  // namespace recordinge2e

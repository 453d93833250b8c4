// Runs the real start-up, message loop and shutdown on a headless screen, with a program folder
// and a single-instance folder of its own, and a script of steps the loop runs whenever it is
// idle (inside modal loops too). Every present of the screen can be watched.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/HeadlessBackend.h"
#include "root/Startup.h"
#include "support/Paths.h"

namespace startuptest {

// A headless backend that tells who wants to know about each present.
class WatchedBackend : public plat::HeadlessBackend {
public:
    using HeadlessBackend::HeadlessBackend;
    void Present(const plat::Bitmap& screen, const std::vector<plat::Rect>& changed) override {
        HeadlessBackend::Present(screen, changed);
        if (OnPresent) OnPresent(screen);
    }
    std::function<void(const plat::Bitmap&)> OnPresent;
};

class StartupHarness {
public:
    StartupHarness(int screenWidth, int screenHeight);
    ~StartupHarness();

    plat::Application& App() { return *app_; }
    WatchedBackend& Backend() { return *backend_; }
    const std::filesystem::path& ProgramDir() const { return programDir_; }
    const std::filesystem::path& InstanceDir() const { return instanceDir_; }
    testsupport::TempDir& Temp() { return temp_; }
    StartupOptions Options;

    // The real data pack of the built game, linked into the program folder. False when the
    // game has been built without it.
    static bool GamePackBuilt();
    void LinkGamePack();
    void LinkResourcePackOnly();

    void Step(std::function<void()> step) { steps_.push_back(std::move(step)); }
    // Key down, the character, key up.
    void PressEsc();
    void PressEnter();
    void Click(int x, int y);
    // Esc on the main window, and the closing screen's exit button when it shows.
    void LeaveProgram();

    // Runs the program; the script's end ends every loop, so a run never hangs.
    int Run(const std::vector<std::string>& args = {});
    bool ScriptExhausted() const { return nextStep_ >= steps_.size() && exhausted_; }
    // Message boxes are answered at once unless the test answers them itself.
    void AnswerMessageBoxesAtOnce(bool value) { app_->SetMessageBoxAutoAnswer(value); }
    const std::vector<plat::MessageBoxRecord>& MessageBoxes() const { return app_->MessageBoxLog(); }

private:
    void Push(plat::InputEvent::Kind kind, int key = 0, char32_t c = 0);

    testsupport::TempDir temp_;
    std::filesystem::path programDir_;
    std::filesystem::path instanceDir_;
    WatchedBackend* backend_ = nullptr;
    std::unique_ptr<plat::Application> app_;
    std::vector<std::function<void()>> steps_;
    size_t nextStep_ = 0;
    bool exhausted_ = false;
};

// Makes a folder current for the life of the object.
class ScopedCurrentDir {
public:
    explicit ScopedCurrentDir(const std::filesystem::path& dir) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~ScopedCurrentDir() { std::filesystem::current_path(previous_); }
    ScopedCurrentDir(const ScopedCurrentDir&) = delete;
    ScopedCurrentDir& operator=(const ScopedCurrentDir&) = delete;

private:
    std::filesystem::path previous_;
};

// A picture pack holding the 73 letter glyphs of a set ("_s" or "_b") as tiny pictures.
void WriteGlyphPack(const std::filesystem::path& path, const std::string& suffix);

// The 15 words' picture files, as empty files: enough for the resource check.
void WriteAllWordFiles(const std::filesystem::path& programDir);

}  // namespace startuptest

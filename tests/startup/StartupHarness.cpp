/*
 * Builds the headless program run the start-up tests drive: a temporary program folder and
 * instance folder, an application over a watched headless backend, and a script of steps. The
 * backend's idle hook runs one step per idle call, in whichever loop is running, and ends every
 * loop once the steps run out. The input helpers push key and mouse events into the backend's
 * queue for the program to read. The destructor detaches the hooks before resetting the program's
 * shared state, and two free functions write minimal resource files for tests that need them.
 */
#include "StartupHarness.h"

#include <fstream>

#include "app/CDisplay.h"
#include "app/Program.h"
#include "app/TFormReklama.h"
#include "content/CBitmapy.h"
#include "content/CSlowa.h"
#include "content/WordPictures.h"
#include "gfx/ResourcePackWriter.h"
#include "platform/Form.h"
#include "platform/Keys.h"
#include "root/ProgramReset.h"

namespace startuptest {

namespace fs = std::filesystem;

StartupHarness::StartupHarness(int screenWidth, int screenHeight)
    : programDir_(temp_ / "program"), instanceDir_(temp_ / "instance") {
    fs::create_directories(programDir_);
    auto backend = std::make_unique<WatchedBackend>(plat::Size{screenWidth, screenHeight});
    // The raw pointer is taken before ownership moves into the application, which then owns the
    // backend for the harness's life.
    backend_ = backend.get();
    app_ = std::make_unique<plat::Application>(std::move(backend));
    // Message boxes are answered at once by default, so a run does not wait on one.
    app_->SetMessageBoxAutoAnswer(true);
    backend_->IdleScript = [this](bool) {
        // Once the steps are used up, exhausted_ is set and false ends the loop that asked; every
        // later idle call also returns false.
        if (nextStep_ >= steps_.size()) {
            exhausted_ = true;
            return false;
        }
        // The step is copied and the index advanced before it runs, so a step that appends steps,
        // and may thus reallocate steps_, neither runs from a moved element nor runs twice.
        const std::function<void()> step = steps_[nextStep_++];
        if (step) step();
        return true;
    };
    Options.ProgramDir = programDir_;
    Options.InstanceDir = instanceDir_;
}

StartupHarness::~StartupHarness() {
    // The hooks may capture test locals that are already destroyed, so they are cleared before
    // ResetProgram can trigger a present or an idle call.
    backend_->IdleScript = nullptr;
    backend_->OnPresent = nullptr;
    ResetProgram();
}

bool StartupHarness::GamePackBuilt() {
    const fs::path game = testsupport::GameDir();
    // Both the resource pack and the font set must exist; either one alone counts as not built.
    return fs::exists(game / "resource.pak") && fs::exists(game / "Data/Intf/Spec/gafont.tfs");
}

void StartupHarness::LinkGamePack() {
    fs::create_directory_symlink(testsupport::GameDir() / "Data", programDir_ / "Data");
    LinkResourcePackOnly();
}

void StartupHarness::LinkResourcePackOnly() {
    fs::create_symlink(testsupport::GameDir() / "resource.pak", programDir_ / "resource.pak");
}

void StartupHarness::Push(plat::InputEvent::Kind kind, int key, char32_t c) {
    plat::InputEvent e;
    e.Type = kind;
    e.Key = key;
    e.Char = c;
    backend_->PushEvent(e);
}

void StartupHarness::PressEsc() {
    Push(plat::InputEvent::Kind::KeyDown, plat::VK_ESCAPE);
    Push(plat::InputEvent::Kind::Char, 0, 27);
    Push(plat::InputEvent::Kind::KeyUp, plat::VK_ESCAPE);
}

void StartupHarness::PressEnter() {
    Push(plat::InputEvent::Kind::KeyDown, plat::VK_RETURN);
    Push(plat::InputEvent::Kind::Char, 0, 13);
    Push(plat::InputEvent::Kind::KeyUp, plat::VK_RETURN);
}

void StartupHarness::Click(int x, int y) {
    plat::InputEvent e;
    e.X = x;
    e.Y = y;
    // The mouse first moves to the point, then presses and releases there, all with the same
    // coordinates.
    e.Type = plat::InputEvent::Kind::MouseMove;
    backend_->PushEvent(e);
    e.Type = plat::InputEvent::Kind::MouseDown;
    backend_->PushEvent(e);
    e.Type = plat::InputEvent::Kind::MouseUp;
    backend_->PushEvent(e);
}

void StartupHarness::LeaveProgram() {
    Step([this] { PressEsc(); });
    Step([this] {
        TFormReklama* closing = Forms().Reklama;
        // The step does nothing when the closing screen is absent or hidden, so the same script
        // also ends runs that never show it.
        if (!closing || !closing->Visible()) return;
        // The exit button of the closing screen, a little inside its top-left corner.
        const CDisplay& d = Display();
        // Mode 4 design coordinates are converted to the current set: on 800x600, 477 and 659
        // become 372 and 514, so the click lands at (382, 524).
        Click(d.OffsetX + d.Convert(4, 477) + 10, d.OffsetY + d.Convert(4, 659) + 10);
    });
}

int StartupHarness::Run(const std::vector<std::string>& args) { return RunMowiaki(args, *app_, Options); }

void WriteGlyphPack(const fs::path& path, const std::string& suffix) {
    ResourcePackWriter pack;
    const plat::Bitmap glyph(2, 2);
    // One 2x2 picture per glyph index, named by the glyph name plus the set's suffix.
    for (int i = 0; i < CBitmapy::kLiczbaGlosek; ++i) pack.Add(CBitmapy::GlyphName(i) + suffix, glyph);
    pack.Save(path.string());
}

void WriteAllWordFiles(const fs::path& programDir) {
    const CSlowa catalogue;
    for (int i = 0; i < catalogue.EntryCount(); ++i) {
        const std::string name = catalogue.Entry(i).name;
        // Each word needs both its picture and its small picture, and their parent folders are
        // made first.
        for (const std::string& path : {WordPicturePath(name), SmallWordPicturePath(name)}) {
            fs::create_directories((programDir / path).parent_path());
            std::ofstream(programDir / path) << "x";
        }
    }
}

}  // namespace startuptest

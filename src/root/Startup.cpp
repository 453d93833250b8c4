#include "root/Startup.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <system_error>

#include "app/Program.h"
#include "app/ResourceReport.h"
#include "content/OwnVoice.h"
#include "gfx/CBlad.h"
#include "gfx/CTransFont.h"
#include "menu/SettingsPanel.h"
#include "menu/TFormMain.h"
#include "platform/Application.h"
#include "platform/CopyLock.h"
#include "platform/Random.h"
#include "platform/SingleInstance.h"
#include "play/CStatRec.h"
#include "play/CUstGry.h"
#include "root/ApplicationForms.h"
#include "root/ChildSession.h"
#include "root/FileLocations.h"
#include "root/ProgramFolders.h"
#include "root/GameTable.h"
#include "root/ProgramReset.h"
#include "root/WorksheetCommand.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kTitle = "Mowiaki";
constexpr const char* kTitleDuringInstanceCheck = "S-Mowiaki";
constexpr const char* kAlreadyRunning =
    "Aplikacja jest aktualnie uruchomiona.\n\nZamknij proces aplikajcji lub uruchom ponownie komputer.";
constexpr const char* kCriticalError = "Wystąpił błąd krytyczny aplikacji!";
constexpr const char* kErrorCaption = "Mowiaki - Błąd";
constexpr const char* kFontSet = "Data/Intf/Spec/gafont.tfs";
constexpr int kStatisticsFile = 3;
// Beside the user's files: every copy that uses them finds it.
constexpr const char* kCopyLockFile = ".mowiaki-dziala.lock";

void SeedGenerators(plat::Clock& clock) {
    plat::RuntimeRandom().Seed(static_cast<uint32_t>(clock.UtcNowMs() / 1000));
    plat::FrameworkRandom().Seed(static_cast<uint32_t>(clock.Counter()));
}

// Only a first argument of exactly "z": "Z" or "/z" start the program normally.
bool IsReportMode(const std::vector<std::string>& args) { return !args.empty() && args.front() == "z"; }

fs::path CurrentDirOr(const fs::path& fallback) {
    std::error_code ec;
    const fs::path dir = fs::current_path(ec);
    return ec ? fallback : dir;
}

// The child a second copy was started for cannot reach the running copy: the user is told where
// to choose it instead of the name being dropped without a word.
void TellChildNotHandedOver(plat::Application& app, const std::vector<std::string>& args) {
    const std::optional<std::string> child = ParseSessionArgs(args).Child;
    if (!child) return;
    app.MessageBox(nullptr,
                   "Mowiaki już działa. Nie można przekazać działającemu programowi dziecka „" + TidyChildName(*child) +
                       "”: wybierz je tam przyciskiem „Zmień dziecko”.",
                   kTitle, plat::MessageBoxIcon::Information);
}

// Null when another copy runs: it has been asked to come to the front, or the user was told.
std::unique_ptr<plat::SingleInstance> TakeSingleInstance(plat::Application& app, const StartupOptions& options,
                                                         const std::vector<std::string>& args) {
    auto instance = std::make_unique<plat::SingleInstance>(options.MutexName, options.InstanceDir);
    if (instance->AnotherCopyRuns()) {
        if (instance->AskFirstToRaise())
            TellChildNotHandedOver(app, args);
        else
            app.MessageBox(nullptr, kAlreadyRunning, kTitle, plat::MessageBoxIcon::Error);
        return nullptr;
    }
    if (instance->Acquired()) {
        instance->AttachTo(app);
    } else {
        // No lock could be made at all (an unusable runtime folder): that says nothing about other
        // copies, so the program runs without the guard rather than not at all.
        std::fprintf(stderr, "mowiaki: program działa bez blokady drugiej kopii: %s\n", instance->Error().c_str());
    }
    return instance;
}

// The runtime folder's lock only keeps out copies that share that folder; two copies on one
// folder of files (one of them without XDG_RUNTIME_DIR) would overwrite each other's recordings.
std::unique_ptr<plat::CopyLock> TakeUserFolder(plat::Application& app, const fs::path& userDir,
                                               const std::vector<std::string>& args) {
    std::string error;
    if (!MakeUserDir(userDir, &error)) return std::make_unique<plat::CopyLock>(fs::path());
    auto lock = std::make_unique<plat::CopyLock>(userDir / kCopyLockFile);
    if (lock->GetState() != plat::CopyLock::State::OtherCopy) return lock;
    app.MessageBox(nullptr,
                   "Mowiaki już działa i używa tych samych plików (" + userDir.string() +
                       "). Zamknij tamten program, zanim uruchomisz go ponownie.",
                   kTitle, plat::MessageBoxIcon::Error);
    TellChildNotHandedOver(app, args);
    return nullptr;
}

// Shows what ended start-up: a CBlad with its own text, anything else as a critical error.
void ShowFailure(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const CBlad& blad) {
        blad.ShowError(MessageBoxOwner());
    } catch (...) {
        plat::App().MessageBox(MessageBoxOwner(), kCriticalError, kErrorCaption, plat::MessageBoxIcon::Error);
    }
}

// A font set that cannot be opened throws the file error, which start-up shows as a critical error;
// one that can be read but holds no such face is a missing resource. The face itself is read
// when the font is first drawn with.
void LoadSharedFont(const fs::path& programDir) {
    const char* face = Display().IsSmallSet() ? "comic21" : "comic27";
    if (!CTransFont::FontSetHasFace(kFontSet, face)) throw CBlad(CBlad::kMissingResources);
    SetSharedFontFace((programDir / kFontSet).string(), face);
}

// Steps 6 to 13; whatever they throw goes to handler A.
void PrepareResources(const fs::path& programDir) {
    fs::current_path(programDir);
    ShowSplashScreen();
    CreateClosingScreen();
    if (Display().ScreenTooSmall()) throw CBlad(CBlad::kScreenTooSmall);
    fs::current_path(programDir);
    if (!Bitmapy().LoadGlyphs(Display().Mode)) throw CBlad(CBlad::kMissingResources);
    LoadSharedFont(programDir);
    ApplyDefaults();
}

// The menu's worksheets show the run's words, with the pictures of the data pack, and go into the
// folder the program was started from (start-up has made the data folder the current one since).
void GiveMenuItsWorksheets(plat::Application& app, const StartupOptions& options, const FileLocations& where,
                           const fs::path& startDir) {
    if (!Forms().Main) return;
    MenuWorksheetPlaces places;
    places.DataDir = where.DataDir;
    places.StatFile = UserFilesDir() / kStatFileName;
    places.StartDir = startDir;
    places.Words = options.Words.empty() ? WordTable() : options.Words;
    places.Open = options.OpenPage;
    places.NowUnixMs = [&app] { return app.GetClock().UtcNowMs(); };
    Forms().Main->SettingsView().SetWorksheetWriter(MakeMenuWorksheetWriter(std::move(places)));
}

// Steps 15 to 18; whatever they throw goes to handler B.
void RunApplication(plat::Application& app, const std::vector<std::string>& args, const StartupOptions& options,
                    const FileLocations& where, const fs::path& startDir) {
    const fs::path& userDir = where.UserDir;
    CreateSlowa(options.Words.empty() ? WordTable() : options.Words);
    Games().Set(GameTable());
    // A folder that cannot be made leaves the statistics file uncreatable, which CStatRec reports.
    std::string error;
    if (!MakeUserDir(userDir, &error)) std::fprintf(stderr, "mowiaki: cannot make the folder of your files: %s\n", error.c_str());
    const SessionArgs asked = ParseSessionArgs(args);
    ChildSession session(userDir);
    session.ChooseAtStart(asked.Child);
    const fs::path filesDir = session.FilesDir();
    SetStatRec(std::make_unique<CStatRec>(kStatisticsFile, nullptr, filesDir));
    SetUserFilesDir(filesDir);
    SetOwnVoiceDir(userDir / kOwnVoiceFolder);
    const size_t firstForm = KeptFormCount();
    if (options.CreateForms)
        options.CreateForms();
    else
        CreateApplicationForms();
    plat::Form* mainWindow = KeptForm(firstForm);
    if (!mainWindow) throw std::logic_error("start-up created no main window");
    GiveMenuItsWorksheets(app, options, where, startDir);
    if (Forms().OProgramie) Forms().OProgramie->SetFolders(ProgramFolders(where));
    if (Forms().Main) session.AttachTo(*Forms().Main, asked.Kiosk || session.Profiles().KioskAtStart());
    SetMainWindow(mainWindow);
    app.Run(*mainWindow);
}

void RestoreDirectory(const fs::path& dir) {
    std::error_code ignored;
    if (!dir.empty()) fs::current_path(dir, ignored);
}

// Step 19, and what the end of the process does to the objects that live until then.
void Shutdown(const fs::path& startDir) {
    SetUserFilesDir({});
    SetOwnVoiceDir({});
    DestroyStatRec();
    DestroySlowa();
    DestroySplashScreen();
    RestoreDirectory(startDir);
}

}  // namespace

int RunMowiaki(const std::vector<std::string>& args, plat::Application& app, const StartupOptions& options) {
    const fs::path programDir = options.ProgramDir.empty() ? plat::Application::ProgramDir() : options.ProgramDir;
    const FileLocations where = LocateFiles(programDir);

    SeedGenerators(app.GetClock());
    if (IsReportMode(args)) {
        try {
            RunResourceReport(where.DataDir, CurrentDirOr(programDir));
        } catch (...) {
            ShowFailure(std::current_exception());
        }
        return 0;
    }

    app.SetTitle(kTitleDuringInstanceCheck);
    const std::unique_ptr<plat::SingleInstance> instance = TakeSingleInstance(app, options, args);
    if (!instance) return 0;
    const std::unique_ptr<plat::CopyLock> userFolder = TakeUserFolder(app, where.UserDir, args);
    if (!userFolder) return 0;
    app.SetTitle(kTitle);
    // What a new process has before its entry point: a display object for this screen and the
    // other process-wide objects empty.
    ResetProgram();
    SetDisplay(app.ScreenSize());

    fs::path startDir;
    try {
        startDir = fs::current_path();
        PrepareResources(where.DataDir);
    } catch (...) {
        ShowFailure(std::current_exception());
        RestoreDirectory(startDir);
        ResetProgram();
        return 0;
    }

    try {
        RunApplication(app, args, options, where, startDir);
    } catch (...) {
        ShowFailure(std::current_exception());
    }
    Shutdown(startDir);
    // The forms and the rest live until the process ends.
    ResetProgram();
    return 0;
}

int RunMowiaki(const std::vector<std::string>& args, std::unique_ptr<plat::Backend> backend,
               const StartupOptions& options) {
    plat::Application app(std::move(backend));
    return RunMowiaki(args, app, options);
}

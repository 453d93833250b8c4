// The program's start and end as the user meets them, on a headless screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "StartupHarness.h"
#include "app/Program.h"
#include "app/TFormSplashScreen.h"
#include "gfx/CBlad.h"
#include "gfx/CTransFont.h"
#include "gfx/Jpeg.h"
#include "play/CStatRec.h"
#include "play/CUstGry.h"
#include "platform/Form.h"
#include "platform/SingleInstance.h"
#include "app/TFormOProgramie.h"
#include "root/ApplicationForms.h"
#include "root/CommandLine.h"

namespace startuptest {
namespace {

namespace fs = std::filesystem;
using plat::MessageBoxIcon;

// The texts and captions the program's message boxes must carry, compared byte for byte.
constexpr const char* kErrorCaption = "Mowiaki - Błąd";
constexpr const char* kCriticalError = "Wystąpił błąd krytyczny aplikacji!";
constexpr const char* kMissingResources = "          Brak zasobów !\n\nProszę przeinstalować program.";
constexpr const char* kAlreadyRunning =
    "Aplikacja jest aktualnie uruchomiona.\n\nZamknij proces aplikajcji lub uruchom ponownie komputer.";

// Skips the calling test, since GTEST_SKIP returns from it, when the built data pack is absent.
#define REQUIRE_GAME_PACK()                                                                 \
    if (!StartupHarness::GamePackBuilt())                                                   \
    GTEST_SKIP() << "the data pack has not been built into " << testsupport::GameDir()

void ExpectOnlyBox(const StartupHarness& h, const std::string& text, const std::string& caption,
                   MessageBoxIcon icon, const std::string& owner) {
    // An ASSERT here returns only from this helper, so the calling test goes on after a wrong
    // count.
    ASSERT_EQ(h.MessageBoxes().size(), 1u);
    const plat::MessageBoxRecord& box = h.MessageBoxes().front();
    EXPECT_EQ(box.Text, text);
    EXPECT_EQ(box.Caption, caption);
    EXPECT_EQ(box.Icon, icon);
    // An empty owner caption means the box was owned by the application window rather than the
    // splash.
    EXPECT_EQ(box.OwnerCaption, owner);
}

// What every end of a run leaves behind: nothing of the program, the folder and the lock free.
void ExpectCleanEnd(const StartupHarness& h, const fs::path& startDir) {
    EXPECT_EQ(fs::current_path(), startDir);
    EXPECT_EQ(KeptFormCount(), 0u);
    EXPECT_EQ(Forms().SplashScreen, nullptr);
    EXPECT_EQ(StatRec(), nullptr);
    EXPECT_FALSE(HasSlowa());
    // A new lock with the same name and folder is acquired only if the finished run let go of its
    // own.
    plat::SingleInstance again("Mowiaki MUTEX", h.InstanceDir());
    EXPECT_TRUE(again.Acquired());
}

// The about form of a real run names the folders of the program's files as --help does.
TEST(Startup, TheAboutFormShowsTheFoldersTheHelpLists) {
    REQUIRE_GAME_PACK();
    StartupHarness h(1024, 768);
    h.LinkGamePack();
    // help captures the --help output; the other stream is not checked.
    std::ostringstream help, ignored;
    CommandContext context;
    context.ProgramDir = h.ProgramDir();
    // The command line lists the folders for the same program folder the run uses.
    ASSERT_EQ(RunCommandLine(ParseCommandLine({"--help"}), help, ignored, context), 0);
    bool seen = false;
    // ShowModal runs its own loop, whose idle calls run the next step while the form is open.
    h.Step([] { Forms().OProgramie->ShowModal(); });
    h.Step([&] {
        TFormOProgramie& about = *Forms().OProgramie;
        EXPECT_TRUE(about.LabelPliki().Visible());
        for (int n = 1; n <= TFormOProgramie::kFolderLines; ++n) {
            const std::string line = about.LabelF(n).Caption();
            const size_t colon = line.find(": ");
            ASSERT_NE(colon, std::string::npos) << line;
            const size_t ellipsis = line.find("…");
            // The ellipsis is three bytes in UTF-8, so a shortened path starts three bytes after
            // it; a line without one keeps everything after the colon and space.
            const std::string path = line.substr(ellipsis == std::string::npos ? colon + 2 : ellipsis + 3);
            // The help must list the same label after two spaces and contain the path, or its
            // shown tail.
            EXPECT_NE(help.str().find("  " + line.substr(0, colon) + " "), std::string::npos) << line;
            EXPECT_NE(help.str().find(path), std::string::npos) << line;
            EXPECT_TRUE(about.LabelF(n).Visible());
        }
        seen = true;
        // Closing ends the modal loop, so the steps of LeaveProgram run in the main loop.
        about.Close();
    });
    h.LeaveProgram();
    EXPECT_EQ(h.Run(), 0);
    EXPECT_TRUE(seen);
}

TEST(Startup, ScreenBelow800x600ShowsCode2OverTheSplashAndCreatesNoForm) {
    StartupHarness h(800, 599);
    // The box has to stay open, so the next step runs inside its loop and can inspect the screen.
    h.AnswerMessageBoxesAtOnce(false);
    bool seen = false;
    h.Step([&] {
        // Inside the message box's own loop: the box lies over the splash, nothing else exists.
        const std::vector<plat::Form*> stack = h.App().VisibleForms();
        // Exactly two visible forms: the splash below and the active message box on top.
        ASSERT_EQ(stack.size(), 2u);
        EXPECT_EQ(stack.front(), static_cast<plat::Form*>(Forms().SplashScreen));
        EXPECT_EQ(stack.back(), h.App().ActiveForm());
        EXPECT_EQ(Forms().Main, nullptr);
        EXPECT_EQ(MainWindow(), nullptr);
        // The splash without its picture: lime, centred on the 800x599 screen.
        EXPECT_EQ(h.App().Screen().Pixel(100 + 2, 125 + 2), plat::kLime);
        seen = true;
        // Enter answers the box, after which the run ends with exit code 0.
        h.PressEnter();
    });
    const fs::path startDir = fs::current_path();
    EXPECT_EQ(h.Run(), 0);
    EXPECT_TRUE(seen);
    ExpectOnlyBox(h, "Proszę zmienić rozdzielczość ekranu na 800 x 600 lub wyższą.", kErrorCaption,
                  MessageBoxIcon::Information, "Mowiaki Splash");
    ExpectCleanEnd(h, startDir);
}

struct ModeCase {
    // A screen size with the mode and offsets it must get and the face the shared font must have
    // in that mode.
    int width, height, mode, offsetX, offsetY;
    const char* face;
};

class StartupModes : public ::testing::TestWithParam<ModeCase> {};

// A full start with the real data pack, then Esc: the set, the font face and the screen.
TEST_P(StartupModes, ChoosesTheSetAndFontThenLeavesOnEsc) {
    REQUIRE_GAME_PACK();
    const ModeCase c = GetParam();
    StartupHarness h(c.width, c.height);
    h.LinkGamePack();
    bool seen = false;
    h.Step([&] {
        const CDisplay& d = Display();
        EXPECT_EQ(d.Mode, c.mode);
        EXPECT_EQ(d.OffsetX, c.offsetX);
        EXPECT_EQ(d.OffsetY, c.offsetY);
        EXPECT_EQ(SharedFont().Name(), c.face);
        // The glyph pack loaded for the mode holds all kLiczbaGlosek glyphs.
        EXPECT_EQ(Bitmapy().GlyphCount(), CBitmapy::kLiczbaGlosek);
        EXPECT_EQ(UstVovore2().Poziom, 1);
        ASSERT_NE(MainWindow(), nullptr);
        EXPECT_TRUE(MainWindow()->Visible());
        EXPECT_EQ(MainWindow()->BoundsRect(), (plat::Rect{0, 0, c.width, c.height}));
        EXPECT_EQ(Forms().SplashScreen, nullptr);
        EXPECT_EQ(h.App().Title(), "Mowiaki");
        const plat::Bitmap& screen = h.App().Screen();
        // Where the set leaves a margin, the pixel just before the set, halfway along the screen,
        // is black.
        if (c.offsetX > 0) {
            EXPECT_EQ(screen.Pixel(c.offsetX - 1, c.height / 2), plat::kBlack);
        }
        if (c.offsetY > 0) {
            EXPECT_EQ(screen.Pixel(c.width / 2, c.offsetY - 1), plat::kBlack);
        }
        // A 10x10 grid at the centres of a 20-step split of the set; on 800x600 x runs 40, 120,
        // ..., 760 and y 30, 90, ..., 570, and more than 90 of the 100 must be non-black.
        int lit = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                lit += screen.Pixel(c.offsetX + (x * 2 + 1) * (d.SetWidth / 20), c.offsetY + (y * 2 + 1) * (d.SetHeight / 20)) != plat::kBlack;
        EXPECT_GT(lit, 90) << "the menu's background fills the set's area";
        seen = true;
    });
    h.LeaveProgram();
    const fs::path startDir = fs::current_path();
    EXPECT_EQ(h.Run(), 0);
    EXPECT_TRUE(seen);
    // The program must end on the Esc steps while the script still has work; an exhausted script
    // would mean only the script's end stopped it.
    EXPECT_FALSE(h.ScriptExhausted()) << "the program did not end on Esc";
    EXPECT_TRUE(h.MessageBoxes().empty());
    // The program folder is writable and holds the data, so the statistics file is made beside the
    // program.
    EXPECT_TRUE(fs::is_regular_file(h.ProgramDir() / "prgst3.stt"));
    ExpectCleanEnd(h, startDir);
}

INSTANTIATE_TEST_SUITE_P(Screens, StartupModes,
                         ::testing::Values(ModeCase{800, 600, 2, 0, 0, "comic21"},
                                           ModeCase{1023, 768, 2, 111, 84, "comic21"},
                                           ModeCase{1024, 768, 4, 0, 0, "comic27"},
                                           ModeCase{1280, 1024, 4, 128, 128, "comic27"}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// The splash is on the screen from the start until 2000 ms after the main window is first shown.
TEST(Startup, SplashStaysInViewUntil2000MsAfterTheMainWindowIsShown) {
    REQUIRE_GAME_PACK();
    StartupHarness h(1024, 768);
    h.LinkGamePack();
    plat::Bitmap picture;
    ASSERT_TRUE(DecodeJpegFile((testsupport::GameDir() / "Data/Intf/mT_Splh.xji").string(), picture));
    const plat::Colour splashCentre = picture.Pixel(picture.Width() / 2, picture.Height() / 2);
    int64_t shownAt = -1;
    // Wraps the main window's OnShow to note the clock at its first showing while still calling
    // the handler it had.
    h.Options.CreateForms = [&] {
        const size_t first = KeptFormCount();
        CreateApplicationForms();
        // The first form kept by CreateApplicationForms is the one treated as the main window
        // here.
        plat::Form& main = *KeptForm(first);
        // The handler it had is captured by value, since main.OnShow is replaced by this lambda.
        main.OnShow = [&h, &shownAt, show = main.OnShow] {
            if (shownAt < 0) shownAt = h.App().GetClock().NowMs();
            if (show) show();
        };
    };
    struct Frame {
        int64_t ms;
        bool splash;
        bool mainOnScreen;
        plat::Colour centre;
    };
    std::vector<Frame> frames;
    // Records every present: its time, whether the splash form exists, whether the main window is
    // among the visible forms, and the screen's centre pixel.
    h.Backend().OnPresent = [&](const plat::Bitmap& screen) {
        const std::vector<plat::Form*> stack = h.App().VisibleForms();
        const bool mainOnScreen = MainWindow() && std::find(stack.begin(), stack.end(), MainWindow()) != stack.end();
        frames.push_back(Frame{h.App().GetClock().NowMs(), Forms().SplashScreen != nullptr, mainOnScreen,
                               screen.Pixel(512, 384)});
    };
    h.LeaveProgram();
    EXPECT_EQ(h.Run(), 0);

    ASSERT_GE(shownAt, 0);
    ASSERT_FALSE(frames.empty());
    EXPECT_TRUE(frames.front().splash);
    EXPECT_FALSE(frames.front().mainOnScreen);
    // The first frame without the splash must come at least 2000 ms after the main window's first
    // showing, already show that window, and no longer show the splash picture's centre pixel.
    const auto gone = std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return !f.splash; });
    ASSERT_NE(gone, frames.end());
    EXPECT_GE(gone->ms, shownAt + 2000);
    EXPECT_TRUE(gone->mainOnScreen);
    EXPECT_NE(gone->centre, splashCentre);
    // Every earlier frame shows the splash picture's centre pixel at the screen centre.
    for (auto f = frames.begin(); f != gone; ++f) EXPECT_EQ(f->centre, splashCentre) << "frame at " << f->ms;
}

TEST(Startup, SecondCopyAsksTheFirstToComeForwardAndStopsAtTheInstanceCheck) {
    StartupHarness h(1024, 768);
    // The test holds the lock first, so the run is a second copy.
    plat::SingleInstance first("Mowiaki MUTEX", h.InstanceDir());
    ASSERT_TRUE(first.Acquired());
    int raised = 0;
    first.OnRaiseRequest = [&] { ++raised; };

    EXPECT_EQ(h.Run(), 0);
    EXPECT_EQ(h.Backend().Title(), "S-Mowiaki");
    EXPECT_EQ(h.Backend().PresentCount(), 0) << "a second copy shows nothing";
    EXPECT_TRUE(h.MessageBoxes().empty());
    // One request reached the first copy, and polling it called OnRaiseRequest once.
    EXPECT_EQ(first.Poll(), 1);
    EXPECT_EQ(raised, 1);
}

TEST(Startup, SecondCopyThatCannotReachTheFirstSaysSoCaptionedMowiaki) {
    StartupHarness h(1024, 768);
    plat::SingleInstance first("Mowiaki MUTEX", h.InstanceDir());
    ASSERT_TRUE(first.Acquired());
    // Removing the first copy's socket leaves its lock held but gives the second copy no way to
    // reach it.
    fs::remove(first.SocketPath());

    EXPECT_EQ(h.Run(), 0);
    ExpectOnlyBox(h, kAlreadyRunning, "Mowiaki", MessageBoxIcon::Error, "");
    // No forms are made before the instance check stops the run.
    EXPECT_EQ(KeptFormCount(), 0u);
}

// The running program on a second copy's request: its window comes forward, nothing else happens.
TEST(Startup, RunningProgramOnlyRaisesItsWindowWhenASecondCopyStarts) {
    REQUIRE_GAME_PACK();
    StartupHarness h(1024, 768);
    h.LinkGamePack();
    int secondExit = -1;
    size_t formsBefore = 0;
    h.Step([&] {
        formsBefore = KeptFormCount();
        // A second application with its own backend runs the program, inside the first run's idle
        // step, on the same options and thus the same instance folder.
        plat::Application second(std::make_unique<plat::HeadlessBackend>(plat::Size{1024, 768}));
        second.SetMessageBoxAutoAnswer(true);
        // This nested run is the second copy, and it returns before the next step runs.
        secondExit = RunMowiaki({}, second, h.Options);
        EXPECT_TRUE(second.MessageBoxLog().empty());
    });
    h.Step([&] {
        EXPECT_EQ(secondExit, 0);
        // The first run's backend was raised once, and no forms were added.
        EXPECT_EQ(h.Backend().RaiseCount(), 1);
        EXPECT_EQ(KeptFormCount(), formsBefore);
        EXPECT_EQ(h.App().ActiveForm(), MainWindow());
        EXPECT_EQ(h.App().Title(), "Mowiaki");
    });
    h.LeaveProgram();
    EXPECT_EQ(h.Run(), 0);
    EXPECT_TRUE(h.MessageBoxes().empty());
    EXPECT_FALSE(h.ScriptExhausted());
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The report runs before the instance check, checks the files beside the program and writes
// into the folder the program was started from.
TEST(Startup, ReportModeWritesIntoTheStartFolderOnlyWhenWordFilesAreMissing) {
    StartupHarness h(1024, 768);
    // Another copy holds the lock and the report is still written, so the report comes before the
    // instance check.
    plat::SingleInstance otherCopy("Mowiaki MUTEX", h.InstanceDir());
    const fs::path start = h.Temp() / "start";
    fs::create_directories(start);
    // The start folder differs from the program folder, so the checks can show where the report
    // goes.
    const ScopedCurrentDir inStart(start);

    EXPECT_EQ(h.Run({"z"}), 0);
    ExpectOnlyBox(h, "Brak niektórych plików!\n\nRaport zapisano w pliku \"Raport zasobów.txt\"",
                  "Mowiaki- Raport zasobów", MessageBoxIcon::Warning, "");
    const std::string report = ReadBytes(start / "Raport zasobów.txt");
    // rfind at position 0 checks only that the report starts with these bytes, which end in the
    // folder of the first missing word.
    EXPECT_EQ(report.rfind("Raport Zasob\xF3w\r\n\r\nZasoby s\xB3\xF3w, kt\xF3rych brakuje:\r\nData/exio400j/", 0), 0u);
    EXPECT_FALSE(fs::exists(h.ProgramDir() / "Raport zasobów.txt"));
    EXPECT_EQ(h.Backend().Title(), "Mowiaki") << "nothing after the report starts";
    EXPECT_EQ(fs::current_path(), start);

    fs::remove(start / "Raport zasobów.txt");
    WriteAllWordFiles(h.ProgramDir());
    // A new harness with its own instance folder reuses the program folder, which now holds every
    // word file.
    StartupHarness again(1024, 768);
    again.Options.ProgramDir = h.ProgramDir();
    EXPECT_EQ(again.Run({"z"}), 0);
    ExpectOnlyBox(again, "Wszystkie zasoby słów istnieją.", "Mowiaki- Raport zasobów", MessageBoxIcon::Information, "");
    // With nothing missing, no report file is written.
    EXPECT_TRUE(fs::is_empty(start));
}

class NotReportMode : public ::testing::TestWithParam<const char*> {};

// Anything but exactly "z" starts the program: here it gets as far as the missing glyphs.
TEST_P(NotReportMode, StartsNormally) {
    StartupHarness h(800, 600);
    // Even with z as the second argument, the program starts normally.
    EXPECT_EQ(h.Run({GetParam(), "z"}), 0);
    // The program folder is empty, so start-up stops at the glyph pack with code 1 over the
    // splash.
    ExpectOnlyBox(h, kMissingResources, kErrorCaption, MessageBoxIcon::Information, "Mowiaki Splash");
}

INSTANTIATE_TEST_SUITE_P(Arguments, NotReportMode, ::testing::Values("Z", "/z", "zz", ""));

TEST(Startup, MissingGlyphPackIsCode1OverTheSplash) {
    // The box is owned by the splash, so the splash is already shown when the glyphs turn out to
    // be missing.
    StartupHarness h(800, 600);
    const fs::path startDir = fs::current_path();
    EXPECT_EQ(h.Run(), 0);
    ExpectOnlyBox(h, kMissingResources, kErrorCaption, MessageBoxIcon::Information, "Mowiaki Splash");
    ExpectCleanEnd(h, startDir);
}

class BadFontSet : public ::testing::TestWithParam<std::string> {};

// The glyphs load; the font set is unreadable or lacks the face: code 1.
TEST_P(BadFontSet, IsCode1) {
    StartupHarness h(800, 600);
    // The glyphs are written with the _s suffix, leaving the font set as the only thing that can
    // fail.
    WriteGlyphPack(h.ProgramDir() / "resource.pak", "_s");
    fs::create_directories(h.ProgramDir() / "Data/Intf/Spec");
    // Written in binary, so each case's bytes reach the file unchanged.
    std::ofstream(h.ProgramDir() / "Data/Intf/Spec/gafont.tfs", std::ios::binary) << GetParam();
    const fs::path startDir = fs::current_path();
    EXPECT_EQ(h.Run(), 0);
    ExpectOnlyBox(h, kMissingResources, kErrorCaption, MessageBoxIcon::Information, "Mowiaki Splash");
    ExpectCleanEnd(h, startDir);
}

// An empty file, plain text, and eight bytes ending in zeros; the last needs the explicit length,
// or the string would stop at its first zero byte.
INSTANTIATE_TEST_SUITE_P(Files, BadFontSet,
                         ::testing::Values(std::string(), std::string("not a font set"), std::string("TFS1\0\0\0\0", 8)));

// A font set file that cannot be opened is the file error, shown as a critical error over the splash.
TEST(Startup, MissingFontSetIsACriticalError) {
    StartupHarness h(800, 600);
    // The glyphs load, but no font set file exists.
    WriteGlyphPack(h.ProgramDir() / "resource.pak", "_s");
    const fs::path startDir = fs::current_path();
    EXPECT_EQ(h.Run(), 0);
    // Unlike an unreadable font set, a missing one is a critical error with the Error icon.
    ExpectOnlyBox(h, kCriticalError, kErrorCaption, MessageBoxIcon::Error, "Mowiaki Splash");
    ExpectCleanEnd(h, startDir);
}

TEST(Startup, UnusableProgramFolderIsACriticalErrorOwnedByTheApplicationWindow) {
    StartupHarness h(800, 600);
    // The program folder does not exist, and the box is owned by the application window rather
    // than the splash.
    h.Options.ProgramDir = h.Temp() / "no such folder";
    const fs::path startDir = fs::current_path();
    EXPECT_EQ(h.Run(), 0);
    ExpectOnlyBox(h, kCriticalError, kErrorCaption, MessageBoxIcon::Error, "");
    ExpectCleanEnd(h, startDir);
}

TEST(Startup, StatisticsFileThatCannotBeCreatedIsCode3AndNoFormIsMade) {
    REQUIRE_GAME_PACK();
    StartupHarness h(1024, 768);
    h.LinkGamePack();
    // A folder at the statistics file's path makes creating that file fail.
    fs::create_directory(h.ProgramDir() / "prgst3.stt");
    bool formsCreated = false;
    // The hook records whether forms were ever started.
    h.Options.CreateForms = [&] {
        formsCreated = true;
        CreateApplicationForms();
    };
    const fs::path startDir = fs::current_path();
    EXPECT_EQ(h.Run(), 0);
    ExpectOnlyBox(h, "Plik statystyk nie został poprawnie stworzony.", kErrorCaption, MessageBoxIcon::Information,
                  "Mowiaki Splash");
    // Code 3 stops start-up before any form is made.
    EXPECT_FALSE(formsCreated);
    ExpectCleanEnd(h, startDir);
}

struct FormFailure {
    const char* name;
    std::function<void()> raise;
    const char* text;
    MessageBoxIcon icon;
};

class FailingForms : public ::testing::TestWithParam<FormFailure> {};

// A failure while the forms are made is shown over the splash; then the normal shutdown runs.
TEST_P(FailingForms, ShowTheirMessageAndShutDown) {
    REQUIRE_GAME_PACK();
    StartupHarness h(1024, 768);
    h.LinkGamePack();
    bool catalogueExisted = false;
    h.Options.CreateForms = [&] {
        // The word catalogue and StatRec already exist when the forms are made.
        catalogueExisted = HasSlowa() && StatRec() != nullptr;
        CreateApplicationForms();
        // Throws after the real forms exist, so the shutdown that follows must also remove them.
        GetParam().raise();
    };
    const fs::path startDir = fs::current_path();
    EXPECT_EQ(h.Run(), 0);
    EXPECT_TRUE(catalogueExisted);
    ExpectOnlyBox(h, GetParam().text, kErrorCaption, GetParam().icon, "Mowiaki Splash");
    ExpectCleanEnd(h, startDir);
}

// A CBlad shows its own text with the Information icon; a standard exception and any other thrown
// value both give the critical error with the Error icon.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailingForms,
    ::testing::Values(FormFailure{"MissingPicture", [] { throw CBlad(CBlad::kMissingResources); }, kMissingResources,
                                  MessageBoxIcon::Information},
                      FormFailure{"StandardException", [] { throw std::runtime_error("x"); }, kCriticalError,
                                  MessageBoxIcon::Error},
                      FormFailure{"AnythingElse", [] { throw 42; }, kCriticalError, MessageBoxIcon::Error}),
    [](const ::testing::TestParamInfo<FormFailure>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace startuptest

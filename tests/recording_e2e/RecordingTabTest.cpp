// The recordings tab through the real program: a therapist ticks a row, types the child's name,
// records, stops and plays back; the limit, the notices, scrolling, and the failures a real
// machine brings (no device, a folder that is gone, a disk that refuses, a hostile catalogue).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "RecordingRun.h"
#include "app/Program.h"
#include "app/TFormKomunikat.h"
#include "gfx/controls/CCheckBut.h"
#include "gfx/controls/CPrzyciskP.h"
#include "gfx/controls/CScrollBar.h"
#include "menu/GameRegistry.h"
#include "menu/RecordingsPanel.h"
#include "menu/RecordingsTab.h"
#include "menu/SettingsPanel.h"
#include "menu/TFormMain.h"
#include "platform/Application.h"
#include "platform/Edit.h"
#include "platform/Label.h"
#include "platform/RecordingDevice.h"
#include "play/TFormKoniecGry.h"
#include "recording/CNagData.h"
#include "recording/ShortDate.h"

namespace {

namespace fs = std::filesystem;
using recordinge2e::RecordingRun;

// Used as the first statement of every test in this file, so a machine without the built pack
// reports skips.
#define SKIP_WITHOUT_PACK() \
    if (!RecordingRun::PackBuilt()) GTEST_SKIP() << "the game's data pack is not built"

// Recorder error boxes carry exactly this caption. RecorderErrors counts those boxes and nothing
// else.
constexpr const char* kErrorCaption = "Błąd podczas próby nagrania";

// Values run from -2000 to 1999 with step 37 mod 4000. For example, sample 1 is 37 - 2000 = -1963.
// The fake device plays the pattern in a loop, so recorded sample i must equal pattern[i % 997].
std::vector<int16_t> Pattern() {
    std::vector<int16_t> samples(997);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>((i * 37) % 4000) - 2000;
    return samples;
}

// The recording file holds exactly `ms` of the pattern behind the 46-byte header.
void ExpectRecording(const std::vector<uint8_t>& file, int64_t ms) {
    // Example: 3000 ms gives 3000 × 22050 / 1000 = 66150 samples, so the file is 46 + 132300
    // bytes.
    const size_t samples = static_cast<size_t>(ms * 22050 / 1000);
    ASSERT_EQ(file.size(), 46 + samples * 2);
    const std::vector<uint8_t> header = plat::RecordingWaveHeader(static_cast<uint32_t>(samples * 2));
    // The header must match byte for byte the one the recorder builds for this data length.
    EXPECT_EQ(std::memcmp(file.data(), header.data(), 46), 0);
    const std::vector<int16_t> pattern = Pattern();
    for (size_t i = 0; i < samples; ++i) {
        // Each sample is two bytes, low byte first.
        const auto s = static_cast<int16_t>(file[46 + 2 * i] | (file[47 + 2 * i] << 8));
        if (s != pattern[i % pattern.size()]) {
            // Stops at the first mismatch so that a shifted recording gives one failure instead of
            // thousands.
            ADD_FAILURE() << "sample " << i;
            return;
        }
    }
}

size_t RecorderErrors() {
    size_t n = 0;
    for (const auto& box : plat::App().MessageBoxLog()) n += box.Caption == kErrorCaption;
    return n;
}

// The idle state after any recording or playback: the menu is not busy, Record and Play are shown,
// Stop is hidden, and the exit and scroll buttons respond again.
void ExpectUnlocked() {
    TFormMain& menu = RecordingRun::Menu();
    EXPECT_FALSE(menu.Busy());
    EXPECT_TRUE(menu.RecordingsView().RecordButton().Visible());
    EXPECT_TRUE(menu.RecordingsView().PlayButton().Visible());
    EXPECT_FALSE(menu.RecordingsView().RecStopButton().Visible());
    EXPECT_TRUE(menu.ExitButton().Ready());
    EXPECT_TRUE(menu.RecordingsView().UpButton().Ready());
}

TEST(RecordingTab, RecordsANamedRowSurvivesRepaintsAndPlaysItBack) {
    SKIP_WITHOUT_PACK();
    RecordingRun run;
    run.Device().Samples = Pattern();
    run.Step([&] { run.OpenRecordingsTab(); });
    run.Step([&] { run.TickAndName(0, "Ala"); });
    run.Step([&] {
        EXPECT_EQ(RecordingRun::Panel().TickedRow(), 0);
        run.Click(RecordingRun::Menu().RecordingsView().RecordButton());
    });
    run.Step([&] {
        TFormMain& menu = RecordingRun::Menu();
        EXPECT_TRUE(menu.Busy());
        EXPECT_TRUE(menu.RecordingsView().RecStopButton().Visible());
        EXPECT_FALSE(menu.RecordingsView().RecordButton().Visible());
        EXPECT_FALSE(menu.ExitButton().Ready());
        // While recording, the scroll and exit buttons are locked along with the tabs.
        EXPECT_FALSE(menu.RecordingsView().DownButton().Ready());
        // A repaint and a re-activation of the menu leave the recording running.
        menu.Invalidate();
        // 1000 ms here plus 2000 ms in the next step makes the 3000 ms checked later.
        run.App().Wait(1000);
    });
    run.Step([&] {
        TFormMain& menu = RecordingRun::Menu();
        if (menu.OnActivate) menu.OnActivate();
        EXPECT_TRUE(menu.RecordingsView().Recorder()->IsBusy());
        // The tab strip is locked meanwhile.
        const plat::Rect strip = menu.g_Menu->BoundsRect();
        // A point inside the tab strip. The next step checks that the tab did not change.
        run.App().Click(strip.Left + 40, strip.Top + 50);
        run.App().Wait(2000);
    });
    run.Step([&] {
        EXPECT_EQ(RecordingRun::Menu().CurrentTab(), TFormMain::kRecordingsTab);
        run.Click(RecordingRun::Menu().RecordingsView().RecStopButton());
    });
    run.Step([&] {
        ExpectUnlocked();
        // Stop keeps exactly the 3000 ms recorded, with no extra time added.
        ExpectRecording(run.ReadFile("Nagrane/Nagranie0.wav"), 3000);
        const std::string today = shortdate::Format(shortdate::Today());
        EXPECT_NE(run.ReadText("Nagrane/record.xtr").find("[Nagranie0]\r\nPlik=Nagranie0\r\nNazwa=Ala\r\nData=" + today + "\r\n"),
                  std::string::npos);
        EXPECT_EQ(RecordingRun::Panel().DateText(0).Caption(), today);
        EXPECT_EQ(RecorderErrors(), 0u);
        run.Click(RecordingRun::Menu().RecordingsView().PlayButton());
    });
    run.Step([&] {
        EXPECT_EQ(run.Device().Playbacks, 1);
        EXPECT_TRUE(RecordingRun::Menu().Busy());
        // After 2900 ms the playback of the 3000 ms take is still running; 200 ms more ends it.
        run.App().Wait(2900);
    });
    run.Step([&] {
        EXPECT_TRUE(RecordingRun::Menu().Busy());
        run.App().Wait(200);
    });
    run.Step([&] {
        ExpectUnlocked();
        // Recording again replaces the old sound instead of adding to it.
        run.Click(RecordingRun::Menu().RecordingsView().RecordButton());
    });
    run.Step([&] { run.App().Wait(1000); });
    run.Step([&] { run.Click(RecordingRun::Menu().RecordingsView().RecStopButton()); });
    // The second take of 1000 ms replaces the first, so the file is shorter than before.
    run.Step([&] { ExpectRecording(run.ReadFile("Nagrane/Nagranie0.wav"), 1000); });
    run.Leave();
    EXPECT_EQ(run.Run(), 0);
}

TEST(RecordingTab, TheSixtySecondLimitEndsARecordingByItself) {
    SKIP_WITHOUT_PACK();
    RecordingRun run;
    run.Device().Samples = Pattern();
    run.Step([&] { run.OpenRecordingsTab(); });
    run.Step([&] { run.TickAndName(2, "Olek"); });
    run.Step([&] { run.Click(RecordingRun::Menu().RecordingsView().RecordButton()); });
    // One millisecond before the limit the recorder must still be running.
    run.Step([&] { run.App().Wait(59999); });
    run.Step([&] {
        EXPECT_TRUE(RecordingRun::Menu().Busy());
        // Waiting 5000 ms more would give 64999 ms, but the file must hold exactly 60000 ms
        // because recording stopped at the limit.
        run.App().Wait(5000);
    });
    run.Step([&] {
        ExpectUnlocked();
        ExpectRecording(run.ReadFile("Nagrane/Nagranie2.wav"), 60000);
    });
    run.Leave();
    EXPECT_EQ(run.Run(), 0);
}

TEST(RecordingTab, MissingChoicesBringNoticesAndLockNothing) {
    SKIP_WITHOUT_PACK();
    RecordingRun run;
    auto expectNotice = [&](int number) {
        TFormKomunikat* notice = Forms().Komunikat;
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->Visible());
        EXPECT_EQ(notice->MessageNumber(), number);
        run.Click(notice->StopButton());
    };
    run.Step([&] { run.OpenRecordingsTab(); });
    // Record with no row ticked brings notice 10.
    run.Step([&] { run.Click(RecordingRun::Menu().RecordingsView().RecordButton()); });
    run.Step([&] { expectNotice(10); });
    // Play with no row ticked brings notice 20.
    run.Step([&] { run.Click(RecordingRun::Menu().RecordingsView().PlayButton()); });
    run.Step([&] { expectNotice(20); });
    run.Step([&] { run.Click(RecordingRun::Panel().TickBox(1).GetImage()); });
    // Record on a ticked row with no name brings notice 11.
    run.Step([&] { run.Click(RecordingRun::Menu().RecordingsView().RecordButton()); });
    run.Step([&] { expectNotice(11); });
    run.Step([&] { run.Click(RecordingRun::Panel().NameField(3)); });
    run.Step([&] {
        // Clicking a name field ticks its row alone.
        EXPECT_EQ(RecordingRun::Panel().TickedRow(), 3);
        EXPECT_FALSE(RecordingRun::Panel().TickBox(1).IsChecked());
        run.App().Type("Ewa");
    });
    // Play on a named row with no sound file brings notice 21.
    run.Step([&] { run.Click(RecordingRun::Menu().RecordingsView().PlayButton()); });
    run.Step([&] { expectNotice(21); });
    run.Step([&] {
        ExpectUnlocked();
        // None of the notices may start the device or create a file.
        EXPECT_EQ(run.Device().Recordings, 0);
        EXPECT_FALSE(fs::exists(run.ProgramDir() / "Nagrane/Nagranie3.wav"));
    });
    run.Leave();
    EXPECT_EQ(run.Run(), 0);
}

TEST(RecordingTab, ScrollsByButtonsAndWheelOverThirtySlots) {
    SKIP_WITHOUT_PACK();
    RecordingRun run;
    run.Step([&] { run.OpenRecordingsTab(); });
    run.Step([&] {
        // A fresh catalogue: every date is 1 January 1990, which shows as none.
        for (int r = 0; r < 8; ++r) EXPECT_EQ(RecordingRun::Panel().DateText(r).Caption(), "");
        run.Click(RecordingRun::Panel().TickBox(0).GetImage());
        run.Click(RecordingRun::Panel().TickBox(2).GetImage());
    });
    run.Step([&] {
        // Ticking a second row unticks the first; the ticked box clicked again unticks it.
        EXPECT_EQ(RecordingRun::Panel().TickedRow(), 2);
        EXPECT_FALSE(RecordingRun::Panel().TickBox(0).IsChecked());
        run.App().Wait(1000);  // not a double click
        run.Click(RecordingRun::Panel().TickBox(2).GetImage());
    });
    run.Step([&] { EXPECT_EQ(RecordingRun::Panel().TickedRow(), -1); });
    // Thirty slots minus eight rows allow at most 22 steps, so the 23rd click must leave First at
    // 22.
    for (int i = 0; i < 23; ++i) run.Step([&] { run.Click(RecordingRun::Menu().RecordingsView().DownButton()); });
    run.Step([&] {
        RecordingsPanel& panel = RecordingRun::Panel();
        EXPECT_EQ(panel.First(), 22);
        // Row labels are numbered from one: slots 22 to 29 show "23." to "30.".
        for (int r = 0; r < 8; ++r) EXPECT_EQ(panel.NumberLabel(r).Caption(), std::to_string(23 + r) + ".");
        TFormMain& menu = RecordingRun::Menu();
        // The thumb sits 30 pixels below the up button's top plus one Step per scrolled slot.
        EXPECT_EQ(menu.RecordingsView().RecordingsBar().Y(), menu.RecordingsView().UpButton().Top() + 30 + 22 * menu.RecordingsView().RecordingsBar().Step());
        // One wheel notch of 120 upward scrolls one slot: First goes from 22 to 21.
        run.App().Wheel(120);
    });
    run.Step([&] {
        EXPECT_EQ(RecordingRun::Panel().First(), 21);
        // 25 notches from 21 would pass zero; First must stop at 0.
        for (int i = 0; i < 25; ++i) run.App().Wheel(120);
    });
    run.Step([&] {
        EXPECT_EQ(RecordingRun::Panel().First(), 0);
        EXPECT_EQ(RecordingRun::Panel().NumberLabel(0).Caption(), "1.");
        // While a sound runs the wheel does nothing.
        run.TickAndName(0, "Ala");
    });
    run.Step([&] { run.Click(RecordingRun::Menu().RecordingsView().RecordButton()); });
    // The wheel turns while the recording runs; the next step checks First is unchanged.
    run.Step([&] { run.App().Wheel(-120); });
    run.Step([&] {
        EXPECT_EQ(RecordingRun::Panel().First(), 0);
        run.Click(RecordingRun::Menu().RecordingsView().RecStopButton());
    });
    run.Leave();
    EXPECT_EQ(run.Run(), 0);
}

// A playback that cannot start shows why and keeps the tab locked until stop; leaving the program
// while a recording runs keeps what was recorded.
TEST(RecordingTab, AFailedPlaybackWaitsForStopAndLeavingSavesARecording) {
    SKIP_WITHOUT_PACK();
    RecordingRun run;
    run.Device().Samples = Pattern();
    run.Step([&] { run.OpenRecordingsTab(); });
    run.Step([&] { run.TickAndName(0, "Ala"); });
    run.Step([&] { run.Click(RecordingRun::Menu().RecordingsView().RecordButton()); });
    run.Step([&] { run.App().Wait(1000); });
    run.Step([&] { run.Click(RecordingRun::Menu().RecordingsView().RecStopButton()); });
    run.Step([&] {
        // From here on the device reports no device, so the playback cannot start.
        run.Device().NoDevice = true;
        run.Click(RecordingRun::Menu().RecordingsView().PlayButton());
    });
    run.Step([&] {
        // One error box appears, yet the menu stays busy with Stop shown until it is pressed.
        EXPECT_EQ(RecorderErrors(), 1u);
        EXPECT_TRUE(RecordingRun::Menu().Busy());
        EXPECT_TRUE(RecordingRun::Menu().RecordingsView().RecStopButton().Visible());
        run.Click(RecordingRun::Menu().RecordingsView().RecStopButton());
    });
    run.Step([&] {
        ExpectUnlocked();
        run.Device().NoDevice = false;
        run.Click(RecordingRun::Menu().RecordingsView().RecordButton());
    });
    // The program is left with this take still running; the check after Run expects the 2000 ms to
    // be saved.
    run.Step([&] { run.App().Wait(2000); });
    run.Leave();
    EXPECT_EQ(run.Run(), 0);
    ExpectRecording(run.ReadFile("Nagrane/Nagranie0.wav"), 2000);
}

// The recorder rests while a game is open and is usable again when the menu is back.
TEST(RecordingTab, TheRecorderRestsWhileAGameIsOpen) {
    SKIP_WITHOUT_PACK();
    RecordingRun run;
    plat::Form* game = nullptr;
    run.Step([&] {
        EXPECT_FALSE(RecordingRun::Menu().RecordingsView().Recorder()->IsBusy());
        // Opening a game should keep the recorder busy until the game ends.
        run.ClickTab(2);  // the memory game
    });
    run.Step([&] { run.Click(RecordingRun::Menu().SettingsView().StartButton()); });
    run.Step([&] {
        game = Games().ForTab(2)->Form;
        ASSERT_NE(game, nullptr);
        EXPECT_TRUE(game->Visible());
        EXPECT_TRUE(RecordingRun::Menu().RecordingsView().Recorder()->IsBusy());
        // Esc leads to the end-of-game form, whose end button closes the game.
        run.App().Key(0x1B);
    });
    run.Step([&] { run.Click(Forms().KoniecGry->EndButton()); });
    run.Step([&] {
        EXPECT_FALSE(game->Visible());
        EXPECT_FALSE(RecordingRun::Menu().RecordingsView().Recorder()->IsBusy());
        run.OpenRecordingsTab();
    });
    run.Step([&] { run.TickAndName(0, "Ala"); });
    run.Step([&] { run.Click(RecordingRun::Menu().RecordingsView().RecordButton()); });
    run.Step([&] {
        EXPECT_TRUE(RecordingRun::Menu().Busy());
        run.App().Wait(500);
    });
    run.Step([&] { run.Click(RecordingRun::Menu().RecordingsView().RecStopButton()); });
    // 500 ms at 22050 Hz and 2 bytes per sample, after the 46-byte header.
    run.Step([&] { EXPECT_EQ(run.ReadFile("Nagrane/Nagranie0.wav").size(), 46u + 11025u * 2); });
    run.Leave();
    EXPECT_EQ(run.Run(), 0);
}

// Each failure shows the recorder's box with a clear text and unlocks the menu at once.
struct FailureCase {
    const char* name;
    // Runs after the tab is open and just before a row is ticked. FolderGone therefore removes
    // Nagrane after the tab has read the catalogue.
    std::function<void(RecordingRun&)> arrange;
    // SaveFails is the only case that records for a while; it fails only when stop saves the take.
    int recordMs;  // how long to record before stop (0: it never starts)
};

class RecordingFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(RecordingFailure, ShowsTheRecorderBoxAndUnlocks) {
    SKIP_WITHOUT_PACK();
    RecordingRun run;
    const FailureCase& c = GetParam();
    run.Step([&] { run.OpenRecordingsTab(); });
    run.Step([&] {
        c.arrange(run);
        run.TickAndName(0, "Ala");
    });
    run.Step([&] { run.Click(RecordingRun::Menu().RecordingsView().RecordButton()); });
    // With 0 the Record click alone must end in the error, so no stop is clicked.
    if (c.recordMs > 0) {
        run.Step([&] { run.App().Wait(c.recordMs); });
        run.Step([&] { run.Click(RecordingRun::Menu().RecordingsView().RecStopButton()); });
    }
    run.Step([&] {
        ExpectUnlocked();
        ASSERT_EQ(RecorderErrors(), 1u);
        // Only the newest box is checked, and RecorderErrors has already shown that it is the only
        // recorder box.
        EXPECT_EQ(plat::App().MessageBoxLog().back().Icon, plat::MessageBoxIcon::Error);
        EXPECT_FALSE(plat::App().MessageBoxLog().back().Text.empty());
    });
    run.Leave();
    EXPECT_EQ(run.Run(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordingFailure,
    ::testing::Values(
        FailureCase{"NoDevice", [](RecordingRun& r) { r.Device().NoDevice = true; }, 0},
        FailureCase{"OpenFails", [](RecordingRun& r) { r.Device().FailOpen = true; }, 0},
        FailureCase{"RecordFails", [](RecordingRun& r) { r.Device().FailRecord = true; }, 0},
        FailureCase{"SaveFails", [](RecordingRun& r) { r.Device().FailSave = true; }, 1000},
        FailureCase{"FolderGone", [](RecordingRun& r) { fs::remove_all(r.ProgramDir() / "Nagrane"); }, 0}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(RecordingTab, ACatalogueNeverLeadsOutsideNagrane) {
    SKIP_WITHOUT_PACK();
    const fs::path outsideStem = fs::temp_directory_path() / "mowiaki-outside-test";
    const fs::path outside = fs::path(outsideStem.string() + ".wav");
    // Clears a leftover from an earlier run, so the final check can only see a file this run made.
    fs::remove(outside);
    // Slot 0 points upward with "../../x" and slot 1 at an absolute path; both must be dropped.
    // Slot 1's date is not a real day and must show blank. Slot 2 uses other letter cases for the
    // section and keys and must still be read. Slot 3 onward has no section.
    std::string catalogue = "[Nagranie0]\r\nPlik=../../x\r\nNazwa=Ala\r\nData=01.02.2020\r\n"
                            "[Nagranie1]\r\nPlik=" + outsideStem.string() +
                            "\r\nNazwa=Ola\r\nData=31.02.2020\r\n"
                            "[nagranie2]\r\nplik=ok\r\nNAZWA=Ewa\r\ndata=garbage\r\n";
    RecordingRun run(catalogue);
    run.Step([&] { run.OpenRecordingsTab(); });
    run.Step([&] {
        RecordingsPanel& c = RecordingRun::Panel();
        EXPECT_EQ(c.Catalogue().Record(0).file, "");
        EXPECT_EQ(c.Catalogue().Record(1).file, "");
        EXPECT_EQ(c.Catalogue().Record(2).file, "ok");
        EXPECT_EQ(c.Catalogue().Record(2).name, "Ewa");
        EXPECT_EQ(c.DateText(0).Caption(), "01.02.2020");
        EXPECT_EQ(c.DateText(1).Caption(), "");
        // Slots after the first missing section stay empty.
        EXPECT_EQ(c.Catalogue().Record(3).name, "");
        run.Click(c.TickBox(1).GetImage());
    });
    // Row 1 lost its file entry, so play gives notice 21.
    run.Step([&] { run.Click(RecordingRun::Menu().RecordingsView().PlayButton()); });
    run.Step([&] {
        EXPECT_EQ(Forms().Komunikat->MessageNumber(), 21);
        run.Click(Forms().Komunikat->StopButton());
    });
    // Ticking row 0 unticks row 1, and the take goes to row 0, whose own path was rejected.
    run.Step([&] { run.Click(RecordingRun::Panel().TickBox(0).GetImage()); });
    run.Step([&] { run.Click(RecordingRun::Menu().RecordingsView().RecordButton()); });
    run.Step([&] { run.App().Wait(500); });
    run.Step([&] { run.Click(RecordingRun::Menu().RecordingsView().RecStopButton()); });
    run.Step([&] {
        EXPECT_TRUE(fs::exists(run.ProgramDir() / "Nagrane/Nagranie0.wav"));
        // Neither rejected path may receive a file at any of the places it could resolve to.
        EXPECT_FALSE(fs::exists(outside));
        EXPECT_FALSE(fs::exists(run.ProgramDir() / "x.wav"));
        EXPECT_FALSE(fs::exists(run.TempPath() / "x.wav"));
        EXPECT_FALSE(fs::exists(run.TempPath().parent_path() / "x.wav"));
    });
    run.Leave();
    EXPECT_EQ(run.Run(), 0);
}

TEST(RecordingTab, ControlCharactersOfANameNeverReachTheFile) {
    SKIP_WITHOUT_PACK();
    RecordingRun run;
    run.Step([&] { run.OpenRecordingsTab(); });
    run.Step([&] { run.Click(RecordingRun::Panel().TickBox(0).GetImage()); });
    run.Step([&] {
        // A pasted text can hold what typing cannot.
        RecordingRun::Panel().NameField(0).SetText(std::string("Ala\r\n[Nagranie5]\r\nPlik=../x") + std::string(1, '\0') +
                                                       "\x01\x7F 日ż");
        run.Click(RecordingRun::Menu().RecordingsView().RecordButton());
    });
    run.Step([&] { run.App().Wait(100); });
    run.Step([&] { run.Click(RecordingRun::Menu().RecordingsView().RecStopButton()); });
    run.Step([&] {
        const std::string file = run.ReadText("Nagrane/record.xtr");
        // Control characters are dropped and the space is kept. The file holds '?' for the
        // character it cannot hold and a single byte for ż.
        EXPECT_NE(file.find("Nazwa=Ala[Nagranie5]Plik=../x ?\xBF\r\n"), std::string::npos) << file;
        // No line break survives before "[Nagranie5]", so the name cannot start a new section in
        // the file.
        EXPECT_EQ(file.find("\r\n[Nagranie5]\r\nPlik=../x"), std::string::npos);
        // In memory the name keeps ż and already holds '?' in place of the other character.
        EXPECT_EQ(RecordingRun::Catalogue().Record(0).name, "Ala[Nagranie5]Plik=../x ?ż");
    });
    run.Leave();
    EXPECT_EQ(run.Run(), 0);
}

}  // namespace

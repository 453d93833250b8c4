// The recordings tab through the real program when the files behind it are damaged, foreign,
// empty, special or huge, as real machines leave them: every slot that can be read shows, a row can
// always be recorded or says why not, and nothing ends the program or hangs it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "RecordingRun.h"
#include "app/Program.h"
#include "app/TFormKomunikat.h"
#include "gfx/controls/CCheckBut.h"
#include "gfx/controls/CPrzyciskP.h"
#include "menu/RecordingsPanel.h"
#include "menu/RecordingsTab.h"
#include "menu/TFormMain.h"
#include "platform/Application.h"
#include "platform/Edit.h"
#include "platform/WaveFile.h"
#include "recording/CNagData.h"
#include "recording/IniText.h"

namespace {

namespace fs = std::filesystem;
using recordinge2e::RecordingRun;

// Used as the first statement of every test in this file, so a machine without the built pack
// reports skips instead of failures.
#define SKIP_WITHOUT_PACK() \
    if (!RecordingRun::PackBuilt()) GTEST_SKIP() << "the game's data pack is not built"

// The caption on the recorder's error boxes. RecorderErrors keeps only boxes with exactly this
// caption, so any other message box in the log is ignored.
constexpr const char* kErrorCaption = "Błąd podczas próby nagrania";
// Opening the tab takes no waiting at all; a freeze would show as virtual time run out.
constexpr int64_t kOpenBoundMs = 3000;

// Returns the texts in log order, so back() is the newest recorder error and size() counts every
// error since start-up.
std::vector<std::string> RecorderErrors() {
    std::vector<std::string> texts;
    for (const auto& box : plat::App().MessageBoxLog())
        if (box.Caption == kErrorCaption) texts.push_back(box.Text);
    return texts;
}

// Creates the parent folders so an arrange step can fill Nagrane before the program has made it.
// Binary mode writes CRLF and NUL bytes unchanged, and empty bytes give a zero-byte file.
void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Example: Section(2, "Ewa") gives
// "[Nagranie2]\r\nPlik=Nagranie2\r\nNazwa=Ewa\r\nData=01.02.2020\r\n\r\n". An empty name also
// leaves Plik empty, which makes a slot with no recording.
std::string Section(int slot, const std::string& name) {
    const std::string file = name.empty() ? "" : "Nagranie" + std::to_string(slot);
    return "[Nagranie" + std::to_string(slot) + "]\r\nPlik=" + file + "\r\nNazwa=" + name + "\r\nData=01.02.2020\r\n\r\n";
}

// A whole catalogue with these names; skip leaves that slot's section out.
std::string Catalogue(const std::map<int, std::string>& names, int skip = -1) {
    std::string text;
    // Slots 0 to 29 in order, all thirty. With skip = 1 the text goes straight from the
    // [Nagranie0] section to [Nagranie2].
    for (int slot = 0; slot < 30; ++slot) {
        if (slot == skip) continue;
        const auto it = names.find(slot);
        text += Section(slot, it == names.end() ? "" : it->second);
    }
    return text;
}

// Three named slots inside the eight visible rows, with unnamed rows between them, so the checks
// cover both filled and blank rows.
const std::map<int, std::string> kNames = {{0, "Ala"}, {2, "Ewa"}, {5, "Olek"}};

// A short stereo 44.1 kHz recording, as another device leaves it.
std::string ForeignWaveBytes(int seconds) {
    plat::WaveData wave;
    wave.Channels = 2;
    wave.SampleRate = 44100;
    wave.BitsPerSample = 16;
    // 44100 × 4 units per second, all holding 0x10. ForeignWaveBytes(1) asks for 176400 of them.
    wave.Samples.assign(static_cast<size_t>(44100 * 4 * seconds), 0x10);
    const std::vector<uint8_t> bytes = plat::EncodeWave(wave);
    return {bytes.begin(), bytes.end()};
}

// A fixed seed gives the same 4096 bytes on every run. Unsigned arithmetic wraps modulo 2^32, and
// only the top byte of each state is kept.
std::string RandomBytes() {
    std::string bytes(4096, '\0');
    uint32_t x = 12345;
    for (char& c : bytes) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 24);
    }
    return bytes;
}

// --- The catalogue ------------------------------------------------------------------------

struct CatalogueCase {
    const char* name;
    // Runs before the program starts, given the path of the Nagrane folder, which may not exist
    // yet.
    std::function<void(const fs::path& nagrane)> arrange;
    std::map<int, std::string> shown;  // the names the rows show (slots 0 to 7)
    // Whether Nagrane/record-uszkodzony.xtr must exist after the take. This is checked only when
    // cause is null.
    bool keptAside;
    const char* cause;  // a word of the message when recording cannot work, else null
};

// gtest's printer hook: failure messages name the case instead of dumping the struct's bytes.
void PrintTo(const CatalogueCase& c, std::ostream* os) { *os << c.name; }

class DamagedCatalogue : public ::testing::TestWithParam<CatalogueCase> {};

// Row 1 is recorded in every case: in one of them its section is the one missing.
TEST_P(DamagedCatalogue, ShowsWhatCanBeReadAndRecordsOrNamesTheCause) {
    SKIP_WITHOUT_PACK();
    const CatalogueCase& c = GetParam();
    RecordingRun run;
    const fs::path nagrane = run.ProgramDir() / "Nagrane";
    // Steps only run once run.Run() starts the program, so these files are in place at start-up.
    c.arrange(nagrane);
    int64_t openedAt = 0;
    run.Step([&] {
        // Read on the program's virtual clock inside the same step that opens the tab, so the next
        // step measures only the time that opening took.
        openedAt = run.App().Clock().NowMs();
        run.OpenRecordingsTab();
    });
    run.Step([&] {
        EXPECT_LE(run.App().Clock().NowMs() - openedAt, kOpenBoundMs);
        RecordingsPanel& panel = RecordingRun::Panel();
        for (int row = 0; row < 8; ++row) {
            const auto it = c.shown.find(row);
            // Rows missing from shown must be blank. In MegabyteName, row 5 must show the name cut
            // to kMaxNameLength.
            EXPECT_EQ(panel.NameField(row).Text(), it == c.shown.end() ? "" : it->second) << "row " << row;
        }
        run.TickAndName(1, "Zosia");
    });
    run.Step([&] { run.Click(RecordingRun::Menu().RecordingsView().RecordButton()); });
    // 500 ms of recording is 500 × 22050 / 1000 = 11025 samples.
    run.Step([&] { run.App().Wait(500); });
    run.Step([&] {
        // In the failure cases the recorder has already unlocked, and RecStopButton is hidden
        // then, so stop is clicked only while the menu is still busy.
        if (RecordingRun::Menu().Busy()) run.Click(RecordingRun::Menu().RecordingsView().RecStopButton());
    });
    run.Step([&] {
        EXPECT_FALSE(RecordingRun::Menu().Busy());
        const std::vector<std::string> errors = RecorderErrors();
        if (c.cause) {
            // Exactly one box: a cause must be reported once and not repeated.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(c.cause), std::string::npos) << errors[0];
            // A take that failed leaves no file for row 1.
            EXPECT_FALSE(fs::exists(nagrane / "Nagranie1.wav"));
            return;
        }
        // Compared with an empty vector so that any unexpected texts are printed.
        EXPECT_EQ(errors, std::vector<std::string>{});
        // A 46-byte header plus 11025 samples × 2 bytes = 22096 bytes.
        EXPECT_EQ(fs::file_size(nagrane / "Nagranie1.wav"), 46u + 11025u * 2);
        const CIniText written = CIniText::Parse(run.ReadText("Nagrane/record.xtr"));
        EXPECT_EQ(written.Read("Nagranie1", "Plik"), "Nagranie1");
        EXPECT_EQ(written.Read("Nagranie1", "Nazwa"), "Zosia");
        // Rewriting the catalogue for row 1 must keep every other name that was shown.
        for (const auto& [slot, name] : c.shown) {
            if (slot == 1) continue;
            EXPECT_EQ(written.Read("Nagranie" + std::to_string(slot), "Nazwa"), name);
        }
        EXPECT_EQ(fs::exists(nagrane / "record-uszkodzony.xtr"), c.keptAside);
    });
    // Leave queues Esc and the exit button. An exit code of 0 from Run means the program ended
    // normally after all the steps.
    run.Leave();
    EXPECT_EQ(run.Run(), 0);
}

// 1 MiB name, far beyond CNagData::kMaxNameLength.
const std::string kLongName(1 << 20, 'O');

// In BrokenFirstHeader, "[Nagranie0]" is cut off and "[Nagranie0" put back, so the first header
// lacks its closing bracket. NulInFirstHeader puts a NUL at offset 4, inside the first header.
// DuplicateSections appends second sections for slots 2 and 5 and still expects the first names.
// The name generator turns each case's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedCatalogue,
    ::testing::Values(
        CatalogueCase{"Missing", [](const fs::path&) {}, {}, false, nullptr},
        CatalogueCase{"ZeroBytes", [](const fs::path& n) { WriteFile(n / "record.xtr", ""); }, {}, true, nullptr},
        CatalogueCase{"RandomBytes", [](const fs::path& n) { WriteFile(n / "record.xtr", RandomBytes()); }, {}, true, nullptr},
        CatalogueCase{"BrokenFirstHeader",
                      [](const fs::path& n) { WriteFile(n / "record.xtr", Catalogue(kNames).substr(std::string("[Nagranie0]").size()).insert(0, "[Nagranie0")); },
                      kNames, true, nullptr},
        CatalogueCase{"ByteOrderMark", [](const fs::path& n) { WriteFile(n / "record.xtr", "\xEF\xBB\xBF" + Catalogue(kNames)); }, kNames, false,
                      nullptr},
        CatalogueCase{"NulInFirstHeader",
                      [](const fs::path& n) { WriteFile(n / "record.xtr", Catalogue(kNames).insert(4, 1, '\0')); }, kNames, true, nullptr},
        CatalogueCase{"MissingMiddleSection", [](const fs::path& n) { WriteFile(n / "record.xtr", Catalogue(kNames, 1)); }, kNames, false,
                      nullptr},
        CatalogueCase{"DuplicateSections",
                      [](const fs::path& n) { WriteFile(n / "record.xtr", Catalogue(kNames) + "[Nagranie2]\r\nNazwa=Inna\r\n" + Section(5, "Zły")); },
                      kNames, true, nullptr},
        CatalogueCase{"MegabyteLine",
                      [](const fs::path& n) {
                          std::string text = Catalogue(kNames);
                          // A 1 MiB line of '#' plus CRLF goes between sections, just before
                          // [Nagranie3]. All three names must still be read.
                          text.insert(text.find("[Nagranie3]"), std::string(1 << 20, '#') + "\r\n");
                          WriteFile(n / "record.xtr", text);
                      },
                      kNames, true, nullptr},
        CatalogueCase{"MegabyteName",
                      [](const fs::path& n) {
                          std::map<int, std::string> names = kNames;
                          // Only slot 5 gets the long name. The row must show its first
                          // kMaxNameLength characters.
                          names[5] = kLongName;
                          WriteFile(n / "record.xtr", Catalogue(names));
                      },
                      {{0, "Ala"}, {2, "Ewa"}, {5, std::string(CNagData::kMaxNameLength, 'O')}}, true, nullptr},
        CatalogueCase{"Folder", [](const fs::path& n) { fs::create_directories(n / "record.xtr"); }, {}, false, "folder"},
        CatalogueCase{"Fifo",
                      [](const fs::path& n) {
                          // Opening a FIFO for reading blocks until some writer appears, so this
                          // case would expose a hang at start-up.
                          fs::create_directories(n);
                          // A failed ASSERT here only returns from the lambda, but gtest still
                          // marks the test as failed.
                          ASSERT_EQ(::mkfifo((n / "record.xtr").c_str(), 0600), 0);
                      },
                      {}, false, "plik specjalny"}),
    [](const ::testing::TestParamInfo<CatalogueCase>& info) { return std::string(info.param.name); });

// A catalogue lost to junk or emptied while the recordings stay: every Nagranie<n>.wav comes back
// as a row with its day and no name, which plays; a take into a row the therapist did not choose
// never replaces one of them, nor a file that another row names.
TEST(LostCatalogue, TakesBackTheRecordingsAndANewTakeReplacesNone) {
    SKIP_WITHOUT_PACK();
    // Two runs: once with an empty catalogue, once with 4096 random bytes.
    for (const std::string& junk : {std::string(), RandomBytes()}) {
        RecordingRun run;
        const fs::path nagrane = run.ProgramDir() / "Nagrane";
        // One second of foreign sound, used for both orphans, so playing row 3 ends within the
        // later 3000 ms wait.
        const std::string orphan = ForeignWaveBytes(1);
        WriteFile(nagrane / "record.xtr", junk);
        WriteFile(nagrane / "Nagranie0.wav", orphan);
        WriteFile(nagrane / "Nagranie3.wav", orphan);
        // Forty days back, so the date shown for row 3 cannot equal today's.
        const auto day = std::chrono::file_clock::now() - std::chrono::hours(24 * 40);
        fs::last_write_time(nagrane / "Nagranie3.wav", day);
        // Converts file_clock to system_clock, then to time_t, then to local time, giving the day
        // the program should show. The format is a two-digit day and month and a four-digit year,
        // separated by dots.
        const std::time_t moment = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(day));
        std::tm local{};
        localtime_r(&moment, &local);
        // Ten characters plus the terminating NUL fit in 16.
        char dayText[16];
        std::strftime(dayText, sizeof dayText, "%d.%m.%Y", &local);
        run.Step([&] { run.OpenRecordingsTab(); });
        run.Step([&] {
            RecordingsPanel& panel = RecordingRun::Panel();
            for (int row = 0; row < 8; ++row) {
                EXPECT_EQ(panel.NameField(row).Text(), "") << "row " << row;
                // Only rows whose Nagranie<n>.wav exists get a date. Every name stays empty.
                EXPECT_EQ(!panel.DateText(row).Caption().empty(), row == 0 || row == 3) << "row " << row;
            }
            EXPECT_EQ(panel.DateText(3).Caption(), dayText);
            run.Click(panel.TickBox(3).GetImage());
        });
        run.Step([&] { run.Click(RecordingRun::Menu().RecordingsView().PlayButton()); });
        run.Step([&] {
            // Busy right after play means the recovered file actually started playing.
            EXPECT_TRUE(RecordingRun::Menu().Busy()) << "the taken-back recording does not play";
            run.App().Wait(3000);
        });
        // A new take into a free row.
        run.Step([&] { run.TickAndName(1, "Zosia"); });
        run.Step([&] { run.Click(RecordingRun::Menu().RecordingsView().RecordButton()); });
        run.Step([&] { run.App().Wait(500); });
        run.Step([&] { run.Click(RecordingRun::Menu().RecordingsView().RecStopButton()); });
        run.Step([&] {
            EXPECT_EQ(RecorderErrors(), std::vector<std::string>{});
            // The orphans must be byte-identical after the new take into row 1.
            EXPECT_EQ(run.ReadText("Nagrane/Nagranie0.wav"), orphan);
            EXPECT_EQ(run.ReadText("Nagrane/Nagranie3.wav"), orphan);
            EXPECT_EQ(fs::file_size(nagrane / "Nagranie1.wav"), 46u + 11025u * 2);
            const CIniText written = CIniText::Parse(run.ReadText("Nagrane/record.xtr"));
            // The rewritten catalogue now points slots 0 and 3 at their recovered files.
            EXPECT_EQ(written.Read("Nagranie0", "Plik"), "Nagranie0");
            EXPECT_EQ(written.Read("Nagranie3", "Plik"), "Nagranie3");
            EXPECT_EQ(written.Read("Nagranie1", "Nazwa"), "Zosia");
        });
        run.Leave();
        EXPECT_EQ(run.Run(), 0);
    }
}

TEST(LostCatalogue, ATakeNeverReplacesTheFileOfAnotherRow) {
    SKIP_WITHOUT_PACK();
    // Row 4 names the file row 1 would record into.
    std::string catalogue = Catalogue({});
    // Catalogue({}) leaves Plik empty in every section, so this text matches slot 3's section and
    // nothing else.
    const std::string own = "[Nagranie3]\r\nPlik=\r\n";
    // Slot 3 now claims the Nagranie0 file, the one a fresh take in row 0 would otherwise use.
    catalogue.replace(catalogue.find(own), own.size(), "[Nagranie3]\r\nPlik=Nagranie0\r\n");
    RecordingRun run(catalogue);
    const fs::path nagrane = run.ProgramDir() / "Nagrane";
    const std::string held = ForeignWaveBytes(1);
    // Makes the claimed file hold foreign sound, so any overwrite shows as changed bytes.
    WriteFile(nagrane / "Nagranie0.wav", held);
    run.Step([&] { run.OpenRecordingsTab(); });
    run.Step([&] { run.TickAndName(0, "Zosia"); });
    run.Step([&] { run.Click(RecordingRun::Menu().RecordingsView().RecordButton()); });
    run.Step([&] { run.App().Wait(500); });
    run.Step([&] { run.Click(RecordingRun::Menu().RecordingsView().RecStopButton()); });
    run.Step([&] {
        EXPECT_EQ(run.ReadText("Nagrane/Nagranie0.wav"), held);
        const CIniText written = CIniText::Parse(run.ReadText("Nagrane/record.xtr"));
        const std::string file = written.Read("Nagranie0", "Plik");
        // The take must go under some other name, and the catalogue must record that name for row
        // 0.
        EXPECT_NE(file, "Nagranie0");
        // Finds the take through the name just read: a 500 ms recording is 22096 bytes.
        EXPECT_EQ(fs::file_size(nagrane / (file + ".wav")), 46u + 11025u * 2);
    });
    run.Leave();
    EXPECT_EQ(run.Run(), 0);
}

// --- The sound files ------------------------------------------------------------------------

// What the therapist meets when pressing play on a row.
enum class PlayOutcome { Plays, Damaged, NoRecording };

struct SlotCase {
    // Gets the slot's wav path and the file outside Nagrane that the symlink row points at.
    std::function<void(const fs::path& wav, const fs::path& outside)> arrange;
    PlayOutcome play;
};

// The same one-second layout as ForeignWaveBytes(1).
std::string ForeignWave() {
    plat::WaveData wave;
    wave.Channels = 2;
    wave.SampleRate = 44100;
    wave.BitsPerSample = 16;
    wave.Samples.assign(44100 * 4, 0x10);
    const std::vector<uint8_t> bytes = plat::EncodeWave(wave);
    return {bytes.begin(), bytes.end()};
}

// One row for each state of its file; the folder row is freed once its message was seen.
TEST(DamagedRecordings, EveryRowPlaysOrSaysWhyAndStaysRecordable) {
    SKIP_WITHOUT_PACK();
    // Indexed by slot: 0 no file, 1 empty, 2 only a 20-byte RIFF and fmt start, 3 plain text, 4 a
    // foreign wave, 5 a folder, 6 a FIFO, 7 a symlink to a file outside Nagrane.
    const std::vector<SlotCase> rows = {
        {[](const fs::path&, const fs::path&) {}, PlayOutcome::NoRecording},  // missing
        {[](const fs::path& w, const fs::path&) { WriteFile(w, ""); }, PlayOutcome::Damaged},
        {[](const fs::path& w, const fs::path&) { WriteFile(w, std::string("RIFF\x10\0\0\0WAVEfmt \x10\0\0\0", 20)); }, PlayOutcome::Damaged},
        {[](const fs::path& w, const fs::path&) { WriteFile(w, "Ala ma kota\n"); }, PlayOutcome::Damaged},
        {[](const fs::path& w, const fs::path&) { WriteFile(w, ForeignWave()); }, PlayOutcome::Plays},
        {[](const fs::path& w, const fs::path&) { fs::create_directories(w); }, PlayOutcome::NoRecording},
        {[](const fs::path& w, const fs::path&) { ASSERT_EQ(::mkfifo(w.c_str(), 0600), 0); }, PlayOutcome::NoRecording},
        {[](const fs::path& w, const fs::path& outside) { fs::create_symlink(outside, w); }, PlayOutcome::Plays},
    };
    std::map<int, std::string> names;
    // Every visible slot gets a name and a Plik entry, so each row has a file to look up.
    for (int slot = 0; slot < 8; ++slot) names[slot] = "Dziecko" + std::to_string(slot);
    RecordingRun run(Catalogue(names));
    const fs::path nagrane = run.ProgramDir() / "Nagrane";
    // Lives in the test's temp path, outside the program folder.
    const fs::path outside = run.TempPath() / "outside.wav";
    WriteFile(outside, ForeignWave());
    // Kept so the end of the test can show that recording into slot 7 never wrote through the
    // link.
    const auto outsideSize = fs::file_size(outside);
    // Arranged after the catalogue is written but before Run, so the program meets these files at
    // start-up.
    for (int slot = 0; slot < 8; ++slot) rows[slot].arrange(nagrane / ("Nagranie" + std::to_string(slot) + ".wav"), outside);

    run.Step([&] { run.OpenRecordingsTab(); });
    for (int row = 0; row < 8; ++row) {
        const PlayOutcome play = rows[row].play;
        // row is captured by value because the steps run later, during Run, after this loop
        // variable is gone.
        run.Step([&, row] {
            run.App().Wait(1000);  // no double click on the last row's box
            run.Click(RecordingRun::Panel().TickBox(row).GetImage());
        });
        run.Step([&, row] {
            // Stops this step if the tick landed elsewhere, since play would then act on another
            // row.
            ASSERT_EQ(RecordingRun::Panel().TickedRow(), row);
            run.Click(RecordingRun::Menu().RecordingsView().PlayButton());
        });
        run.Step([&, row, play] {
            TFormMain& menu = RecordingRun::Menu();
            const size_t errors = RecorderErrors().size();
            if (play == PlayOutcome::NoRecording) {
                ASSERT_NE(Forms().Komunikat, nullptr);
                // The same notice that MissingChoices gets when playing a named row that has no
                // file.
                EXPECT_EQ(Forms().Komunikat->MessageNumber(), 21) << "row " << row;
                run.Click(Forms().Komunikat->StopButton());
            } else if (play == PlayOutcome::Damaged) {
                ASSERT_GE(errors, 1u);
                EXPECT_NE(RecorderErrors().back().find("uszkodzone"), std::string::npos) << "row " << row;
                // As with a failed playback, the tab stays locked until stop is pressed.
                run.Click(menu.RecordingsView().RecStopButton());
            } else {
                EXPECT_TRUE(menu.Busy()) << "row " << row;
                // 5000 ms is well past the one-second sound, so the row is idle before recording.
                run.App().Wait(5000);
            }
        });
        run.Step([&, row] {
            EXPECT_FALSE(RecordingRun::Menu().Busy()) << "row " << row;
            // Whatever play did, the row must accept a new recording.
            run.Click(RecordingRun::Menu().RecordingsView().RecordButton());
        });
        run.Step([&] { run.App().Wait(500); });
        run.Step([&, row] {
            TFormMain& menu = RecordingRun::Menu();
            const fs::path wav = nagrane / ("Nagranie" + std::to_string(row) + ".wav");
            // Only row 5 is still a folder here: the folder blocks recording, while the other
            // states are replaced by the take.
            if (fs::is_directory(wav)) {
                // A folder cannot be recorded over: the message says so, and once it is gone the row records.
                EXPECT_FALSE(menu.Busy());
                ASSERT_FALSE(RecorderErrors().empty());
                EXPECT_NE(RecorderErrors().back().find("folder"), std::string::npos);
                // Removing the folder frees the row. The second Record click must come more than a
                // double-click interval after the first.
                fs::remove_all(wav);
                run.App().Wait(1000);  // not a double click
                run.Click(menu.RecordingsView().RecordButton());
                run.App().Wait(500);
                return;
            }
            // All other rows stop after 500 ms.
            run.Click(menu.RecordingsView().RecStopButton());
        });
        run.Step([&, row] {
            // Stops the retried take on the folder row. Rows that are already idle are left alone.
            if (RecordingRun::Menu().Busy()) run.Click(RecordingRun::Menu().RecordingsView().RecStopButton());
        });
        run.Step([&, row] {
            const fs::path wav = nagrane / ("Nagranie" + std::to_string(row) + ".wav");
            // symlink_status does not follow links, so a link still standing at slot 7 fails here.
            // The take must leave a regular file.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(wav))) << "row " << row;
            // A 46-byte header plus 11025 × 2 bytes, as for every 500 ms take.
            EXPECT_EQ(fs::file_size(wav), 46u + 11025u * 2) << "row " << row;
        });
    }
    run.Leave();
    EXPECT_EQ(run.Run(), 0);
    // The link target keeps its size, so no take was written through the link.
    EXPECT_EQ(fs::file_size(outside), outsideSize);
}

}  // namespace

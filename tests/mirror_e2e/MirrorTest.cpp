// The sibilant mirror through the real program, opened from the recordings tab, hearing the
// synthesiser's held S, SZ and Ś through the fake capture device: the therapist records each as
// the child's wzorzec, the needle stands at its place, the smiley shows, the balloon's hold is
// counted, a sound held off target counts as wrong, and the game's record goes to the statistics.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/Maski.h"
#include "games/mirror/TFormLusterko.h"
#include "menu/RecordingsTab.h"
#include "menu/TFormMain.h"
#include "platform/Application.h"
#include "platform/PaintBox.h"
#include "platform/RecordingDevice.h"
#include "play/CUstGry.h"
#include "play/TFormKoniecGry.h"
#include "sibilant/WzorzecStore.h"
#include "support/ProgramRun.h"
#include "support/SibilantSounds.h"
#include "support/SpokenWord.h"

namespace {

namespace fs = std::filesystem;
using sibilant::Place;
using testsupport::ProgramRun;

TFormLusterko* Mirror() {
    for (plat::Form* form : plat::App().VisibleForms())
        if (auto* mirror = dynamic_cast<TFormLusterko*>(form)) return mirror;
    return nullptr;
}

// The fixture's steady middle, repeated: a sound held as long as the test listens.
std::vector<int16_t> HeldSound(const char* fixture) {
    const std::vector<float> sound = testsupport::SibilantFixture(fixture);
    const size_t margin = sound.size() / 8;
    const std::vector<float> steady(sound.begin() + static_cast<std::ptrdiff_t>(margin), sound.end() - static_cast<std::ptrdiff_t>(margin));
    std::vector<float> held;
    for (int i = 0; i < 8; ++i) held = testsupport::Joined(held, steady);
    return testsupport::ToPcm16(held);
}

void ClickIn(ProgramRun& run, const plat::Rect& r) { run.App().Click((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }

struct Screen {
    int width, height;
};

class SibilantMirror : public testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        if (!ProgramRun::PackBuilt()) GTEST_SKIP() << "the game's data pack is not built";
    }
};

struct Phase {
    Place place;
    const char* fixture;
    double needle;
    const char* photo;
};

TEST_P(SibilantMirror, RecordsEachWzorzecShowsTheSoundAndCountsTheHolds) {
    const Screen screen = GetParam();
    ProgramRun run(screen.width, screen.height);
    const std::string tag = std::to_string(screen.width) + "x" + std::to_string(screen.height);
    auto& input = run.App().Backend().RecorderInput();
    input.Samples = HeldSound("s");

    run.Step([&] { run.ClickTab(TFormMain::kRecordingsTab); });
    run.Step([&] {
        ASSERT_NE(ProgramRun::Menu().RecordingsView().MirrorButton(), nullptr);
        ASSERT_TRUE(ProgramRun::Menu().RecordingsView().MirrorButton()->Visible());
        run.Photograph("mirror-menu-" + tag + ".png");
        run.Click(*ProgramRun::Menu().RecordingsView().MirrorButton());
    });
    run.Step([&] {
        ASSERT_NE(Mirror(), nullptr);
        EXPECT_TRUE(Mirror()->Listening());
        EXPECT_EQ(Mirror()->Target(), Place::S);
        EXPECT_EQ(Mirror()->WzorzecText(), "Wzorzec S: domyślny");
    });
    const Phase phases[] = {
        {Place::S, "s", 2.0, "mirror-S-"},
        {Place::SZ, "sz", 0.0, "mirror-SZ-"},
        {Place::SS, "si", 1.0, "mirror-SI-"},
    };
    for (const Phase& p : phases) {
        run.Step([&, p] {
            input.Samples = HeldSound(p.fixture);
            ClickIn(run, Mirror()->Layout().targets[static_cast<size_t>(p.place)]);
        });
        run.Step([&, p] {
            EXPECT_EQ(Mirror()->Target(), p.place);
            ClickIn(run, Mirror()->Layout().wzorzecButton);
        });
        run.Step([&] { run.Wait(TFormLusterko::kPollMs + MirrorListener::kWzorzecMs + 100); });
        run.Step([&, p] {
            EXPECT_EQ(Mirror()->WzorzecText(), std::string("Zapisano wzorzec ") + sibilant::PlaceName(p.place) + ".");
            EXPECT_TRUE(Mirror()->Targets().Of(p.place).Own);
            run.Wait(HoldGame::kFirstGoalMs + 500);
        });
        run.Step([&, p] {
            TFormLusterko& mirror = *Mirror();
            ASSERT_TRUE(mirror.Needle().has_value());
            EXPECT_NEAR(*mirror.Needle(), p.needle, 0.25);
            EXPECT_TRUE(mirror.ShowsSmiley());
            EXPECT_EQ(mirror.VerdictText(), std::string(sibilant::PlaceName(p.place)) + " – jak wzorzec");
            EXPECT_EQ(mirror.Game().Right(), 1);
            EXPECT_EQ(mirror.Game().GoalMs(), HoldGame::kFirstGoalMs + HoldGame::kGoalStepMs);
            EXPECT_TRUE(mirror.Game().Holding());
            run.Photograph(p.photo + tag + ".png");
        });
    }
    // The child says S while Ś is practised: more like S, and one wrong hold.
    run.Step([&] { input.Samples = HeldSound("s"); });
    run.Step([&] { run.Wait(1500); });
    run.Step([&] {
        TFormLusterko& mirror = *Mirror();
        EXPECT_EQ(mirror.VerdictText(), "bardziej jak S");
        EXPECT_FALSE(mirror.ShowsSmiley());
        EXPECT_EQ(mirror.Game().Wrong(), 1);
        EXPECT_NEAR(*mirror.Needle(), 2.0, 0.25);
        run.Photograph("mirror-drift-" + tag + ".png");
        run.PressEsc();
    });
    run.Phase([] { return ProgramRun::Summary().Visible(); }, 50);
    run.Do([&] { run.ClickEnd(); });
    run.Phase([] { return Mirror() == nullptr; }, 50);
    run.Do([&] {
        const auto records = run.Records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].Game, CUstGry::kLusterko);
        EXPECT_EQ(records[0].Correct, 3);
        EXPECT_EQ(records[0].Wrong, 1);
        EXPECT_EQ(records[0].Phonemes, GL_S | GL_SZ | GL_SS);
        EXPECT_GE(records[0].Seconds, 20);
        // Only the measures of the wzorce are kept; no sound of the child.
        const sibilant::Wzorce kept = sibilant::LoadWzorce(run.ProgramDir() / kWzorceFile);
        for (const auto& w : kept) EXPECT_TRUE(w.has_value());
        for (auto it = fs::recursive_directory_iterator(run.ProgramDir()); it != fs::recursive_directory_iterator(); ++it) {
            if (it->path().filename() == "Data") it.disable_recursion_pending();
            EXPECT_NE(it->path().extension(), ".wav") << it->path();
        }
    });
    run.LeaveFromMenu();
    EXPECT_EQ(run.Run(), 0);
}

// A machine without a microphone: the mirror says so where the verdict goes and the menu gets its
// form back as after any game.
TEST(SibilantMirrorWithoutInput, SaysThereIsNoDeviceAndEndsAsAnyGame) {
    if (!ProgramRun::PackBuilt()) GTEST_SKIP() << "the game's data pack is not built";
    ProgramRun run(800, 600);
    run.App().Backend().RecorderInput().NoDevice = true;
    run.Step([&] { run.ClickTab(TFormMain::kRecordingsTab); });
    run.Step([&] { run.Click(*ProgramRun::Menu().RecordingsView().MirrorButton()); });
    run.Step([&] {
        ASSERT_NE(Mirror(), nullptr);
        EXPECT_FALSE(Mirror()->Listening());
        EXPECT_EQ(Mirror()->VerdictText(), plat::RecorderErrorText(plat::kRecorderNoDevice));
        ClickIn(run, Mirror()->Layout().wzorzecButton);  // nothing to listen with: nothing happens
    });
    run.Step([&] {
        EXPECT_EQ(Mirror()->WzorzecText(), "Wzorzec S: domyślny");
        run.PressEsc();
    });
    run.Phase([] { return ProgramRun::Summary().Visible(); }, 50);
    run.Do([&] { run.ClickEnd(); });
    run.Phase([] { return Mirror() == nullptr; }, 50);
    run.LeaveFromMenu();
    EXPECT_EQ(run.Run(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothSets, SibilantMirror, testing::Values(Screen{800, 600}, Screen{1024, 768}),
                         [](const testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

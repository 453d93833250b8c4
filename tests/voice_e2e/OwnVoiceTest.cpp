// The therapist's own voice through the real program: recorded on the "Mój głos" form with the
// fake device, kept trimmed and levelled, heard in a game in place of the built-in sound of that
// word only, and given back to the synthesised voice.
#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

#include <filesystem>

#include "app/TFormPytanie.h"
#include "content/OwnVoice.h"
#include "games/oddoneout/CgraNiep_Karty.h"
#include "games/oddoneout/TFormRoZidAdavor2.h"
#include "gfx/controls/CPrzyciskW.h"
#include "menu/GameRegistry.h"
#include "menu/RecordingsTab.h"
#include "menu/TFormMain.h"
#include "platform/Application.h"
#include "platform/Keys.h"
#include "platform/Label.h"
#include "platform/PaintBox.h"
#include "platform/WaveFile.h"
#include "platform/WholeFile.h"
#include "platform/WindowManager.h"
#include "recording/OwnVoiceStore.h"
#include "recording/TFormMojGlos.h"
#include "recording/WordVoice.h"
#include "support/ProgramRun.h"
#include "support/SpokenWord.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ProgramRun;
using Button = TFormMojGlos::Button;

#define SKIP_WITHOUT_PACK() \
    if (!ProgramRun::PackBuilt()) GTEST_SKIP() << "the game's data pack is not built"

TFormMojGlos* OwnVoiceForm() {
    for (plat::Form* form : plat::App().VisibleForms())
        if (auto* own = dynamic_cast<TFormMojGlos*>(form)) return own;
    return nullptr;
}

TFormPytanie* ActiveQuestion() { return dynamic_cast<TFormPytanie*>(plat::App().Windows().Active()); }

void ClickButton(ProgramRun& run, Button button) {
    const plat::Rect r = OwnVoiceForm()->ButtonRect(button);
    ASSERT_FALSE(r.IsEmpty()) << "the button is not shown";
    run.App().Click((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

void OpenOwnVoiceForm(ProgramRun& run) {
    run.Step([&] { run.ClickTab(TFormMain::kRecordingsTab); });
    run.Step([&] {
        ASSERT_NE(ProgramRun::Menu().RecordingsView().OwnVoiceButton(), nullptr);
        ASSERT_TRUE(ProgramRun::Menu().RecordingsView().OwnVoiceButton()->Visible());
        run.Click(*ProgramRun::Menu().RecordingsView().OwnVoiceButton());
    });
}

std::vector<std::string> Played(ProgramRun& run, size_t from) {
    std::vector<std::string> paths;
    const auto& log = run.App().App().SoundLog();
    for (size_t i = from; i < log.size(); ++i) paths.push_back(log[i].Path);
    return paths;
}

struct Screen {
    int width, height;
};

class OwnVoiceForm_ : public testing::TestWithParam<Screen> {
protected:
    void SetUp() override { SKIP_WITHOUT_PACK(); }
};

// Record: the device hears room, the word, then quiet; the take ends by itself after the quiet,
// is played back at once, and is kept cut to the word at the built-in sounds' loudness.
TEST_P(OwnVoiceForm_, RecordsAWordKeepsItTrimmedAndGoesBackToSynthesis) {
    const Screen screen = GetParam();
    ProgramRun run(screen.width, screen.height);
    testsupport::SpokenWordShape shape;
    shape.Peak = 0.08;
    shape.TailSeconds = 3.0;
    run.App().Backend().RecorderInput().Samples = testsupport::ToPcm16(testsupport::SpokenWord(shape));
    const std::string tag = std::to_string(screen.width) + "x" + std::to_string(screen.height);
    std::string key;
    size_t soundsBefore = 0;
    // What a run killed in the middle of a take left behind goes when the form opens.
    run.Step([&] {
        fs::create_directories(run.ProgramDir() / "Glos");
        for (const char* scratch : {".nagranie.wav", ".odsluch.wav"}) std::ofstream(run.ProgramDir() / "Glos" / scratch) << "x";
    });
    OpenOwnVoiceForm(run);
    run.Step([&] {
        TFormMojGlos* form = OwnVoiceForm();
        ASSERT_NE(form, nullptr);
        for (const char* scratch : {".nagranie.wav", ".odsluch.wav"})
            EXPECT_FALSE(fs::exists(run.ProgramDir() / "Glos" / scratch)) << scratch;
        ASSERT_GE(form->SelectedLine(), 0);
        key = form->Lines()[static_cast<size_t>(form->SelectedLine())].Word->Key;
        EXPECT_EQ(form->Buttons(), (std::vector<Button>{Button::Record, Button::Listen, Button::Close}));
        run.Photograph("own-voice-" + tag + ".png");
        ClickButton(run, Button::Record);
    });
    run.Step([&] {
        EXPECT_EQ(OwnVoiceForm()->Take().GetState(), VoiceTake::State::Recording);
        soundsBefore = run.App().App().SoundLog().size();
        // 0.4 s of room, 0.7 s of the word, then 0.7 s of quiet end the take, well before 4 s.
        run.Wait(2500);
    });
    run.Step([&] {
        TFormMojGlos* form = OwnVoiceForm();
        ASSERT_EQ(form->Take().GetState(), VoiceTake::State::Taken) << form->Status();
        EXPECT_EQ(run.App().Backend().RecorderInput().Recordings, 1);
        // Heard back at once, from a scratch file, not yet as the word's sound.
        const std::vector<std::string> played = Played(run, soundsBefore);
        ASSERT_EQ(played.size(), 1u);
        EXPECT_NE(played[0], OwnVoicePath(key).string());
        EXPECT_FALSE(HasOwnVoice(key));
        EXPECT_EQ(form->Buttons(), (std::vector<Button>{Button::Listen, Button::Keep, Button::RecordAgain, Button::Close}));
        run.Photograph("own-voice-take-" + tag + ".png");
        ClickButton(run, Button::Keep);
    });
    run.Step([&] {
        ASSERT_TRUE(HasOwnVoice(key));
        // Nothing of the take is left but the word's own recording.
        for (const char* scratch : {".nagranie.wav", ".odsluch.wav"})
            EXPECT_FALSE(fs::exists(run.ProgramDir() / "Glos" / scratch)) << scratch;
        plat::WaveData kept;
        ASSERT_TRUE(plat::LoadWaveFile((run.ProgramDir() / "Glos" / (key + ".wav")).string(), kept));
        EXPECT_EQ(kept.SampleRate, 22050);
        EXPECT_EQ(kept.Channels, 1);
        EXPECT_GE(kept.DurationMs(), 700);
        EXPECT_LE(kept.DurationMs(), 900);
        std::vector<float> samples(kept.Samples.size() / 2);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<int16_t>(kept.Samples[2 * i] | (kept.Samples[2 * i + 1] << 8)) / 32768.0f;
        EXPECT_NEAR(ActiveSpeechDb(samples), -16.0, 2.0);
        EXPECT_EQ(OwnVoiceForm()->Buttons(), (std::vector<Button>{Button::Record, Button::Listen, Button::Restore, Button::Close}));
        // Listening now plays the word as the games will.
        soundsBefore = run.App().App().SoundLog().size();
        ClickButton(run, Button::Listen);
    });
    run.Step([&] {
        EXPECT_EQ(Played(run, soundsBefore), std::vector<std::string>{OwnVoicePath(key).string()});
        ClickButton(run, Button::Restore);
    });
    // Going back to the synthesis asks first; Nie keeps the recording.
    run.Step([&] {
        TFormPytanie* question = ActiveQuestion();
        ASSERT_NE(question, nullptr) << "the recording went without a question";
        EXPECT_TRUE(HasOwnVoice(key));
        run.Click(question->NoButton());
    });
    run.Step([&] {
        EXPECT_EQ(ActiveQuestion(), nullptr);
        EXPECT_TRUE(HasOwnVoice(key));
        ClickButton(run, Button::Restore);
    });
    run.Step([&] {
        TFormPytanie* question = ActiveQuestion();
        ASSERT_NE(question, nullptr);
        run.Click(question->YesButton());
    });
    run.Step([&] {
        EXPECT_FALSE(HasOwnVoice(key));
        EXPECT_FALSE(fs::exists(run.ProgramDir() / "Glos" / (key + ".wav")));
        ClickButton(run, Button::Close);
    });
    run.Step([&] { EXPECT_EQ(OwnVoiceForm(), nullptr); });
    run.LeaveFromMenu();
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.App().StepsLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(BothSets, OwnVoiceForm_, testing::Values(Screen{800, 600}, Screen{1024, 768}),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

// A take of silence, a failed write and a record-again never touch the word's kept recording; the
// long list scrolls with the wheel and the keys.
TEST(OwnVoiceFormFaults, ASilentTakeOrAFailedKeepLeavesTheKeptRecording) {
    SKIP_WITHOUT_PACK();
    ProgramRun run(800, 600);
    plat::FakeRecorderInput& device = run.App().Backend().RecorderInput();
    std::string key;
    std::vector<int16_t> kept(22050 / 2, 1000);
    OpenOwnVoiceForm(run);
    run.Step([&] {
        TFormMojGlos* form = OwnVoiceForm();
        ASSERT_NE(form, nullptr);
        key = form->Lines()[static_cast<size_t>(form->SelectedLine())].Word->Key;
        ASSERT_TRUE(KeepOwnVoice(key, kept, nullptr));
        form->Invalidate();
        ClickButton(run, Button::Record);  // the device hears nothing
    });
    run.Step([&] {
        run.Wait(4100);  // silence runs to the 4 s limit
    });
    run.Step([&] {
        TFormMojGlos* form = OwnVoiceForm();
        EXPECT_EQ(form->Take().GetState(), VoiceTake::State::Rejected);
        EXPECT_NE(form->Status().find("Nie słychać słowa"), std::string::npos);
        EXPECT_EQ(form->Buttons(), (std::vector<Button>{Button::RecordAgain, Button::Listen, Button::Close}));
        EXPECT_TRUE(HasOwnVoice(key));
        testsupport::SpokenWordShape shape;
        shape.TailSeconds = 3.0;
        device.Samples = testsupport::ToPcm16(testsupport::SpokenWord(shape));
        ClickButton(run, Button::RecordAgain);
    });
    run.Step([&] { run.Wait(2500); });
    run.Step([&] {
        ASSERT_EQ(OwnVoiceForm()->Take().GetState(), VoiceTake::State::Taken);
        // The temporary file of the write cannot be made, as on a full disk.
        const fs::path blocker = plat::TemporaryPathFor(OwnVoicePath(key));
        fs::create_directory(blocker);
        ClickButton(run, Button::Keep);
    });
    run.Step([&] {
        ASSERT_FALSE(run.App().App().MessageBoxLog().empty());
        EXPECT_NE(run.App().App().MessageBoxLog().back().Text.find("Poprzedni głos słowa pozostaje"), std::string::npos);
        plat::WaveData wave;
        ASSERT_TRUE(plat::LoadWaveFile(OwnVoicePath(key).string(), wave));
        EXPECT_EQ(wave.Samples.size(), kept.size() * 2);
        // Scrolling: the wheel moves the list, Page Down moves the choice and keeps it in sight.
        TFormMojGlos* form = OwnVoiceForm();
        const plat::Rect first = form->LineRect(0);
        run.App().Wheel(-120, first.Left + 10, first.Top + 10);
    });
    run.Step([&] {
        TFormMojGlos* form = OwnVoiceForm();
        EXPECT_EQ(form->FirstVisibleLine(), 3);
        const int before = form->SelectedLine();
        for (int i = 0; i < 30; ++i) run.App().Key(plat::VK_NEXT);
        (void)before;
    });
    run.Step([&] {
        TFormMojGlos* form = OwnVoiceForm();
        EXPECT_GT(form->SelectedLine(), 200);
        EXPECT_FALSE(form->LineRect(form->SelectedLine()).IsEmpty());
        EXPECT_EQ(form->Lines()[static_cast<size_t>(form->SelectedLine())].Type, VoiceListLine::WordLine);
        run.PressEsc();
    });
    run.Step([&] { EXPECT_EQ(OwnVoiceForm(), nullptr); });
    run.LeaveFromMenu();
    EXPECT_EQ(run.Run(), 0);
}

// In a game: the odd-one-out's say-all says the word with an own recording in that voice, every
// other word in the built-in one, and the zoom of a right click does the same.
TEST(OwnVoiceInGames, TheOwnRecordingSpeaksForItsWordOnly) {
    SKIP_WITHOUT_PACK();
    ProgramRun run(1024, 768);
    std::vector<std::string> row;
    size_t soundsBefore = 0;
    TFormRoZidAdavor2* form = nullptr;
    run.Step([&] { run.StartGameFromMenu(3); });
    run.Step([&] {
        form = Games().FormOf<TFormRoZidAdavor2>(3);
        ASSERT_NE(form, nullptr);
        for (int i = 0; i < 4; ++i) row.push_back(form->Game().CurrentTask().cards[static_cast<size_t>(i)]->name);
        testsupport::SpokenWordShape shape;
        ASSERT_TRUE(KeepOwnVoice(row[1], testsupport::ToPcm16(testsupport::SpokenWord(shape)), nullptr));
        soundsBefore = run.App().App().SoundLog().size();
        run.Click(form->SayButton());
    });
    run.Step([&] {
        std::vector<std::string> expected;
        for (int i = 0; i < 4; ++i)
            expected.push_back(i == 1 ? (run.ProgramDir() / "Glos" / (row[1] + ".wav")).string() : "Data/Smd/" + row[static_cast<size_t>(i)] + ".pw");
        EXPECT_EQ(Played(run, soundsBefore), expected);
        for (const auto& sound : run.App().App().SoundLog()) EXPECT_TRUE(sound.Played) << sound.Path;
        soundsBefore = run.App().App().SoundLog().size();
        const plat::Rect r = form->Game().CardRect(1);
        run.App().RightClick((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    });
    run.Step([&] {
        EXPECT_EQ(Played(run, soundsBefore), std::vector<std::string>{(run.ProgramDir() / "Glos" / (row[1] + ".wav")).string()});
        run.Click(form->StopButton());
    });
    run.Step([&] { run.ClickEnd(); });
    run.LeaveFromMenu();
    EXPECT_EQ(run.Run(), 0);
}

}  // namespace

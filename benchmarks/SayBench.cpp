// "Powiedz" in the real program on the headless backend (the virtual clock for the program's
// waits, the real clock for what its work costs). Two figures:
//  - from the therapist's score (a key, 1, 2 or 3 in turn) to the next card on the screen, the
//    attempt committed to wymowa.db on the way: every press of thirty-word games. Goal: p99 at
//    most 50 ms.
//  - the game's start, from the start button to the first presented screen with its first card
//    (the tab was shown first, as a therapist chooses there), beside the decoding
//    of what that card shows (its background, its word's picture at card size and its buttons'
//    pictures). Goal: a ratio of 1.2 or less (start_ratio, of the medians; the first start of a run
//    also makes the form's screen and is reported alone as start_first_ms).
// The pack is the built game's: $MOWIAKI_GAME_DIR, or else build/ beside this program's folder.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchProgram.h"
#include "content/CSlowa.h"
#include "content/WordPictures.h"
#include "games/say/TFormPowiedz.h"
#include "gfx/Jpeg.h"
#include "gfx/controls/ButtonPictures.h"
#include "gfx/controls/CPrzyciskP.h"
#include "menu/SettingsPanel.h"
#include "menu/TFormMain.h"
#include "menu/TFormMainLayout.h"
#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "play/CUstGry.h"
#include "play/TFormKoniecGry.h"
#include "support/ProgramRun.h"

namespace {

using Clock = std::chrono::steady_clock;
using testsupport::ProgramRun;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

TFormPowiedz* Say() {
    for (plat::Form* form : plat::App().VisibleForms())
        if (auto* say = dynamic_cast<TFormPowiedz*>(form)) return say;
    return nullptr;
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5));
    return values[at];
}

struct Measured {
    std::vector<double> pressMs;  // score to next card
    std::vector<double> startMs;  // start button to first card
    std::vector<double> floorMs;  // decoding what the first card shows
    std::string error;
};

// The decoding the first card cannot do without: its background, its word's picture and its buttons.
double DecodeFloorMs(const TFormPowiedz& say) {
    const Clock::time_point t0 = Clock::now();
    plat::Bitmap background;
    DecodeJpegFile(say.Layout().background, background);
    const SayCard* card = say.Round().Current();
    if (card) LoadWordPicture(Slowa().Entry(card->Entry).name, say.Layout().picture.Width(), say.Layout().picture.Height());
    for (const char* name : {"posluchaj", "rrec", "rodtworz", "dobrze", "prawie", "zle", "litery", "stop"}) {
        const ButtonPictures button(name);
        button.Picture(ButtonState::Normal);
        button.Mask();
    }
    return Ms(Clock::now() - t0);
}

Measured PlayGames(int games) {
    Measured out;
    ProgramRun run(800, 600);
    Clock::time_point pressed{}, started{};
    // The start ends when a screen with the first card is presented.
    bool starting = false;
    run.App().Backend().OnPresent = [&](const plat::Bitmap&) {
        if (!starting || !Say() || !Say()->Round().Current()) return;
        starting = false;
        out.startMs.push_back(Ms(Clock::now() - started));
    };
    run.Step([&] {
        UstPowiedz().Poziom = CUstGry::kDuzo;
        run.ClickTab(TFormMainLayout::kPowiedzTab);
    });
    for (int game = 0; game < games; ++game) {
        run.Do([&] {
            starting = true;
            started = Clock::now();
            run.Click(ProgramRun::Menu().SettingsView().StartButton());
        });
        run.Phase([&] {
            if (!Say() || !Say()->Round().Current()) return false;
            out.floorMs.push_back(DecodeFloorMs(*Say()));
            return true;
        }, 200);
        for (int card = 0; card < 30; ++card) {
            run.Do([&, card] {
                if (card > 0) out.pressMs.push_back(Ms(Clock::now() - pressed));
                pressed = Clock::now();
                run.App().Key('1' + card % 3);
            });
        }
        run.Phase([] { return ProgramRun::Summary().Visible(); }, 200);
        run.Do([&] { run.ClickEnd(); });
        run.Phase([] { return Say() == nullptr; }, 200);
    }
    run.LeaveFromMenu();
    if (run.Run() != 0) out.error = "the program did not end cleanly";
    return out;
}

void SayScoreToNextCard(benchmark::State& state) {
    if (!benchprogram::PackBuilt(benchprogram::GamePack())) {
        state.SkipWithError("no data pack; build the game (./run) or set MOWIAKI_GAME_DIR");
        return;
    }
    for (auto _ : state) {
        const Measured m = PlayGames(static_cast<int>(state.range(0)));
        if (!m.error.empty() || m.startMs.empty()) {
            state.SkipWithError(m.error.empty() ? "no game started" : m.error.c_str());
            return;
        }
        state.counters["presses"] = static_cast<double>(m.pressMs.size());
        state.counters["press_p50_ms"] = Percentile(m.pressMs, 0.5);
        state.counters["press_p99_ms"] = Percentile(m.pressMs, 0.99);
        state.counters["press_max_ms"] = Percentile(m.pressMs, 1.0);
        state.counters["start_first_ms"] = m.startMs.front();
        state.counters["start_median_ms"] = Percentile(m.startMs, 0.5);
        state.counters["decode_median_ms"] = Percentile(m.floorMs, 0.5);
        state.counters["start_ratio"] = Percentile(m.startMs, 0.5) / std::max(0.001, Percentile(m.floorMs, 0.5));
    }
}

BENCHMARK(SayScoreToNextCard)->ArgNames({"games"})->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

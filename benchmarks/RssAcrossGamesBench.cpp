// Resident memory of the program at the main menu and across twenty whole games: five rounds of
// the four games (tab 1 scribe, 2 memory, 3 odd-one-out, 4 diver), each started from its tab and
// the start button, played to its end by the real forms and message loop as a child plays, and
// its summary answered with "end". The real program runs on the headless backend with the
// virtual clock: this measures memory, not time. Goals: 80 MB or less at the menu, and no growth
// across the games (growth_MB: after game 20 minus after the first round of four).
//
// The readings (VmRSS and RssAnon of /proc/self/status) are of this whole process, Google
// Benchmark included, and of what benchmarks that ran before it left behind: run it alone
// (--benchmark_filter=RssAcrossGames) for the program's own figure. Memory the program frees may
// stay in the malloc heap, so after the last game RSS is read again after malloc_trim(0):
// rss_after_20_trimmed_MB near the menu's figure means heap retention, not a leak.
#include <malloc.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchProgram.h"
#include "app/Program.h"
#include "diver_e2e/DiverRun.h"
#include "games/diver/TFormZuvad.h"
#include "games/memory/TFormVovore2.h"
#include "games/oddoneout/TFormRoZidAdavor2.h"
#include "games/scribe/TFormPodpisz3.h"
#include "gfx/controls/CPrzyciskW.h"
#include "memory_e2e/MemoryRun.h"
#include "menu/TFormMain.h"
#include "oddoneout_e2e/OddOneOutRun.h"
#include "scribe_e2e/ScribeRun.h"

namespace {

using divere2e::DiverRun;
using divere2e::Pilot;
using memorye2e::MemoryRun;
using oddoneoute2e::OddOneOutRun;
using scribee2e::ScribeRun;

constexpr int kRounds = 5;
constexpr int kGamesPerRound = 4;
constexpr int kGames = kRounds * kGamesPerRound;
// Steps of the loop a form may take to come up or go, and a whole game may take (the diver's
// frames are steps, and his two stages take a few thousand).
constexpr int kStepsToSwitch = 2000;
constexpr int kStepsToPlay = 40000;

struct Rss {
    double rssMb = 0;
    double anonMb = 0;
};

Rss ReadRss() { return {benchprogram::StatusKb("VmRSS") / 1024.0, benchprogram::StatusKb("RssAnon") / 1024.0}; }

void ClickMiddle(DiverRun& run, const plat::Rect& r) { run.App().Click((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }

// Each loose letter the word on screen still needs, dragged into its slot.
void SpellWord(DiverRun& run, const ScribeTask& task) {
    std::vector<const CTableBlock*> taken;
    for (int slot = 0; slot < ScribeRun::SlotCount(); ++slot) {
        if (task.Box->Slots.At(slot)->Value.Placed) continue;
        for (const auto& block : task.Table->Blocks) {
            if (block->Text != ScribeRun::Expected(slot) || std::ranges::find(taken, block.get()) != taken.end()) continue;
            taken.push_back(block.get());
            const plat::Point from = ScribeRun::ScreenCentre(*block);
            const plat::Point to = ScribeRun::SlotCentre(slot);
            run.App().Drag(from.X, from.Y, to.X, to.Y);
            break;
        }
    }
}

// One move of the child in each game, asked once a step until it says the summary is up. Each
// reads the game on screen, and the input of a step is handled before the next step, so no move
// is made twice.
bool ScribeMove(DiverRun& run, Pilot&) {
    if (DiverRun::SummaryShown()) return true;
    TFormPodpisz3& form = ScribeRun::Scribe();
    const ScribeTask& task = ScribeRun::Task();
    if (!task.Solved)
        SpellWord(run, task);
    else if (form.Current() + 1 < form.Tasks().Count())
        run.Click(form.NextButton());
    else
        run.Click(form.StopButton());
    return false;
}

bool MemoryMove(DiverRun& run, Pilot&) {
    if (DiverRun::SummaryShown()) return true;
    const graMemory& game = MemoryRun::Game();
    for (int slot = 0; game.InputEnabled() && slot < game.SlotCount(); ++slot) {
        const CKarta& card = *game.Card(slot);
        if (!card.InPlay() || card.kind != CKarta::kFirstOfPair) continue;
        const auto [first, second] = MemoryRun::PairOf(slot);
        ClickMiddle(run, first->Place());
        ClickMiddle(run, second->Place());
        break;
    }
    // The pause of the pair found, or the one after the last pair, which brings the summary.
    run.App().Wait(CKarta::kMatchMs);
    return false;
}

bool OddOneOutMove(DiverRun& run, Pilot&) {
    if (DiverRun::SummaryShown()) return true;
    TFormRoZidAdavor2& form = OddOneOutRun::Form();
    const CgraNiep_Karty& game = form.Game();
    if (!game.CurrentTask().solved)
        ClickMiddle(run, game.CardRect(OddOneOutRun::OddSlot()));
    else if (game.Current() + 1 < game.TaskCount())
        run.Click(form.NextButton());
    else
        run.PressEsc();
    return false;
}

// The pilot lets go of its keys when it sees the summary.
bool DiverMove(DiverRun&, Pilot& pilot) { return pilot.Tick(); }

struct GameOfTab {
    int tab;
    bool (*shown)();
    bool (*move)(DiverRun&, Pilot&);
};

const std::array<GameOfTab, kGamesPerRound> kTabs = {{
    {1, [] { return ScribeRun::Scribe().Visible(); }, ScribeMove},
    {2, [] { return MemoryRun::Memory().Visible(); }, MemoryMove},
    {3, [] { return OddOneOutRun::Form().Visible(); }, OddOneOutMove},
    {4, [] { return DiverRun::DiverShown(); }, DiverMove},
}};

// The script of the run, queued as phases of the diver's driver (one call a step of the loop).
// A driver's error ends the rest of the script quietly; the run is judged by the readings taken
// and the records written.
class TwentyGames {
public:
    explicit TwentyGames(DiverRun& run) : run_(run), pilot_(run) {}

    void Queue() {
        Phase([this] {
            if (!Forms().Main || !Forms().Main->Visible()) return false;
            menu_ = ReadRss();
            return true;
        }, kStepsToSwitch);
        for (int round = 0; round < kRounds; ++round)
            for (const GameOfTab& game : kTabs) QueueGame(game);
        Phase([this] {
            if (afterGame_.size() != kGames) return true;
            malloc_trim(0);
            trimmed_ = ReadRss();
            return true;
        }, 1);
    }

    const std::string& Error() const { return error_; }
    const std::optional<Rss>& Menu() const { return menu_; }
    const std::vector<Rss>& AfterGame() const { return afterGame_; }
    const std::optional<Rss>& Trimmed() const { return trimmed_; }

private:
    void QueueGame(const GameOfTab& game) {
        Phase([this, game] {
            run_.StartGameFromMenu(game.tab);
            return true;
        }, 1);
        Phase(game.shown, kStepsToSwitch);
        Phase([this, game] { return game.move(run_, pilot_); }, kStepsToPlay);
        Phase([this] {
            run_.ClickEnd();
            return true;
        }, 1);
        Phase([this, game] {
            if (DiverRun::SummaryShown() || game.shown()) return false;
            afterGame_.push_back(ReadRss());
            return true;
        }, kStepsToSwitch);
    }

    void Phase(std::function<bool()> phase, int maxSteps) {
        run_.Phase([this, phase = std::move(phase)] {
            if (!error_.empty()) return true;
            try {
                return phase();
            } catch (const std::exception& e) {
                error_ = e.what();
                return true;
            }
        }, maxSteps);
    }

    DiverRun& run_;
    Pilot pilot_;
    std::string error_;
    std::optional<Rss> menu_;
    std::vector<Rss> afterGame_;
    std::optional<Rss> trimmed_;
};

struct Outcome {
    std::string error;
    std::optional<Rss> menu, trimmed;
    std::vector<Rss> afterGame;
    size_t records = 0;
    size_t completed = 0;
};

Outcome PlayTwentyGames(plat::Size screen) {
    Outcome out;
    try {
        DiverRun run(screen.Width, screen.Height);
        TwentyGames script(run);
        script.Queue();
        run.Run();
        out.error = script.Error();
        out.menu = script.Menu();
        out.afterGame = script.AfterGame();
        out.trimmed = script.Trimmed();
        for (const testsupport::GameRecord& record : run.Records()) {
            ++out.records;
            out.completed += record.Completed == 1;
        }
    } catch (const std::exception& e) {
        out.error = e.what();
    }
    return out;
}

void RssAcrossGames(benchmark::State& state) {
    const benchprogram::fs::path game = benchprogram::GamePack();
    if (!benchprogram::PackBuilt(game)) {
        state.SkipWithError(("no data pack in " + game.string() + "; build the game (./run) or set MOWIAKI_GAME_DIR").c_str());
        return;
    }
    for (auto _ : state) {
        const Outcome out = PlayTwentyGames({static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
        if (!out.error.empty() || !out.menu || out.afterGame.size() != kGames || !out.trimmed || out.records != kGames) {
            const std::string why = "the script stopped after " + std::to_string(out.afterGame.size()) + " games with " +
                                    std::to_string(out.records) + " records" +
                                    (out.error.empty() ? std::string() : ": " + out.error);
            state.SkipWithError(why.c_str());
            return;
        }
        const auto after = [&](int games) { return out.afterGame[static_cast<size_t>(games - 1)]; };
        state.counters["rss_menu_MB"] = out.menu->rssMb;
        state.counters["anon_menu_MB"] = out.menu->anonMb;
        for (int games : {5, 10, 15}) state.counters["rss_after_" + std::to_string(games) + "_MB"] = after(games).rssMb;
        state.counters["rss_after_20_MB"] = after(kGames).rssMb;
        state.counters["anon_after_20_MB"] = after(kGames).anonMb;
        state.counters["rss_after_20_trimmed_MB"] = out.trimmed->rssMb;
        state.counters["growth_MB"] = after(kGames).rssMb - after(kGamesPerRound).rssMb;
        state.counters["records"] = static_cast<double>(out.records);
        state.counters["completed"] = static_cast<double>(out.completed);
    }
}

BENCHMARK(RssAcrossGames)
    ->ArgNames({"w", "h"})
    ->Args({1024, 768})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

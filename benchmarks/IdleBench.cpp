// The program left alone at the main menu: how often it presents and how much of a core it takes
// while nobody touches it, and its resident memory once the menu is up. The real program runs on
// the headless backend with the real clock; the backend's wait sleeps for real as a display's wait
// would, and with nothing due it sleeps to the end of the measurement.
// Goals: no present at all, at most 1% of a core, RSS at the menu of 80 MB or less.
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "BenchProgram.h"
#include "app/Program.h"
#include "menu/TFormMain.h"
#include "platform/HeadlessBackend.h"

namespace {

constexpr int64_t kSettleMs = 4000;   // the splash goes and the menu settles first
constexpr int64_t kMeasureMs = 10000;

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

using benchprogram::StatusKb;

class IdleBackend : public plat::HeadlessBackend {
public:
    using HeadlessBackend::HeadlessBackend;

    plat::Clock& GetClock() override { return real_; }

    void Present(const plat::Bitmap& screen, const std::vector<plat::Rect>& changed) override {
        HeadlessBackend::Present(screen, changed);
        if (Measuring()) ++presents_;
        if (!menuAtMs_ && Forms().Main && Forms().Main->Visible()) {
            menuAtMs_ = real_.NowMs();
            rssMenuKb_ = StatusKb("VmRSS");
            anonMenuKb_ = StatusKb("RssAnon");
        }
    }

    bool WaitForEvents(int timeoutMs, bool idleBusy) override {
        if (idleBusy) return true;
        const int64_t now = real_.NowMs();
        if (menuAtMs_ && now >= EndMs()) return false;
        int64_t until = timeoutMs < 0 ? now + 100 : now + timeoutMs;
        if (menuAtMs_) {
            if (timeoutMs < 0) until = EndMs();
            // Wake at the start of the measurement to take its first reading.
            if (now < StartMs()) until = std::min(until, StartMs());
            until = std::min(until, EndMs());
        }
        if (until > now) std::this_thread::sleep_for(std::chrono::milliseconds(until - now));
        if (menuAtMs_ && !startCpu_ && real_.NowMs() >= StartMs()) startCpu_ = ProcessCpuSeconds();
        if (menuAtMs_ && real_.NowMs() >= EndMs()) {
            endCpu_ = ProcessCpuSeconds();
            return false;
        }
        return true;
    }

    bool Done() const { return startCpu_ && endCpu_; }
    double CpuShare() const { return (*endCpu_ - *startCpu_) / (kMeasureMs / 1000.0); }
    double PresentsPerSecond() const { return presents_ / (kMeasureMs / 1000.0); }
    double RssMenuMb() const { return rssMenuKb_ / 1024.0; }
    double AnonMenuMb() const { return anonMenuKb_ / 1024.0; }

private:
    int64_t StartMs() const { return *menuAtMs_ + kSettleMs; }
    int64_t EndMs() const { return StartMs() + kMeasureMs; }
    bool Measuring() const {
        if (!menuAtMs_) return false;
        const int64_t now = real_.NowMs();
        return now >= StartMs() && now < EndMs();
    }

    mutable plat::RealClock real_;
    std::optional<int64_t> menuAtMs_;
    std::optional<double> startCpu_, endCpu_;
    int presents_ = 0;
    double rssMenuKb_ = 0, anonMenuKb_ = 0;
};

void IdleAtMainMenu(benchmark::State& state) {
    const benchprogram::fs::path game = benchprogram::GamePack();
    if (!benchprogram::PackBuilt(game)) {
        state.SkipWithError(("no data pack in " + game.string() + "; build the game (./run) or set MOWIAKI_GAME_DIR").c_str());
        return;
    }
    benchprogram::ProgramFolder folder(game);
    if (!folder.Ready()) {
        state.SkipWithError("cannot make a program folder");
        return;
    }
    for (auto _ : state) {
        auto backend = std::make_unique<IdleBackend>(plat::Size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
        IdleBackend& watched = *backend;
        plat::Application app(std::move(backend));
        RunMowiaki({}, app, folder.Options());
        if (!watched.Done()) {
            state.SkipWithError("the main menu never came up, or the program ended early");
            return;
        }
        state.SetIterationTime(kMeasureMs / 1000.0);
        state.counters["presents_per_s"] = watched.PresentsPerSecond();
        state.counters["cpu_percent"] = watched.CpuShare() * 100.0;
        state.counters["rss_menu_MB"] = watched.RssMenuMb();
        state.counters["anon_menu_MB"] = watched.AnonMenuMb();
    }
}

BENCHMARK(IdleAtMainMenu)
    ->ArgNames({"w", "h"})
    ->Args({1024, 768})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

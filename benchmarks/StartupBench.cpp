// How long the program takes from its start to the first presented main menu (headless, with the
// real data pack), beside the time that decoding alone takes for every JPEG picture start-up
// reads. Goal: at most 250 ms, and no more than 1.5 times the decoding.
//
// The pack is the built game's: $MOWIAKI_GAME_DIR, or else build/ beside this program's folder
// (what ./run builds). Without it the benchmarks say so and are skipped.
#include <sys/inotify.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchProgram.h"
#include "app/Program.h"
#include "gfx/Jpeg.h"
#include "menu/TFormMain.h"
#include "platform/Application.h"
#include "platform/HeadlessBackend.h"
#include "root/Startup.h"

namespace {

namespace fs = std::filesystem;
using benchprogram::GamePack;
using benchprogram::PackBuilt;
using benchprogram::ProgramFolder;
using Clock = std::chrono::steady_clock;

// The CPU time of this thread: what the program itself spends, whatever else the machine runs.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Span {
    double wall = 0;
    double cpu = 0;
};

// Ends the run at the first present that shows the painted main menu, and notes when it came.
class FirstMenuBackend : public plat::HeadlessBackend {
public:
    using HeadlessBackend::HeadlessBackend;
    void Present(const plat::Bitmap& screen, const std::vector<plat::Rect>& changed) override {
        HeadlessBackend::Present(screen, changed);
        if (menuAt_ || !Forms().Main || !Forms().Main->Visible()) return;
        menuAt_ = Span{std::chrono::duration<double>(Clock::now().time_since_epoch()).count(), CpuSeconds()};
        plat::App().Terminate();
    }
    std::optional<Span> MenuAt() const { return menuAt_; }

private:
    std::optional<Span> menuAt_;
};

// One start of the program: the time from the call to the first menu on the screen.
std::optional<Span> StartToMenu(const ProgramFolder& folder, plat::Size screen) {
    auto backend = std::make_unique<FirstMenuBackend>(screen);
    FirstMenuBackend& watched = *backend;
    const double wall = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    const double cpu = CpuSeconds();
    plat::Application app(std::move(backend));
    RunMowiaki({}, app, folder.Options());
    if (!watched.MenuAt()) return std::nullopt;
    return Span{watched.MenuAt()->wall - wall, watched.MenuAt()->cpu - cpu};
}

// The JPEG pictures one start opens (watched on their folders), as paths in the pack.
std::vector<fs::path> PicturesStartupReads(const ProgramFolder& folder, const fs::path& game, plat::Size screen) {
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0) return {};
    std::vector<std::pair<int, fs::path>> watches;
    for (const fs::path& dir : {game / "Data/Intf", game / "Data/Intf/Spec"}) {
        const fs::path real = fs::canonical(dir);
        const int wd = inotify_add_watch(fd, real.c_str(), IN_OPEN);
        if (wd >= 0) watches.emplace_back(wd, real);
    }
    StartToMenu(folder, screen);
    std::set<fs::path> opened;
    alignas(inotify_event) char buffer[64 * 1024];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        for (char* p = buffer; p < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(p);
            p += sizeof(inotify_event) + event->len;
            if (event->len == 0) continue;
            const fs::path name = event->name;
            if (name.extension() != ".xji") continue;
            for (const auto& [wd, dir] : watches)
                if (wd == event->wd) opened.insert(dir / name);
        }
    }
    close(fd);
    return {opened.begin(), opened.end()};
}

Span DecodeAll(const std::vector<fs::path>& pictures) {
    const auto wall = Clock::now();
    const double cpu = CpuSeconds();
    for (const fs::path& path : pictures) {
        plat::Bitmap picture;
        DecodeJpegFile(path.string(), picture);
        benchmark::DoNotOptimize(picture.Width());
    }
    return Span{std::chrono::duration<double>(Clock::now() - wall).count(), CpuSeconds() - cpu};
}

// Each iteration starts the program once and, apart from that, decodes the same pictures once.
// The benchmark's time is the start's CPU time (the machine may be busy with other work); the
// counters give the start's wall time, the decoding's CPU time and the ratio of the CPU times.
void StartupToFirstMenu(benchmark::State& state) {
    const plat::Size screen{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    const fs::path game = GamePack();
    if (!PackBuilt(game)) {
        state.SkipWithError(("no data pack in " + game.string() + "; build the game (./run) or set MOWIAKI_GAME_DIR").c_str());
        return;
    }
    ProgramFolder folder(game);
    if (!folder.Ready()) {
        state.SkipWithError("cannot make a program folder");
        return;
    }
    const std::vector<fs::path> pictures = PicturesStartupReads(folder, game, screen);
    Span start, decode;
    for (auto _ : state) {
        const std::optional<Span> once = StartToMenu(folder, screen);
        if (!once) {
            state.SkipWithError("the main menu never came up");
            return;
        }
        state.SetIterationTime(once->cpu);
        start.wall += once->wall;
        start.cpu += once->cpu;
        const Span d = DecodeAll(pictures);
        decode.wall += d.wall;
        decode.cpu += d.cpu;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["pictures"] = static_cast<double>(pictures.size());
    state.counters["start_wall_ms"] = start.wall / n * 1e3;
    state.counters["start_cpu_ms"] = start.cpu / n * 1e3;
    state.counters["decode_cpu_ms"] = decode.cpu / n * 1e3;
    state.counters["start/decode"] = decode.cpu > 0 ? start.cpu / decode.cpu : 0;
}

BENCHMARK(StartupToFirstMenu)
    ->ArgNames({"w", "h"})
    ->Args({800, 600})
    ->Args({1024, 768})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

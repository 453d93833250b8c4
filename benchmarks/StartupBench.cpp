// How long the program takes from its start to the first presented main menu (headless, with the
// real data pack), beside the time that decoding alone takes: for every JPEG picture start-up
// reads (decode_cpu_ms), and for the pictures shown on the way, the splash and what the first
// menu shows (decode_shown_cpu_ms). Goal: at most 250 ms, and no more than 1.5 times the
// decoding of the pictures shown.
//
// The pack is the built game's: $MOWIAKI_GAME_DIR, or else build/ beside this program's folder
// (what ./run builds). Without it the benchmarks say so and are skipped.
#include <sys/inotify.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <system_error>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchProgram.h"
#include "app/CDisplay.h"
#include "app/Program.h"
#include "app/TFormSplashScreen.h"
#include "gfx/Jpeg.h"
#include "gfx/ResourcePackReader.h"
#include "menu/TFormMain.h"
#include "menu/TFormMainLayout.h"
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

// The pictures shown on the way to the first menu, named by the menu's own layout for the screen's
// set (so a renamed or moved picture follows): every JPEG start-up opened that is the splash's,
// the menu's background or the picture of the tab the menu opens on; and from the picture pack
// (inotify cannot see those: the pack is one mapped file) the shape and the normal picture of
// each push button the first tab shows, one state of each check button (both states are of a
// size) and the three captions. Not counted: a button's highlighted and pressed pictures, a
// check button's other state, the other tabs' pictures and the buttons of the recordings tab,
// which the first menu does not show, and the games' forms.
struct ShownPictures {
    std::vector<fs::path> jpegs;
    std::vector<std::string> packNames;
    size_t Count() const { return jpegs.size() + packNames.size(); }
};

ShownPictures PicturesShownOnTheWay(const fs::path& game, plat::Size screen, const std::vector<fs::path>& opened) {
    const TFormMainLayout layout{CDisplay(screen)};
    ShownPictures shown;
    for (const fs::path& file : {fs::path(TFormSplashScreen::kPicturePath), fs::path(layout.BackgroundPath()),
                                 fs::path(layout.TabPicturePath(1))}) {
        std::error_code ec;
        const fs::path path = fs::canonical(game / file.parent_path(), ec) / file.filename();
        if (!ec && std::find(opened.begin(), opened.end(), path) != opened.end()) shown.jpegs.push_back(path);
    }
    for (const auto& button : {layout.About(), layout.Exit(), layout.Start()})
        for (const char* state : {"_D", "_M"}) shown.packNames.push_back(button.picture + std::string(state));
    std::vector<TFormMainLayout::SCheck> checks;
    for (const auto& c : layout.LevelChecks()) checks.push_back(c);
    for (const auto& c : layout.PhonemeChecks()) checks.push_back(c);
    for (const auto& c : layout.PositionChecks()) checks.push_back(c);
    for (const auto& check : checks) shown.packNames.push_back(check.picture + "_D");
    for (const std::string& caption :
         {layout.CaptionTasksPicture(), layout.CaptionPhonemesPicture(), layout.CaptionPositionsPicture()})
        shown.packNames.push_back(caption);
    return shown;
}

// Decodes the JPEG files, and the pack's pictures by name (the pack is opened beforehand).
Span DecodeAll(const std::vector<fs::path>& pictures, const ResourcePackReader* pack = nullptr,
               const std::vector<std::string>& packNames = {}) {
    const auto wall = Clock::now();
    const double cpu = CpuSeconds();
    for (const fs::path& path : pictures) {
        plat::Bitmap picture;
        DecodeJpegFile(path.string(), picture);
        benchmark::DoNotOptimize(picture.Width());
    }
    for (const std::string& name : packNames) {
        plat::Bitmap picture;
        if (pack) pack->Load(name, picture);
        benchmark::DoNotOptimize(picture.Width());
    }
    return Span{std::chrono::duration<double>(Clock::now() - wall).count(), CpuSeconds() - cpu};
}

// Each iteration starts the program once and, apart from that, decodes the same pictures once:
// all that start-up read, then those shown on the way. The benchmark's time is the start's CPU time (the
// machine may be busy with other work); the counters give the start's wall time, the decodings'
// CPU times and the ratios of the CPU times.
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
    const ShownPictures shown = PicturesShownOnTheWay(game, screen, pictures);
    ResourcePackReader pack;
    if (!pack.Open((game / "resource.pak").string())) {
        state.SkipWithError("cannot open the picture pack");
        return;
    }
    Span start, decode, decodeShown;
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
        const Span m = DecodeAll(shown.jpegs, &pack, shown.packNames);
        decodeShown.wall += m.wall;
        decodeShown.cpu += m.cpu;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["pictures"] = static_cast<double>(pictures.size());
    state.counters["start_wall_ms"] = start.wall / n * 1e3;
    state.counters["start_cpu_ms"] = start.cpu / n * 1e3;
    state.counters["decode_cpu_ms"] = decode.cpu / n * 1e3;
    state.counters["start/decode"] = decode.cpu > 0 ? start.cpu / decode.cpu : 0;
    state.counters["shown_pictures"] = static_cast<double>(shown.Count());
    state.counters["decode_shown_cpu_ms"] = decodeShown.cpu / n * 1e3;
    state.counters["start/decode_shown"] = decodeShown.cpu > 0 ? start.cpu / decodeShown.cpu : 0;
}

BENCHMARK(StartupToFirstMenu)
    ->ArgNames({"w", "h"})
    ->Args({800, 600})
    ->Args({1024, 768})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

// The diver game's frame at 1024x768: the work of one frame (restore, move, draw and present the
// four pipes and the diver) beside a memcpy of the whole screen, which is what a frame must stay
// well below (goal: 0.5 ms or less). Then 250 real frames of 40 ms paced by the frame clock: the
// p99 of the frame start error (goal: 1 ms or less) and the processor time of the process over the
// run as a share of one core (goal: 5% or less, drawing included).
//
// The diver's pictures come from the built game's pack ($MOWIAKI_GAME_DIR, or build/ beside this
// program's folder); without it the figure is drawn without pictures and the benchmark says so.
#include <time.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchPictures.h"
#include "app/CDisplay.h"
#include "content/CSlowa.h"
#include "games/diver/CSynchLoop.h"
#include "games/diver/CZuvadGad.h"
#include "games/diver/CZuvadRura.h"
#include "games/diver/DiverLayout.h"
#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Clock.h"

namespace {

namespace fs = std::filesystem;

fs::path GamePack() {
    if (const char* dir = std::getenv("MOWIAKI_GAME_DIR")) return dir;
    return plat::Application::ProgramDir().parent_path() / "build";
}

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The game's screen at 1024x768: four pipes of eight rafts with pictures, the diver riding on
// pipe 2, every raft moving; the form's window is a screen-sized bitmap.
class DiverScene {
public:
    DiverScene() : layout_(display_) {
        const fs::path pack = GamePack();
        std::error_code ec;
        const fs::path before = fs::current_path(ec);
        withPictures_ = fs::exists(pack / "Data/Intf/Spec/R3_nurBA0.xji");
        if (withPictures_) fs::current_path(pack, ec);
        diver_ = std::make_unique<CZuvadGad>(buffer_, background_, display_);
        fs::current_path(before, ec);
        diver_->MinY = layout_.DiverMinY;
        diver_->MaxY = layout_.DiverMaxYPlusHeight - diver_->Height;
        for (int i = 0; i < 32; ++i) words_[i].smallPicture = bench::NoisePicture(layout_.RaftWidth, layout_.RaftHeight, i + 1);
        const int speeds[4] = {1, -1, 2, -2};
        for (int p = 0; p < 4; ++p) {
            pipes_[p] = std::make_unique<CZuvadRura>(buffer_, background_, display_, nullptr, layout_.PipeLeft[p],
                                                     layout_.PipeTop, layout_.PipeHeight, layout_.RaftWidth,
                                                     layout_.RaftHeight);
            for (int r = 0; r < 8; ++r) pipes_[p]->AddRaft(&words_[p * 8 + r], r % 2 == 0);
            pipes_[p]->SetSpeed(speeds[p]);
            pipes_[p]->Advance(40 * p);
        }
        CZuvadRura& ridden = *pipes_[1];
        diver_->Y = ridden.RaftAt(layout_.PipeTop + layout_.PipeHeight / 2)->Y - diver_->HotY + 10;
        ridden.Attach(*diver_);
    }
    bool WithPictures() const { return withPictures_; }

    // Steps 3 to 7 of the game's frame.
    void Frame() {
        diver_->RestoreBackground();
        for (auto& pipe : pipes_) pipe->RestoreWindow();
        for (auto& pipe : pipes_) pipe->Update();
        diver_->Step();
        for (auto& pipe : pipes_) pipe->DrawRafts();
        diver_->Draw();
        for (auto& pipe : pipes_) pipe->PresentWindow(window_.GetCanvas());
        diver_->Present(window_.GetCanvas());
        // A ride ends at the window's edge: start another one so every frame carries the diver.
        if (!pipes_[1]->Rider) {
            diver_->Steps = 0;
            diver_->VX = diver_->VY = 0;
            diver_->Y = layout_.PipeTop + layout_.PipeHeight / 2 - diver_->HotY;
            pipes_[1]->Attach(*diver_);
        }
    }
    plat::Bitmap& Window() { return window_; }

private:
    CDisplay display_{plat::Size{1024, 768}};
    DiverLayout layout_;
    plat::Bitmap background_{1024, 768};
    plat::Bitmap buffer_{1024, 768};
    plat::Bitmap window_{1024, 768};
    std::array<CSlowa::SPaczka, 32> words_;
    std::array<std::unique_ptr<CZuvadRura>, 4> pipes_;
    std::unique_ptr<CZuvadGad> diver_;
    bool withPictures_ = false;
};

void DiverFrameWork(benchmark::State& state) {
    DiverScene scene;
    if (!scene.WithPictures()) state.SetLabel("no pack: the diver has no pictures");
    for (auto _ : state) {
        scene.Frame();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(DiverFrameWork)->Name("DiverFrame 1024x768/frame work")->Unit(benchmark::kMicrosecond);

void ScreenMemcpy(benchmark::State& state) {
    plat::Bitmap from(1024, 768), to(1024, 768);
    const size_t bytes = static_cast<size_t>(from.Stride()) * from.Height();
    for (auto _ : state) {
        std::memcpy(to.ScanLine(0), from.ScanLine(0), bytes);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ScreenMemcpy)->Name("DiverFrame 1024x768/memcpy of the screen")->Unit(benchmark::kMicrosecond);

// 250 frames of 40 ms on the real clock, each doing a frame's work: how late each frame starts
// against the end of the one before (the clock does not make up a late frame, so that is the
// start error), and the processor time the whole process used.
void RealFrames(benchmark::State& state) {
    constexpr int kFrames = 250;
    constexpr int64_t kPeriodNs = 40'000'000;
    DiverScene scene;
    plat::RealClock clock;
    for (auto _ : state) {
        CSynchLoop loop(clock);
        loop.SetPeriod(40);
        std::vector<double> errorsMs;
        loop.Wait();
        int64_t previous = clock.Counter();
        const int64_t wallStart = previous;
        const double cpuStart = ProcessCpuSeconds();
        for (int i = 0; i < kFrames; ++i) {
            scene.Frame();
            loop.Wait();
            const int64_t now = clock.Counter();
            errorsMs.push_back(static_cast<double>(now - previous - kPeriodNs) / 1e6);
            previous = now;
        }
        const double cpu = ProcessCpuSeconds() - cpuStart;
        const double wall = static_cast<double>(clock.Counter() - wallStart) / 1e9;
        std::sort(errorsMs.begin(), errorsMs.end());
        state.counters["p99_start_error_ms"] = errorsMs[errorsMs.size() * 99 / 100];
        state.counters["max_start_error_ms"] = errorsMs.back();
        state.counters["cpu_share_pct"] = 100.0 * cpu / wall;
    }
}
BENCHMARK(RealFrames)->Name("DiverFrame 1024x768/250 real frames of 40 ms")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

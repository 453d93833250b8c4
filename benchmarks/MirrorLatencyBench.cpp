// The sibilant mirror's latency and cost, through the platform's real capture path: SDL's disk
// audio driver plays a recorded input into the capture device at the pace of a microphone (blocks
// of 256 samples), the real program runs on the headless backend with the real clock, and the
// mirror is opened from the recordings tab as a therapist opens it. The input is a held hiss of a
// child's S (noise from 5 to 8 kHz) every 700 ms after 400 ms of room. For each hiss: from the
// moment its first sample was at the "microphone" (the delivery time of its block, less the
// samples after it) to the first presented screen whose needle shows a sibilant.
// Goals: p99 at most 60 ms, at most 10% of one core while the mirror listens.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchProgram.h"
#include "app/Program.h"
#include "games/mirror/TFormLusterko.h"
#include "menu/RecordingsTab.h"
#include "menu/TFormMain.h"
#include "platform/Application.h"
#include "platform/HeadlessBackend.h"
#include "platform/SdlCapture.h"
#include "platform/SoundCapture.h"

namespace {

constexpr int kRate = plat::SoundCapture::kSampleRate;
constexpr int kRoomMs = 400;
constexpr int kHissMs = 300;
constexpr int kPeriodMs = kRoomMs + kHissMs;
constexpr int kHisses = 40;
constexpr int64_t kSettleMs = 1000;  // the mirror opens and starts listening first

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

using Clock = std::chrono::steady_clock;
double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The recorded input: raw 16-bit mono samples, as the disk driver reads them.
bool WriteInput(const std::string& path) {
    std::mt19937 random(5);
    std::normal_distribution<double> white(0.0, 1.0);
    std::vector<int16_t> samples;
    for (int h = 0; h < kHisses + 4; ++h) {
        for (int i = 0; i < kRoomMs * kRate / 1000; ++i) samples.push_back(static_cast<int16_t>(white(random) * 10));
        // A hiss: white noise through a crude band-pass (a difference of two smoothings).
        double slow = 0, fast = 0;
        for (int i = 0; i < kHissMs * kRate / 1000; ++i) {
            const double x = white(random);
            fast += 0.9 * (x - fast);
            slow += 0.35 * (x - slow);
            samples.push_back(static_cast<int16_t>(std::clamp((fast - slow) * 6000.0, -32000.0, 32000.0)));
        }
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    return static_cast<bool>(out);
}

// Dates each delivered block: when its last sample was at the microphone.
struct Deliveries {
    std::mutex mutex;
    std::vector<std::pair<uint64_t, Clock::time_point>> blocks;  // samples so far, arrival
    // When sample n was at the microphone.
    std::optional<Clock::time_point> When(uint64_t n) {
        std::lock_guard lock(mutex);
        for (const auto& [end, at] : blocks)
            if (end > n) return at - std::chrono::microseconds(static_cast<int64_t>((end - n) * 1e6 / kRate));
        return std::nullopt;
    }
};

class MirrorBackend : public plat::HeadlessBackend {
public:
    explicit MirrorBackend(plat::Size screen) : HeadlessBackend(screen) {}

    plat::Clock& GetClock() override { return real_; }

    // The real capture device of the SDL backend, on the disk driver, its deliveries dated.
    std::unique_ptr<plat::SoundCapture> CreateCapture() override {
        std::unique_ptr<plat::SoundCapture> capture = plat::SdlCapture::Create();
        if (capture) capture->OnDelivered = [this](uint64_t delivered) {
            std::lock_guard lock(deliveries.mutex);
            deliveries.blocks.emplace_back(delivered, Clock::now());
        };
        return capture;
    }

    void Present(const plat::Bitmap& screen, const std::vector<plat::Rect>& changed) override {
        HeadlessBackend::Present(screen, changed);
        const Clock::time_point now = Clock::now();
        if (!opened_ && Forms().Main && Forms().Main->Visible()) OpenMirror();
        TFormLusterko* mirror = Mirror();
        if (!mirror || !mirror->Listening()) return;
        if (!listeningAt_) {
            listeningAt_ = now;
            return;
        }
        const bool shown = mirror->Needle().has_value();
        if (shown && !needleShown_ && Measuring(now)) Mark(now);
        needleShown_ = shown;
    }

    bool WaitForEvents(int timeoutMs, bool idleBusy) override {
        if (HasPendingEvents() || idleBusy) return true;
        const Clock::time_point now = Clock::now();
        if (listeningAt_ && now >= EndAt()) {
            if (!endCpu_) endCpu_ = ProcessCpuSeconds();
            return false;
        }
        if (listeningAt_ && !startCpu_ && now >= StartAt()) startCpu_ = ProcessCpuSeconds();
        const int wait = timeoutMs < 0 ? 5 : std::min(timeoutMs, 50);
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        return true;
    }

    std::vector<double> Latencies() const { return latencies_; }
    bool Done() const { return startCpu_ && endCpu_; }
    double CpuShare() const { return (*endCpu_ - *startCpu_) / (Ms(EndAt() - StartAt()) / 1000.0); }
    int Missed() const { return missed_; }

    Deliveries deliveries;

private:
    static TFormLusterko* Mirror() {
        for (plat::Form* form : plat::App().VisibleForms())
            if (auto* mirror = dynamic_cast<TFormLusterko*>(form)) return mirror;
        return nullptr;
    }

    void Click(int x, int y) {
        for (auto kind : {plat::InputEvent::Kind::MouseMove, plat::InputEvent::Kind::MouseDown, plat::InputEvent::Kind::MouseUp}) {
            plat::InputEvent e;
            e.Type = kind;
            e.X = x;
            e.Y = y;
            PushEvent(e);
        }
    }

    // The recordings tab, then its mirror button, as the therapist clicks them.
    void OpenMirror() {
        TFormMain& menu = *Forms().Main;
        if (!stripClicked_) {
            const plat::Rect strip = menu.g_Menu->BoundsRect();
            Click(menu.Left() + strip.Left + 40, menu.Top() + strip.Top + (menu.Layout().SmallSet() ? 397 : 515));
            stripClicked_ = true;
            return;
        }
        plat::PaintBox* button = menu.RecordingsView().MirrorButton();
        if (!button || !button->Visible()) return;
        const plat::Rect r = button->BoundsRect();
        Click(menu.Left() + (r.Left + r.Right) / 2, menu.Top() + (r.Top + r.Bottom) / 2);
        opened_ = true;
    }

    Clock::time_point StartAt() const { return *listeningAt_ + std::chrono::milliseconds(kSettleMs); }
    Clock::time_point EndAt() const { return StartAt() + std::chrono::milliseconds(kPeriodMs * kHisses); }
    bool Measuring(Clock::time_point now) const { return listeningAt_ && now >= StartAt() && now < EndAt(); }

    // The needle came up: the hiss it answers is the last one that began before now.
    void Mark(Clock::time_point now) {
        for (int h = 0;; ++h) {
            const uint64_t onset = static_cast<uint64_t>((h * kPeriodMs + kRoomMs)) * kRate / 1000;
            const auto at = deliveries.When(onset);
            if (!at || *at > now) break;
            const auto nextAt = deliveries.When(onset + static_cast<uint64_t>(kPeriodMs) * kRate / 1000);
            if (nextAt && *nextAt <= now) continue;
            latencies_.push_back(Ms(now - *at));
            return;
        }
        ++missed_;
    }

    mutable plat::RealClock real_;
    bool stripClicked_ = false;
    bool opened_ = false;
    bool needleShown_ = false;
    std::optional<Clock::time_point> listeningAt_;
    std::optional<double> startCpu_, endCpu_;
    std::vector<double> latencies_;
    int missed_ = 0;
};

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t i = std::min(values.size() - 1, static_cast<size_t>(std::ceil(p * static_cast<double>(values.size())) - 1));
    return values[i];
}

void MirrorLatency(benchmark::State& state) {
    const benchprogram::fs::path game = benchprogram::GamePack();
    if (!benchprogram::PackBuilt(game)) {
        state.SkipWithError(("no data pack in " + game.string() + "; build the game (./run) or set MOWIAKI_GAME_DIR").c_str());
        return;
    }
    benchprogram::ProgramFolder folder(game);
    const std::string input = (benchprogram::fs::temp_directory_path() / "mowiaki-mirror-input.raw").string();
    if (!folder.Ready() || !WriteInput(input)) {
        state.SkipWithError("cannot make the program folder or the recorded input");
        return;
    }
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILEIN", input.c_str(), 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    for (auto _ : state) {
        auto backend = std::make_unique<MirrorBackend>(plat::Size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
        MirrorBackend& watched = *backend;
        plat::Application app(std::move(backend));
        RunMowiaki({}, app, folder.Options());
        if (!watched.Done() || watched.Latencies().empty()) {
            state.SkipWithError("the mirror never listened, or never showed a hiss");
            return;
        }
        state.SetIterationTime(kPeriodMs * kHisses / 1000.0);
        const auto latencies = watched.Latencies();
        state.counters["latency_p50_ms"] = Percentile(latencies, 0.5);
        state.counters["latency_p99_ms"] = Percentile(latencies, 0.99);
        state.counters["latency_max_ms"] = Percentile(latencies, 1.0);
        state.counters["hisses_seen"] = static_cast<double>(latencies.size());
        state.counters["hisses_missed"] = watched.Missed();
        state.counters["cpu_percent"] = watched.CpuShare() * 100.0;
    }
    std::remove(input.c_str());
}

BENCHMARK(MirrorLatency)
    ->ArgNames({"w", "h"})
    ->Args({800, 600})
    ->Args({1024, 768})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

// What a player's frame costs with the software renderer at 1080 × 1920, drawn every frame as
// the window does: the work from nothing to the first home frame, frames resting on the home
// screen, the frames that open each level and frames of every level once it is live, with the
// process's resident memory at home and in the levels. Frame figures are per-frame medians
// and 99th percentiles (counters in milliseconds); run it pinned to one CPU.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/host.h"
#include "engine/render/render_system.h"
#include "game/core/controller.h"
#include "game/core/game_controller.h"
#include "game/core/level_map.h"
#include "game/game_start.h"
#include "game/services/game_services.h"
#include "game/services/local_ad_provider.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Resident memory of this process in MiB (0 where /proc is not there).
double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

/// The q-quantile of frame times (nearest rank).
double Quantile(std::vector<double> samples, double q) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    size_t rank = static_cast<size_t>(q * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[std::min(rank, samples.size() - 1)];
}

void ReportFrames(benchmark::State& state, const std::vector<double>& frames, double worst) {
    state.counters["median_ms"] = Quantile(frames, 0.5);
    state.counters["p99_ms"] = Quantile(frames, 0.99);
    state.counters["max_ms"] = worst;
}

/// The game as a player starts it, on an offscreen host drawing every frame, with the house
/// advertisements (the banner under the levels) as on a phone.
class PlayedGame {
  public:
    /// Starts the game and runs it to the first home frame. `startupMs` gets the work done on
    /// the way: creating the host and the game, and every frame except the loader's waiting
    /// frames, which are timed without drawing (they only show the loading bar).
    bool Start(double* startupMs) {
        const Clock::time_point begin = Clock::now();
        pondra::RegisterGameComponents();
        eng::HostOptions options;
        options.offscreen = true;
        options.audio = false;
        std::string error;
        host_ = eng::Host::Create(options, error);
        if (!host_) return false;
        pondra::GameStartOptions start;
        start.memoryStore = true;
        start.desktopServices = false;
        start.lang = "en";
        if (!pondra::StartGame(*host_, start, error)) return false;
        pondra::GameServices services = pondra::GameServices::Offline();
        services.ads = std::make_shared<pondra::LocalAdProvider>();
        pondra::GameServices::Install(host_->world(), std::move(services));
        double work = MsSince(begin);
        eng::RenderSystem& render = host_->render();
        for (int frame = 0; frame < 1200; ++frame) {
            pondra::Controller* controller = pondra::Controller::Instance.get();
            const bool home = controller && controller->isHomeReady();
            // The first frame and the first home frame are drawn; the waits in between only
            // step the loader's bar.
            render.SetDrawEveryFrame(frame == 0 || home);
            const Clock::time_point t = Clock::now();
            host_->Step(kFrame);
            work += MsSince(t);
            if (home) break;
        }
        render.SetDrawEveryFrame(true);
        if (startupMs) *startupMs = work;
        return pondra::Controller::Instance && pondra::Controller::Instance->isHomeReady();
    }

    /// One drawn frame; returns its time in milliseconds.
    double Frame() {
        const Clock::time_point t = Clock::now();
        host_->Step(kFrame);
        return MsSince(t);
    }

    eng::Host& host() { return *host_; }

  private:
    std::unique_ptr<eng::Host> host_;
};

bool IsLive(int level, pondra::GameMode mode) {
    pondra::GameController* game = pondra::GameController::Instance.get();
    if (!game || game->currentLevel != level || game->currentMode != mode) return false;
    pondra::LevelMap* map = game->currentLevelMap();
    return map && map->content && !map->isFinished && game->canTap;
}

void BM_StartUpToHome(benchmark::State& state) {
    std::vector<double> work;
    double rss = 0.0;
    for (auto _ : state) {
        PlayedGame game;
        double ms = 0.0;
        if (!game.Start(&ms)) return state.SkipWithError("the home screen did not come up");
        work.push_back(ms);
        rss = ResidentMiB();
    }
    state.counters["work_ms"] = Quantile(work, 0.5);
    state.counters["rss_MiB"] = rss;
}
BENCHMARK(BM_StartUpToHome)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_HomeFrame(benchmark::State& state) {
    PlayedGame game;
    if (!game.Start(nullptr)) return state.SkipWithError("the home screen did not come up");
    for (int i = 0; i < 30; ++i) game.Frame();  // the home screen's entrance settles
    std::vector<double> frames;
    double worst = 0.0;
    for (auto _ : state) {
        double ms = game.Frame();
        frames.push_back(ms);
        worst = std::max(worst, ms);
    }
    ReportFrames(state, frames, worst);
    state.counters["rss_MiB"] = ResidentMiB();
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

/// Every level of a mode (range 0), opened from the home screen for the first and from the
/// level before for the others: the opening frames (until the level takes input) give the
/// worst frame, then 60 live frames per level go into the median and the 99th percentile.
void BM_LevelFrames(benchmark::State& state) {
    const auto mode = static_cast<pondra::GameMode>(state.range(0));
    PlayedGame game;
    if (!game.Start(nullptr)) return state.SkipWithError("the home screen did not come up");
    // The levels that ship: the mode's folder holds "Level <n>.json" for 1..n.
    const std::filesystem::path folder =
        game.host().contentRoot() / "levels" / std::string(pondra::ModeName(mode));
    int total = 0;
    while (std::filesystem::exists(folder / ("Level " + std::to_string(total + 1) + ".json")))
        ++total;
    if (total <= 0) return state.SkipWithError("no levels in this mode");
    std::vector<double> frames;
    double worstOpening = 0.0, worstRss = 0.0;
    int worstOpeningLevel = 0;
    for (auto _ : state) {
        for (int level = 1; level <= total; ++level) {
            if (level == 1)
                pondra::Controller::Instance->PlayChallenge(level, mode, false);
            else
                pondra::GameController::Instance->SetUp(level, mode, false, true);
            // The opening: the frames until the level takes input, and at least half a second.
            double opening = 0.0;
            for (int f = 0; f < 600 && (f < 30 || !IsLive(level, mode)); ++f)
                opening = std::max(opening, game.Frame());
            if (!IsLive(level, mode)) return state.SkipWithError("a level did not go live");
            std::vector<double> live;
            for (int f = 0; f < 60; ++f) live.push_back(game.Frame());
            frames.insert(frames.end(), live.begin(), live.end());
            const double rss = ResidentMiB();
            if (opening > worstOpening) {
                worstOpening = opening;
                worstOpeningLevel = level;
            }
            worstRss = std::max(worstRss, rss);
            if (std::getenv("PONDRA_BENCH_LEVELS"))
                std::fprintf(
                    stderr,
                    "%s/%d: opening max %.1f ms, live median %.1f ms, p99 %.1f ms, %.1f MiB\n",
                    std::string(pondra::ModeName(mode)).c_str(), level, opening,
                    Quantile(live, 0.5), Quantile(live, 0.99), rss);
        }
    }
    ReportFrames(state, frames, worstOpening);
    state.counters["worst_opening_level"] = worstOpeningLevel;
    state.counters["rss_MiB"] = worstRss;
}
BENCHMARK(BM_LevelFrames)
    ->ArgName("mode")
    ->Arg(static_cast<int>(pondra::GameMode::VizirIrav))
    ->Arg(static_cast<int>(pondra::GameMode::emoji))
    ->Arg(static_cast<int>(pondra::GameMode::question))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

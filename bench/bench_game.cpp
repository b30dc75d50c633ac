// What the game core costs: setting a level up from its template (the first load and a
// replay, which re-clones the kept template) and one frame of the main scene resting on
// the home screen, offscreen at 1080 × 1920.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/data/resources.h"
#include "engine/platform/desktop_window.h"
#include "engine/platform/host.h"
#include "engine/store/memory_store.h"
#include "game/core/controller.h"
#include "game/core/game_controller.h"
#include "game/core/pref_info.h"
#include "game/game_start.h"
#include "game/services/game_services.h"
#include "game/services/localization_source.h"

namespace {

namespace fs = std::filesystem;

/// A level of `pieces` sprite objects with a tap mechanic each: about what a real level holds.
std::string BenchLevel(int pieces) {
    std::string dynamic;
    // Pieces fill rows of eight, 0.5 apart, starting at (-2, -2). Piece 10 is in column 2 of row
    // 1, so it sits at (-1, -1.5). The comma goes before every piece but the first, which keeps
    // the JSON array valid.
    for (int i = 0; i < pieces; ++i)
        dynamic += std::string(i ? "," : "") + R"({"name": "Piece )" + std::to_string(i) +
                   R"(", "position": [)" + std::to_string((i % 8) * 0.5 - 2.0) + ", " +
                   std::to_string((i / 8) * 0.5 - 2.0) +
                   R"(], "components": [{"type": "SpriteRenderer", "sprite": "emoji:🍎"},
                       {"type": "IGame", "map": "/", "timeDelayFinish": 0.5}]})";
    return R"({"format": "pondra-scene/1", "root": {"name": "Level", "components": [{"type": "VizirIravLevelMap"}],
        "children": [{"name": "Template", "children": [{"name": "Dynamic", "children": [)" +
           dynamic + R"(]}, {"name": "Static", "children": [{"name": "Sky", "components": [
           {"type": "SpriteRenderer", "sprite": "emoji:☀️"}]}]}]}]}})";
}

/// The checkout's scenes and texts plus two bench levels, in a folder of the bench's own.
class BenchGame {
  public:
    BenchGame() {
        // The process id keeps benches running at the same time out of each other's folder.
        root_ = fs::temp_directory_path() / ("pondra_bench_game_" + std::to_string(::getpid()));
        fs::create_directories(root_ / "levels/VizirIrav");
        fs::create_directories(root_ / "scenes");
        fs::create_directories(root_ / "i18n");
        const fs::path checkout = fs::path(PONDRA_SOURCE_DIR) / "content";
        for (const char* file : {"scenes/Main.json", "scenes/SoundManager.json", "i18n/en.json"})
            fs::copy_file(checkout / file, root_ / file, fs::copy_options::overwrite_existing);
        fs::copy(checkout / "scenes/screens", root_ / "scenes/screens",
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        // Both levels have the same content, so BM_LevelFirstLoad can alternate between them and
        // measure equal work. The temporary stream closes at the end of the statement, so each
        // file is complete before the host reads it.
        for (int level : {1, 2})
            std::ofstream(root_ / "levels/VizirIrav" / ("Level " + std::to_string(level) + ".json"))
                << BenchLevel(48);

        pondra::RegisterGameComponents();
        eng::HostOptions options;
        options.offscreen = true;
        options.audio = false;
        options.contentRoot = root_;
        std::string error;
        host_ = eng::Host::Create(options, error);
        // Leaves host_ null. ready() then reports false, and the destructor copes with it.
        if (!host_) return;
        eng::World& world = host_->world();
        world.SetClock(clock_);
        // PrefInfo gets plain pointers to members of this object, so the destructor has to unbind
        // them. This, the language and the services are set before Main is instantiated, so the
        // scene finds them when it starts.
        pondra::PrefInfo::Bind(&store_, clock_.get());
        pondra::LocalizationSource::Install(world, root_ / "i18n").SetLanguage("en");
        pondra::GameServices::Install(world, pondra::GameServices::Offline());
        host_->resources().Instantiate("Main");
        // Steps until the home screen is ready, but for at most 300 frames, which is five seconds
        // of game time, so a scene that never gets there cannot hang the bench.
        for (int i = 0; i < 300 && !(pondra::Controller::Instance &&
                                     pondra::Controller::Instance->isHomeReady());
             ++i)
            host_->Step(1.0f / 60.0f);
    }
    // The host must go first. Members are destroyed in reverse order of declaration, so without
    // the explicit reset the store would be gone before the host. Only then are the preferences
    // unbound and the folder removed; the error code keeps a failed delete from throwing out of
    // the destructor.
    ~BenchGame() {
        host_.reset();
        pondra::PrefInfo::Bind(nullptr, nullptr);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    bool ready() const { return host_ && pondra::GameController::Instance; }
    // Dereferences without a test, so call it only after ready() has returned true.
    eng::Host& host() { return *host_; }

  private:
    fs::path root_;
    std::unique_ptr<eng::Host> host_;
    eng::MemoryStore store_;
    std::shared_ptr<eng::ManualClock> clock_ = std::make_shared<eng::ManualClock>();
};

void BM_LevelFirstLoad(benchmark::State& state) {
    BenchGame bench;
    if (!bench.ready()) return state.SkipWithError("the main scene did not come up");
    auto& game = *pondra::GameController::Instance;
    int level = 1;
    for (auto _ : state) {
        // With the clock stopped, both the level now in place and the one about to load are
        // dropped from the resource cache. SetUp then has to read its template from the file again
        // instead of cloning a kept one. The level goes 2, 1, 2 and so on, since the flip comes
        // before the first SetUp.
        state.PauseTiming();
        bench.host().resources().Forget(
            pondra::LevelManager::ResourcePath(level, pondra::GameMode::VizirIrav));
        level = level == 1 ? 2 : 1;  // another level each time, so the manager loads it
        bench.host().resources().Forget(
            pondra::LevelManager::ResourcePath(level, pondra::GameMode::VizirIrav));
        state.ResumeTiming();
        game.SetUp(level, pondra::GameMode::VizirIrav);
        state.PauseTiming();
        bench.host().Step(1.0f / 60.0f);  // the old level's deferred destruction, outside the count
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LevelFirstLoad)->Unit(benchmark::kMicrosecond);

void BM_LevelReplay(benchmark::State& state) {
    BenchGame bench;
    if (!bench.ready()) return state.SkipWithError("the main scene did not come up");
    auto& game = *pondra::GameController::Instance;
    // This untimed call loads the template, so the loop measures only setting up from the kept
    // copy.
    game.SetUp(1, pondra::GameMode::VizirIrav);
    for (auto _ : state) {
        game.SetUp(1, pondra::GameMode::VizirIrav);
        state.PauseTiming();
        // A frame outside the count lets the replaced level's deferred destruction finish;
        // otherwise old objects would pile up from one iteration to the next.
        bench.host().Step(1.0f / 60.0f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LevelReplay)->Unit(benchmark::kMicrosecond);

void BM_MainSceneIdleOnHome(benchmark::State& state) {
    BenchGame bench;
    if (!bench.ready()) return state.SkipWithError("the main scene did not come up");
    // The constructor has already brought the game to the home screen, so the loop times whole
    // frames and no loading.
    for (auto _ : state) bench.host().Step(1.0f / 60.0f);
}
BENCHMARK(BM_MainSceneIdleOnHome)->Unit(benchmark::kMicrosecond);

}  // namespace

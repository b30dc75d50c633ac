// What a frame of game logic costs: 2,000 objects, each with an Update, a looping ease-in-out
// tween (of a value, or of its position) and a sequence that loops waiting 0.25-0.34 s, run
// for 600 frames of 1/60 s. When LÖVE is installed (`love`, Debian's package of that name),
// each iteration also runs the same scene written in Lua (bench/love_logic) headless and
// reads back the CPU time of its 600 frames: `times_faster` is LÖVE's time over ours, and
// `same_ticks` is 1 when both woke their loops equally often.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/tween/tween_system.h"

namespace {

constexpr int kObjects = 2000;
constexpr int kFrames = 600;
constexpr float kFrame = 1.0f / 60.0f;

enum class TweenKind { Value, Move };

class Thing : public eng::Component {
  public:
    float value = 0.0f;
    float age = 0.0f;
    float pause = 0.25f;
    int ticks = 0;

    void Update() override { age += world().time().deltaTime; }

    eng::Sequence Loop() {
        for (;;) {
            co_await eng::Wait(pause);
            ++ticks;
        }
    }
};

struct Scene {
    std::unique_ptr<eng::World> world;
    std::vector<Thing*> things;
};

Scene Build(TweenKind kind) {
    Scene scene;
    scene.world = std::make_unique<eng::World>();
    eng::World& world = *scene.world;
    eng::TweenSystem& tweens = eng::Tweens(world);
    for (int i = 0; i < kObjects; ++i) {
        eng::GameObject* go = world.CreateObject("Thing");
        eng::Vec3 at{-10.0f + static_cast<float>(i % 50) * 0.4f,
                     -10.0f + static_cast<float>(i / 50) * 0.5f, 0.0f};
        go->transform().SetPosition(at);
        auto* thing = go->AddComponent<Thing>();
        float duration = 0.5f + static_cast<float>(i % 7) * 0.1f;
        eng::Tween tween;
        if (kind == TweenKind::Move)
            tween = tweens.MoveTo(*go, at + eng::Vec3{1.0f, 1.0f, 0.0f}, duration);
        else
            tween = tweens.Value(thing->value, 0.0f, 1.0f, duration, *thing);
        tween.SetEase(eng::Ease::InOutQuad).SetLoops(-1, eng::LoopType::Yoyo);
        thing->pause = 0.25f + 0.01f * static_cast<float>(i % 10);
        thing->StartSequence(thing->Loop());
        scene.things.push_back(thing);
    }
    world.Frame(0.0f);  // everything started: the timed frames are all steady state
    return scene;
}

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

bool LoveInstalled() {
    return std::system("command -v love > /dev/null 2>&1") == 0;
}

struct LoveRun {
    bool ok = false;
    double seconds = 0.0;
    long ticks = 0;
};

/// Runs the Lua version headless and reads its report.
LoveRun RunLove(TweenKind kind) {
    std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy love '") +
                          PONDRA_SOURCE_DIR + "/bench/love_logic' " +
                          (kind == TweenKind::Move ? "move" : "value") + " 2>/dev/null";
    LoveRun run;
    FILE* out = popen(command.c_str(), "r");
    if (!out) return run;
    run.ok = std::fscanf(out, "seconds %lf ticks %ld", &run.seconds, &run.ticks) == 2;
    run.ok = pclose(out) == 0 && run.ok;
    return run;
}

void BM_LogicFrames(benchmark::State& state, TweenKind kind) {
    const bool withLove = LoveInstalled();
    double ours = 0.0;
    double love = 0.0;
    bool sameTicks = true;
    for (auto _ : state) {
        state.PauseTiming();
        Scene scene = Build(kind);
        state.ResumeTiming();
        double start = CpuSeconds();
        for (int f = 0; f < kFrames; ++f) scene.world->Frame(kFrame);
        ours += CpuSeconds() - start;
        state.PauseTiming();
        long ticks = 0;
        for (const Thing* t : scene.things) ticks += t->ticks;
        scene.world.reset();
        if (withLove) {
            LoveRun run = RunLove(kind);
            if (!run.ok) {
                state.SkipWithError("the LÖVE version did not run");
                break;
            }
            love += run.seconds;
            sameTicks = sameTicks && run.ticks == ticks;
        }
        state.ResumeTiming();
    }
    auto iterations = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = ours / iterations * 1e3;
    state.counters["frame_us"] = ours / iterations / kFrames * 1e6;
    if (withLove) {
        state.counters["love_ms"] = love / iterations * 1e3;
        state.counters["times_faster"] = love / ours;
        state.counters["same_ticks"] = sameTicks ? 1.0 : 0.0;
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_LogicFrames, value_tween, TweenKind::Value)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LogicFrames, move_tween, TweenKind::Move)->Unit(benchmark::kMillisecond);

// How long a frame of tweens takes: many running tweens advanced once a frame, and making them.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/tween/tween_system.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A mix of the common kinds and every ease, looping forever so every frame has the same work.
void BM_AdvanceRunningTweens(benchmark::State& state) {
    eng::World world;
    eng::TweenSystem& tweens = eng::Tweens(world);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        eng::GameObject* object = world.CreateObject("piece");
        float f = static_cast<float>(i % 17) * 0.1f;
        eng::Tween t;
        switch (i % 4) {
            case 0:
                t = tweens.MoveTo(*object, {f, -f, 0.0f}, 0.5f + f);
                break;
            case 1:
                t = tweens.ScaleTo(*object, 1.0f + f, 0.3f + f);
                break;
            case 2:
                t = tweens.RotateTo(*object, 90.0f * f, 0.4f + f);
                break;
            default:
                t = tweens.MoveLocalYTo(*object, f, 0.7f + f);
                break;
        }
        t.SetEase(static_cast<eng::Ease>(i % eng::kEaseCount)).SetLoops(-1, eng::LoopType::Yoyo);
    }
    world.Frame(kFrame);
    for (auto _ : state) world.Frame(kFrame);
    if (tweens.runningCount() != static_cast<size_t>(count)) state.SkipWithError("tweens ended");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AdvanceRunningTweens)->Arg(100)->Arg(1000)->Arg(10000);

void BM_StartAndCancelTweens(benchmark::State& state) {
    eng::World world;
    eng::TweenSystem& tweens = eng::Tweens(world);
    std::vector<eng::GameObject*> objects;
    for (int i = 0; i < 1000; ++i) objects.push_back(world.CreateObject("piece"));
    for (auto _ : state) {
        for (eng::GameObject* o : objects)
            tweens.MoveXTo(*o, 1.0f, 0.5f).SetEase(eng::Ease::OutQuad);
        tweens.CancelAll();
        world.Frame(kFrame);  // lets the system drop the cancelled tweens
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_StartAndCancelTweens);

}  // namespace

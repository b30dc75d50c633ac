// Destructible cost: one drag across a 540 x 500 pixel map with a round brush (stamps every
// quarter brush), with and without the collider that follows the pixels being traced again.
#include <benchmark/benchmark.h>

#include "engine/core/scene.h"
#include "engine/destructible/destructible_components.h"
#include "engine/destructible/destructible_sprite.h"
#include "engine/destructible/stamp_tool.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_components.h"
#include "engine/render/sprite_renderer.h"

namespace {

// range(0): 1 with the pixel collider rebuilt after the drag, 0 without.
void BM_StampAlongADrag(benchmark::State& state) {
    eng::RegisterPhysicsComponents();
    eng::RegisterRenderComponents();
    eng::RegisterDestructibleComponents();
    const bool collider = state.range(0) != 0;
    eng::PixelImage earth = eng::PixelImage::Filled(540, 500, {0.5f, 0.35f, 0.2f, 1.0f});
    int stamps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        eng::World world(1);
        eng::PhysicsWorld::Install(world);
        eng::GameObject* map = world.CreateObject("Earth");
        map->SetActive(false);
        map->AddComponent<eng::SpriteRenderer>()->sprite = eng::Sprite::FromPixels(earth, 100.0f);
        auto* d = map->AddComponent<eng::DestructibleSprite>();
        d->pixelCollider = collider;
        map->SetActive(true);
        auto* tool = world.CreateObject("Tool")->AddComponent<eng::StampTool>();
        tool->followPointer = false;
        tool->size = {0.5f, 0.5f};
        state.ResumeTiming();
        // A drag of 30 frames from the top-left to the bottom-right of the map.
        tool->BeginDrag({-2.5f, 2.2f});
        for (int frame = 1; frame <= 30; ++frame) {
            float t = static_cast<float>(frame) / 30.0f;
            tool->DragTo({-2.5f + 5.0f * t, 2.2f - 4.4f * t});
            if (collider) d->RebuildColliderNow();
        }
        tool->EndDrag();
        stamps = d->startAlphaCount() - d->alphaCount();
        benchmark::DoNotOptimize(stamps);
    }
    state.counters["pixels_removed"] = stamps;
}
BENCHMARK(BM_StampAlongADrag)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

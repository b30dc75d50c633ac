// Offscreen rendering cost: one frame of 2,000 sprites on a 1080x1920 screen.
#include <benchmark/benchmark.h>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/render_components.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"

namespace {

// Times one offscreen frame of 2,000 sprites, with the sprites either upright or rotated. The
// camera, three shared sprites and all objects are set up once before the loop, so RenderFrame is
// the timed work. The items rate is the number of sprites per second.
constexpr int kSprites = 2000;

// range(0): 0 still sprites, 1 every sprite rotated (SDL's slower rotating copy).
void BM_RenderSprites(benchmark::State& state) {
    eng::RegisterRenderComponents();
    // The fixed seed gives the same layout on every run with the same argument.
    eng::World world(1);
    auto& system = world.AddSystem<eng::RenderSystem>(world, eng::RenderBackend::CreateOffscreen());
    auto* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<eng::Camera>();

    eng::ShapeDesc square;
    square.size = {0.4f, 0.4f};
    square.fill = {0.9f, 0.4f, 0.2f, 1.0f};
    eng::ShapeDesc disc = square;
    disc.kind = eng::ShapeKind::Circle;
    eng::SpritePtr sprites[] = {eng::SpriteLibrary::Global().Shape(square),
                                eng::SpriteLibrary::Global().Shape(disc),
                                eng::SpriteLibrary::Global().Emoji("🍎", 300.0f)};
    const bool rotated = state.range(0) == 1;
    for (int i = 0; i < kSprites; ++i) {
        auto* go = world.CreateObject("s");
        go->transform().SetPosition({world.random().Range(-2.7f, 2.7f),
                                     world.random().Range(-4.8f, 4.8f),
                                     world.random().Range(-1.0f, 1.0f)});
        // This draws one more random number per sprite, so from the second sprite on the rotated
        // scene has other positions than the still one.
        if (rotated) go->transform().SetLocalRotation(world.random().Range(0.0f, 360.0f));
        auto* r = go->AddComponent<eng::SpriteRenderer>();
        // Sprite and sorting order cycle at different lengths, 3 and 7, so each sprite appears in
        // every order.
        r->sprite = sprites[i % 3];
        r->sortingOrder = i % 7;
        r->color = {1, 1, 1, 1};
    }
    for (auto _ : state) {
        system.RenderFrame();
        benchmark::DoNotOptimize(system.lastDrawnRenderers());
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_RenderSprites)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

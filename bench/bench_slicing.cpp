// Slicing cost: tracing an emoji's outline from its alpha, and one stroke that cuts a traced
// emoji into physical pieces (outline split, pieces with pictures, colliders and bodies).
#include <benchmark/benchmark.h>

#include "engine/core/scene.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/render_components.h"
#include "engine/render/sprite_renderer.h"
#include "engine/slicing/sliceable.h"
#include "engine/slicing/slicing_components.h"
#include "engine/slicing/sprite_outline.h"
#include "engine/slicing/sprite_slicing.h"

namespace {

// Two benchmarks that start from the same emoji picture. The first repeats the outline trace alone
// and reports how many corners the first outline has. The second builds a fresh world with one
// sliceable body for each iteration, with the clock stopped, then times the stroke through it and
// reports the piece count of the first result.
void BM_TraceEmojiOutline(benchmark::State& state) {
    eng::SpritePtr emoji = eng::SpriteLibrary::Global().Emoji("🍉");
    const eng::PixelImage& pixels = emoji->pixels();
    size_t corners = 0;
    for (auto _ : state) {
        auto outlines = eng::TracePictureOutline(pixels, emoji->LocalRect(), {});
        corners = outlines.empty() ? 0 : outlines[0].size();
        benchmark::DoNotOptimize(outlines);
    }
    state.counters["corners"] = static_cast<double>(corners);
}
BENCHMARK(BM_TraceEmojiOutline)->Unit(benchmark::kMicrosecond);

void BM_SliceTracedEmoji(benchmark::State& state) {
    eng::RegisterPhysicsComponents();
    eng::RegisterRenderComponents();
    eng::RegisterSlicingComponents();
    eng::SpritePtr emoji = eng::SpriteLibrary::Global().Emoji("🍉");
    size_t pieces = 0;
    for (auto _ : state) {
        // A stroke uses up the object it cuts, so each iteration needs an uncut one, and making it
        // must not count.
        state.PauseTiming();
        eng::World world(1);
        eng::PhysicsWorld::Install(world);
        eng::GameObject* go = world.CreateObject("Melon");
        go->AddComponent<eng::SpriteRenderer>()->sprite = emoji;
        go->AddComponent<eng::Rigidbody2D>();
        auto* sliceable = go->AddComponent<eng::Sliceable>();
        sliceable->addCollider = true;
        sliceable->LocalOutlines();  // traced once per emoji in a real scene
        state.ResumeTiming();
        // The stroke slopes down to the right and crosses x = 0 at y = 0.05, so it passes close to
        // the world's origin.
        auto report = eng::SliceAlong(world, {-1.0f, 0.3f}, {1.0f, -0.2f});
        // Zero when the stroke cut nothing, which shows up in the counter.
        pieces = report.results.empty() ? 0 : report.results[0].pieces.size();
        benchmark::DoNotOptimize(report);
        state.PauseTiming();
        world.Frame(0.02f);
        state.ResumeTiming();
    }
    state.counters["pieces"] = static_cast<double>(pieces);
}
BENCHMARK(BM_SliceTracedEmoji)->Unit(benchmark::kMicrosecond);

}  // namespace

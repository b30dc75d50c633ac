// Drawn-body cost: a stroke of 60 points (a wavy line 6 units long) recorded and turned into a
// falling body with its collider, mass and centre of mass.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/scene.h"
#include "engine/drawing/drawing_components.h"
#include "engine/drawing/stroke_drawer.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_components.h"

namespace {

void BM_BuildDrawnBody(benchmark::State& state) {
    eng::RegisterPhysicsComponents();
    eng::RegisterRenderComponents();
    eng::RegisterDrawingComponents();
    for (auto _ : state) {
        state.PauseTiming();
        eng::World world(1);
        eng::PhysicsWorld::Install(world);
        auto* pen = world.CreateObject("Pen")->AddComponent<eng::StrokeDrawer>();
        pen->followPointer = false;
        state.ResumeTiming();
        pen->BeginStroke({-3.0f, 0.0f});
        for (int i = 1; i <= 60; ++i) {
            float x = -3.0f + 0.1f * static_cast<float>(i);
            pen->ExtendStroke({x, 0.5f * std::sin(x * 2.0f)});
        }
        pen->EndStroke();
        world.Frame(0.02f);  // the body's first step
        benchmark::DoNotOptimize(pen->lastDrawing());
    }
}
BENCHMARK(BM_BuildDrawnBody)->Unit(benchmark::kMicrosecond);

}  // namespace

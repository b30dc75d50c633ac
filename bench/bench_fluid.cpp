// The metaball fluid with 1,000 droplets in a phone-sized box: one physics step with the
// droplets' cohesion, the liquid surface built (field, smoothing, outline), and a whole
// frame drawn by the offscreen software renderer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/scene.h"
#include "engine/fluid/fluid_components.h"
#include "engine/fluid/fluid_spawner.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_colliders_2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_components.h"
#include "engine/render/render_system.h"

namespace {

constexpr int kDroplets = 1000;

/// A box as wide as a portrait phone's view (orthographic size 5) holding the droplets,
/// settled for a second.
struct Tank {
    explicit Tank(bool draw) {
        eng::RegisterPhysicsComponents();
        eng::RegisterRenderComponents();
        eng::RegisterFluidComponents();
        eng::PhysicsWorld::Install(world);
        if (draw) {
            render = &world.AddSystem<eng::RenderSystem>(
                world, eng::RenderBackend::CreateOffscreen(1080, 1920));
            render->SetDrawEveryFrame(false);
        }
        eng::GameObject* cameraObject = world.CreateObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform().SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<eng::Camera>();
        Wall({0.0f, -4.75f}, {6.0f, 0.5f});
        Wall({-2.85f, -0.5f}, {0.3f, 9.0f});
        Wall({2.85f, -0.5f}, {0.3f, 9.0f});
        water = world.CreateObject("Water")->AddComponent<eng::FluidSpawner>();
        water->prewarm = 0;
        water->maxCount = kDroplets;
        for (int i = 0; i < kDroplets; ++i) {
            const int column = i % 30, row = i / 30;
            water->Spawn({-2.5f + 0.17f * static_cast<float>(column) + 0.02f * (row % 2),
                          -4.3f + 0.17f * static_cast<float>(row)},
                         {});
        }
        for (int i = 0; i < 50; ++i) world.Frame(eng::Time::kFixedDeltaTime);
    }
    void Wall(eng::Vec2 at, eng::Vec2 size) {
        eng::GameObject* go = world.CreateObject("Wall");
        go->transform().SetPosition({at, 0.0f});
        go->AddComponent<eng::BoxCollider2D>()->SetSize(size);
    }

    eng::World world;
    eng::RenderSystem* render = nullptr;
    eng::Camera* camera = nullptr;
    eng::FluidSpawner* water = nullptr;
};

/// Argument 1: the droplets pull at each other; 0: plain bodies, what the pull costs.
void BM_FluidStep(benchmark::State& state) {
    Tank tank(false);
    if (state.range(0) == 0) tank.water->cohesion = tank.water->viscosity = 0.0f;
    int step = 0;
    for (auto _ : state) {
        // The tank rocks, so the water keeps moving and nothing falls asleep.
        float sway = 4.0f * std::sin(static_cast<float>(step++) * 0.05f);
        eng::Physics2D::SetGravity(tank.world, {sway, -9.81f});
        tank.world.Frame(eng::Time::kFixedDeltaTime);
    }
    state.counters["droplets"] = static_cast<double>(tank.water->activeCount());
}
BENCHMARK(BM_FluidStep)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_FluidSurface(benchmark::State& state) {
    Tank tank(false);
    eng::FluidMesh fill, edge;
    for (auto _ : state) {
        tank.water->BuildSurface(tank.camera->ViewRect(), fill, edge);
        benchmark::DoNotOptimize(fill.indices.data());
    }
    state.counters["triangles"] = static_cast<double>(fill.triangleCount() + edge.triangleCount());
    state.counters["cells"] =
        static_cast<double>(tank.water->field().columns() * tank.water->field().rows());
}
BENCHMARK(BM_FluidSurface)->Unit(benchmark::kMillisecond);

void BM_FluidDrawSoftware(benchmark::State& state) {
    Tank tank(true);
    for (auto _ : state) tank.render->RenderFrame();
}
BENCHMARK(BM_FluidDrawSoftware)->Unit(benchmark::kMillisecond);

}  // namespace

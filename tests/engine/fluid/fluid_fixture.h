// A world with physics and the fluid components, a walled box to pour into, and helpers
// that make a spawner and read where its droplets are. FluidScene can stand alone, so that
// one test may run two liquids side by side.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene.h"
#include "engine/fluid/fluid_components.h"
#include "engine/fluid/fluid_droplet.h"
#include "engine/fluid/fluid_spawner.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders_2d.h"

namespace fluid_test {

struct FluidScene {
    FluidScene() {
        eng::RegisterPhysicsComponents();
        eng::RegisterFluidComponents();
        physics = &eng::PhysicsWorld::Install(world);
    }

    eng::GameObject* Wall(const char* name, eng::Vec2 at, eng::Vec2 size) {
        eng::GameObject* go = world.CreateObject(name);
        go->transform().SetPosition({at, 0.0f});
        go->AddComponent<eng::BoxCollider2D>()->SetSize(size);
        return go;
    }
    /// A floor from x = -w/2 to w/2 at y = 0 with walls up to y = 3.
    void Box(float width) {
        Wall("Floor", {0.0f, -0.25f}, {width + 1.0f, 0.5f});
        Wall("Left", {-width * 0.5f - 0.25f, 1.5f}, {0.5f, 3.0f});
        Wall("Right", {width * 0.5f + 0.25f, 1.5f}, {0.5f, 3.0f});
    }
    eng::FluidSpawner* Spawner(eng::Vec2 at, int prewarm = 0, int maxCount = 2000) {
        eng::GameObject* go = world.CreateObject("Water");
        go->transform().SetPosition({at, 0.0f});
        auto* spawner = go->AddComponent<eng::FluidSpawner>();
        spawner->prewarm = prewarm;
        spawner->maxCount = maxCount;
        return spawner;
    }
    /// Whole frames of one fixed step each.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Frame(eng::Time::kFixedDeltaTime);
    }
    static std::vector<eng::Vec2> Positions(const eng::FluidSpawner& spawner) {
        std::vector<eng::Vec2> out;
        for (const eng::FluidDroplet* d : spawner.activeDroplets())
            out.push_back(d->transform().position().xy());
        return out;
    }

    eng::World world;
    eng::PhysicsWorld* physics = nullptr;
};

class FluidWorld : public ::testing::Test, public FluidScene {};

}  // namespace fluid_test

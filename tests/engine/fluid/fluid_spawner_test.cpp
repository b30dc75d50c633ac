// The droplet pool and the spout: idle droplets first, new ones up to the limit, sinks
// that make droplets idle, droplets cloned from a template or placed in the scene, and a
// spout that lets one out every interval in the direction it points.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/fluid/fluid_fixture.h"

namespace {

using eng::GameObject;
using eng::Vec2;

class FluidPool : public fluid_test::FluidWorld {};

TEST_F(FluidPool, IdleDropletsFirstThenNewOnesUpToTheLimit) {
    eng::FluidSpawner* water = Spawner({0, 2}, 3, 5);
    Steps(1);  // the pool is made when the spawner starts
    EXPECT_EQ(water->idleCount(), 3);
    EXPECT_EQ(water->madeCount(), 3);
    EXPECT_EQ(water->activeCount(), 0);

    std::vector<GameObject*> shot;
    for (int i = 0; i < 5; ++i) shot.push_back(water->Spawn({0.3f * i, 2.0f}, {}));
    ASSERT_EQ(std::count(shot.begin(), shot.end(), nullptr), 0);
    EXPECT_EQ(water->madeCount(), 5);
    EXPECT_EQ(water->activeCount(), 5);
    EXPECT_EQ(water->Spawn({0, 2}, {}), nullptr);  // every droplet is in flight

    shot[2]->SetActive(false);  // what a sink does
    EXPECT_EQ(water->idleCount(), 1);
    EXPECT_EQ(water->activeCount(), 4);
    GameObject* again = water->Spawn({1.0f, 1.5f}, {0.5f, 0.0f});
    EXPECT_EQ(again, shot[2]);
    EXPECT_EQ(water->madeCount(), 5);
    auto* body = again->GetComponent<eng::Rigidbody2D>();
    EXPECT_EQ(body->position(), (Vec2{1.0f, 1.5f}));
    EXPECT_EQ(body->velocity(), (Vec2{0.5f, 0.0f}));
    EXPECT_EQ(again->transform().position().xy(), (Vec2{1.0f, 1.5f}));
}

TEST_F(FluidPool, MadeDropletsAreTaggedSmallSlipperyBodiesThatDoNotBounce) {
    Box(2.0f);
    eng::FluidSpawner* water = Spawner({0, 1});
    water->dropletLayer = "Ignore Raycast";
    GameObject* drop = water->Spawn({0.0f, 1.0f}, {});
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->tag(), "Metaball_liquid");
    EXPECT_EQ(drop->layer(), world.layers().NameToLayer("Ignore Raycast"));
    auto* circle = drop->GetComponent<eng::CircleCollider2D>();
    ASSERT_TRUE(circle);
    // Sizes vary a little around dropletRadius, so that a pool flows level.
    EXPECT_NEAR(circle->radius(), water->dropletRadius, water->dropletRadius * 0.31f);
    EXPECT_LE(circle->friction(), 0.05f);
    EXPECT_EQ(circle->bounciness(), 0.0f);
    EXPECT_FLOAT_EQ(drop->GetComponent<eng::FluidDroplet>()->radius(), circle->radius());

    // Dropped a metre onto the floor, it stays there.
    auto* body = drop->GetComponent<eng::Rigidbody2D>();
    bool landed = false;
    float rebound = 0.0f;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        landed = landed || body->position().y < circle->radius() + 0.01f;
        if (landed) rebound = std::max(rebound, body->velocity().y);
    }
    EXPECT_TRUE(landed);
    EXPECT_LT(rebound, 0.05f);
}

TEST_F(FluidPool, DropletsCloneTheTemplateWhenThereIsOne) {
    eng::FluidSpawner* water = Spawner({0, 0});
    GameObject* honey = world.CreateObject("Honey", &water->transform());
    honey->SetActive(false);
    honey->SetTag("Honey");
    honey->transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    honey->AddComponent<eng::Rigidbody2D>();
    honey->AddComponent<eng::CircleCollider2D>()->SetRadius(0.06f);
    water->dropletTemplate = honey;

    GameObject* drop = water->Spawn({0.5f, 0.5f}, {});
    ASSERT_TRUE(drop);
    EXPECT_NE(drop, honey);
    EXPECT_EQ(drop->tag(), "Honey");
    ASSERT_TRUE(drop->GetComponent<eng::FluidDroplet>());
    EXPECT_FLOAT_EQ(drop->GetComponent<eng::FluidDroplet>()->radius(), 0.12f);
    EXPECT_FALSE(honey->activeSelf());
    EXPECT_EQ(water->activeCount(), 1);
}

TEST_F(FluidPool, DropletsPlacedUnderASpawnerAreItsOwn) {
    eng::FluidSpawner* water = Spawner({0, 0});
    std::vector<GameObject*> placed;
    for (int i = 0; i < 2; ++i) {
        GameObject* go = world.CreateObject("Drop", &water->transform());
        go->AddComponent<eng::Rigidbody2D>();
        go->AddComponent<eng::CircleCollider2D>()->SetRadius(0.1f);
        go->AddComponent<eng::FluidDroplet>();
        placed.push_back(go);
    }
    EXPECT_EQ(water->activeCount(), 2);
    EXPECT_EQ(placed[0]->GetComponent<eng::FluidDroplet>()->spawner(), water);
    placed[1]->SetActive(false);
    EXPECT_EQ(water->idleCount(), 1);
    EXPECT_EQ(water->Spawn({0, 1}, {}), placed[1]);
    EXPECT_EQ(water->madeCount(), 0);  // nothing new was made
}

TEST_F(FluidPool, TheSpoutLetsOneOutEveryIntervalWhereItPoints) {
    eng::FluidSpawner* water = Spawner({0, 3});
    GameObject* spout = world.CreateObject("Spout");
    spout->transform().SetPosition({1.0f, 4.0f, 0.0f});
    spout->transform().SetRotation(90.0f);
    water->emitPoint = spout;
    water->dropInterval = 0.1f;
    water->dropVelocity = {0.0f, -2.0f};  // down in the spout's frame: +x once it is turned
    water->dropSpread = 0.0f;
    Steps(3);
    EXPECT_EQ(water->activeCount(), 0);

    water->StartDrop();
    Steps(1);
    ASSERT_EQ(water->activeCount(), 1);
    // Let out at the spout, then one step along at 2 m/s.
    GameObject& first = water->activeDroplets().front()->gameObject();
    EXPECT_NEAR(first.transform().position().x, 1.0f + 2.0f * eng::Time::kFixedDeltaTime, 1e-3f);
    EXPECT_NEAR(first.transform().position().y, 4.0f, 0.01f);
    EXPECT_NEAR(first.GetComponent<eng::Rigidbody2D>()->velocity().x, 2.0f, 0.01f);
    Steps(49);  // a second in all
    EXPECT_NEAR(water->activeCount(), 10, 1);
    water->StopDrop();
    int before = water->activeCount();
    Steps(20);
    EXPECT_EQ(water->activeCount(), before);
}

TEST_F(FluidPool, DestroyedDropletsLeaveAndASpawnerMayGoFirst) {
    GameObject* elsewhere = world.CreateObject("Elsewhere");
    eng::FluidSpawner* water = Spawner({0, 0}, 0, 3);
    water->dropletParent = elsewhere;
    GameObject* a = water->Spawn({0, 1}, {});
    GameObject* b = water->Spawn({1, 1}, {});
    world.Destroy(a);
    Steps(1);
    EXPECT_EQ(water->activeCount(), 1);
    EXPECT_EQ(water->activeDroplets().front(), b->GetComponent<eng::FluidDroplet>());
    EXPECT_TRUE(water->Spawn({2, 1}, {}));
    EXPECT_FALSE(water->Spawn({3, 1}, {}));  // three made, one gone: the pool is smaller

    world.Destroy(&water->gameObject());
    Steps(2);
    ASSERT_TRUE(b->IsAlive());
    EXPECT_EQ(b->GetComponent<eng::FluidDroplet>()->spawner(), nullptr);
    b->SetActive(false);
    b->SetActive(true);
    Steps(2);
}

}  // namespace

// The water cannon and the droplet emitters: the pool made at the start, the pace of the
// shots, the push toward the target, the sinks giving droplets back, and a cannon whose every
// droplet is out waiting for one to come back.
#include <gtest/gtest.h>

#include <vector>

#include "engine/fluid/fluid_components.h"
#include "engine/fluid/fluid_droplet.h"
#include "engine/fluid/fluid_spawner.h"
#include "game/mechanics/water/cannon_object.h"
#include "game/mechanics/water/droplet_sinks.h"
#include "game/mechanics/water/pooling_obj.h"
#include "physics_fixture.h"

namespace {

using eng::Vec2;
using physics_level::PhysicsLevelWorld;

class WaterTest : public PhysicsLevelWorld {
  protected:
    /// An inactive droplet template far off the scene.
    eng::GameObject* Droplet(const std::string& name) {
        eng::GameObject* drop = Circle(name, {-20, 0}, "Metaball_liquid", 0.1f);
        drop->SetActive(false);
        return drop;
    }
    /// The droplets under `parent` now in play.
    static int InPlay(const eng::GameObject* parent) {
        int n = 0;
        for (eng::Transform* child : parent->transform().children())
            if (child->gameObject().activeSelf()) ++n;
        return n;
    }
    static int Made(const eng::GameObject* parent) {
        return static_cast<int>(parent->transform().children().size());
    }

    pondra::CannonObject* Cannon(int count, int maxCount) {
        water = Object("Water", {0, 0});
        muzzle = Object("Muzzle", {0, 4});
        eng::GameObject* go = Object("Cannon", {0, 4});
        go->SetActive(false);  // its fields are set before it wakes, as a template's are
        auto* cannon = go->AddComponent<pondra::CannonObject>();
        cannon->objPools = {Droplet("Blue"), Droplet("Green")};
        cannon->_tranform = water;
        cannon->initPoint = muzzle;
        cannon->count = count;
        cannon->maxCount = maxCount;
        go->SetActive(true);
        return cannon;
    }

    eng::GameObject* water = nullptr;
    eng::GameObject* muzzle = nullptr;
};

TEST_F(WaterTest, TheCannonMakesItsPoolAndShootsEveryShotIntervalWhileDropping) {
    pondra::CannonObject* cannon = Cannon(3, 120);
    Frame();
    EXPECT_EQ(Made(water), 6);  // three of each template, idle at the muzzle
    EXPECT_EQ(cannon->countDrop, 6);
    EXPECT_EQ(InPlay(water), 0);
    cannon->StartDrop();
    // 0.4165 s a shot: 2 s see four shots after the one the start schedules.
    Seconds(2.05f);
    EXPECT_EQ(InPlay(water), 4);
    cannon->StopDrop();
    Seconds(1.0f);
    EXPECT_EQ(InPlay(water), 5);  // the shot under way still comes, then the loop ends
    cannon->StartDrop();
    Seconds(1.0f);
    EXPECT_EQ(InPlay(water), 5);  // dropping again alone does not restart it
    cannon->StartShoot();
    Seconds(1.0f);
    EXPECT_EQ(InPlay(water), 7);
}

TEST_F(WaterTest, ADropletLeavesFromTheMuzzleStillOrPushedTowardTheTarget) {
    physics.SetGravity({0, 0});
    pondra::CannonObject* cannon = Cannon(1, 120);
    Frame();
    eng::GameObject* shot = cannon->getWater();
    ASSERT_NE(shot, nullptr);
    EXPECT_NEAR(At(shot).x, 0.0f, 1e-4f);
    EXPECT_NEAR(At(shot).y, 4.0f, 1e-4f);
    Frames(3);
    EXPECT_NEAR(Body(shot).velocity().Length(), 0.0f, 1e-4f);
    cannon->force = 2;
    cannon->tar = Object("Pan", {3, 0});
    eng::GameObject* pushed = cannon->getWater();
    ASSERT_NE(pushed, nullptr);
    Frames(3);
    const Vec2 v = Body(pushed).velocity();
    ASSERT_GT(v.Length(), 0.01f);
    EXPECT_NEAR(v.x / v.Length(), 0.6f, 1e-3f);  // along (3, -4)
    EXPECT_NEAR(v.y / v.Length(), -0.8f, 1e-3f);
}

TEST_F(WaterTest, ACannonWithEveryDropletOutWaitsForASinkToReturnOne) {
    physics.SetGravity({0, 0});
    pondra::CannonObject* cannon = Cannon(1, 3);
    eng::GameObject* sink = Trigger("Drain", {0, -3}, {4, 1});
    sink->AddComponent<pondra::RemoveBullet>();
    Frame();
    std::vector<eng::GameObject*> shots;
    for (int i = 0; i < 3; ++i) shots.push_back(cannon->getWater());
    ASSERT_NE(shots[2], nullptr);  // the third is a new copy: two made, three allowed
    EXPECT_EQ(cannon->countDrop, 3);
    EXPECT_EQ(cannon->getWater(), nullptr);
    EXPECT_EQ(InPlay(water), 3);
    // One flies into the drain and comes back; the cannon can shoot it again.
    Body(shots[0]).SetVelocity({0, -10});
    Seconds(1.0f);
    EXPECT_FALSE(shots[0]->activeSelf());
    EXPECT_EQ(cannon->listWaters.size(), 1u);
    EXPECT_EQ(cannon->getWater(), shots[0]);
    EXPECT_EQ(cannon->countDrop, 3);
}

TEST_F(WaterTest, SinksTakeOnlyLiquid) {
    physics.SetGravity({0, 0});
    pondra::CannonObject* cannon = Cannon(1, 10);
    eng::GameObject* sink = Trigger("Drain", {0, 0}, {2, 2});
    sink->AddComponent<pondra::RemoveBullet>();
    eng::GameObject* crate = Rigid("Crate", {0, 0}, "Block", {0.4f, 0.4f});
    Seconds(0.3f);
    EXPECT_TRUE(crate->activeSelf());
    EXPECT_EQ(cannon->listWaters.size(), 2u);
}

TEST_F(WaterTest, EmittersLetADropletOutEveryDelayAfterTheirFirstSecond) {
    water = Object("Water", {0, 0});
    eng::GameObject* go = Object("Tap", {0, 2});
    go->SetActive(false);
    auto* tap = go->AddComponent<pondra::PoolingObj>();
    tap->objPools = {Droplet("Blue")};
    tap->_tranform = water;
    tap->count = 2;
    tap->delayTime = 0.25f;
    tap->isDrop = true;
    go->SetActive(true);
    Seconds(0.95f);
    EXPECT_EQ(InPlay(water), 0);  // the first waits a second
    Seconds(0.1f);
    EXPECT_EQ(InPlay(water), 1);
    Seconds(0.6f);
    EXPECT_EQ(InPlay(water), 3);  // two idle copies, then one more made
    EXPECT_EQ(tap->countDrop, 3);
    tap->StopDrop();
    Seconds(1.0f);
    EXPECT_EQ(InPlay(water), 3);
}

TEST_F(WaterTest, TheAreaSinkGivesDropletsBackToTheEmitterAndIntoTheFluidAgain) {
    eng::RegisterFluidComponents();
    water = Object("Water", {0, 0});
    auto* fluid = water->AddComponent<eng::FluidSpawner>();
    fluid->prewarm = 0;
    eng::GameObject* drop = Droplet("Blue");
    drop->AddComponent<eng::FluidDroplet>();
    eng::GameObject* go = Object("Tap", {0, 2});
    go->SetActive(false);
    auto* tap = go->AddComponent<pondra::WaterPooling>();
    tap->waterObj = drop;
    tap->_tranform = water;
    tap->count = 1;
    tap->maxCount = 1;
    tap->delayTime = 0.1f;
    go->SetActive(true);
    Trigger("Drain", {0, -3}, {4, 1})->AddComponent<pondra::RemoveWaterArea>();
    Frame();
    tap->StartDrop();
    Seconds(1.1f);
    ASSERT_EQ(InPlay(water), 1);
    EXPECT_EQ(fluid->activeCount(), 1);  // drawn as the level's water
    // It falls into the drain and goes back to the tap, which lets it out once more.
    tap->StopDrop();
    ASSERT_TRUE(FramesUntil([&] { return tap->listWaters.size() == 1u; }, 2.0f));
    EXPECT_EQ(InPlay(water), 0);
    EXPECT_EQ(fluid->activeCount(), 0);
    tap->StartDrop();
    ASSERT_TRUE(FramesUntil([&] { return InPlay(water) == 1; }, 0.5f));
    EXPECT_EQ(fluid->activeCount(), 1);
    EXPECT_EQ(tap->countDrop, 1);
}

}  // namespace

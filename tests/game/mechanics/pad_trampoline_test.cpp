// The trampoline game: nothing moves before the first touch, the character kept up for the
// whole time wins, one that falls onto the danger loses, and the pad slides only within its
// range and grows on the win.
#include <gtest/gtest.h>

#include "engine/physics/physics_material_2d.h"
#include "game/mechanics/pad/boucing_pad.h"
#include "game/mechanics/pad/bouncy_level_control.h"
#include "game/mechanics/pad/bouncy_object.h"
#include "physics_fixture.h"

namespace {

using eng::Vec2;
using physics_level::PhysicsLevelWorld;

class TrampolineTest : public PhysicsLevelWorld {
  protected:
    void SetUp() override {
        dog = Circle("Dog", {0, 0}, "Player", 0.4f);
        eng::PhysicsMaterial2D bouncy{0.0f, 1.0f};
        bouncy.ApplyTo(*dog->GetComponent<eng::Collider2D>());
        control = Object("Game", {0, 0})->AddComponent<pondra::BouncyLevelControl>();
        control->levelMap = level;
        control->totalTime = 3.0f;
        control->bouncyObjectList = {&Body(dog)};
        control->onLose.AddListener([this] { ++losses; });
        pad = Rigid("Pad", {0, -5}, "Untagged", {2, 0.3f}, eng::BodyType2D::Kinematic);
        bouncy.ApplyTo(*pad->GetComponent<eng::Collider2D>());
        padControl = pad->AddComponent<pondra::BoucingPad>();
        padControl->bouncyLevelControl = control;
        padControl->dragObjs = {pad};
        danger = Trigger("Water", {0, -8}, {12, 1});
        danger->AddComponent<pondra::BouncyObject>()->bouncyLevelControl = control;
    }

    eng::GameObject* dog = nullptr;
    eng::GameObject* pad = nullptr;
    eng::GameObject* danger = nullptr;
    pondra::BouncyLevelControl* control = nullptr;
    pondra::BoucingPad* padControl = nullptr;
    int losses = 0;
};

TEST_F(TrampolineTest, TheCharacterWaitsForTheFirstTouch) {
    Seconds(1.0f);
    EXPECT_NEAR(At(dog).y, 0.0f, 1e-4f);
    EXPECT_FALSE(control->isStart);
}

TEST_F(TrampolineTest, KeptUpForTheWholeTimeWinsThatManySecondsAfterTheFirstTouch) {
    Press({4, 3});
    Release({4, 3});
    const double started = world.time().time;
    EXPECT_TRUE(control->isStart);
    Seconds(2.9f);
    EXPECT_EQ(level->finishes, 0);
    EXPECT_TRUE(control->canDrag);
    EXPECT_LT(At(dog).y, 0.0f);  // it fell and bounces
    Seconds(0.2f);
    ASSERT_EQ(level->finishes, 1);
    EXPECT_NEAR(level->finishedAt - started, 3.0, 0.05);
    EXPECT_TRUE(control->isFinish);
    EXPECT_FALSE(control->canDrag);
    EXPECT_EQ(losses, 0);
    Seconds(0.6f);
    EXPECT_NEAR(pad->transform().localScale().x, 1.0f, 1e-3f);  // grown to its win size
    EXPECT_NEAR(At(pad).x, 0.0f, 1e-3f);
}

TEST_F(TrampolineTest, SlidingThePadAwayDropsTheCharacterAndLoses) {
    Press({0, -5});
    for (float x = 0.5f; x <= 4.0f; x += 0.5f) MoveTo({x, -5});
    EXPECT_NEAR(At(pad).x, padControl->targetWidth, 1e-4f);  // held within its range
    EXPECT_FLOAT_EQ(padControl->targetWidth, 1.9f);          // a 9:16 screen
    Seconds(2.0f);
    EXPECT_EQ(losses, 1);
    EXPECT_TRUE(control->isLose);
    EXPECT_FALSE(danger->activeSelf());
    Seconds(1.5f);
    EXPECT_EQ(level->finishes, 0);  // the time ran out on a lost game
}

}  // namespace

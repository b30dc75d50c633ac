// Hazards and movers: the saw takes away the bodies it touches, the mover goes round its
// points and can be stopped and dropped, and the gates swing open to their stop.
#include <gtest/gtest.h>

#include <vector>

#include "game/mechanics/hazard/movable_obj.h"
#include "game/mechanics/hazard/saw.h"
#include "physics_fixture.h"

namespace {

using eng::Vec2;
using physics_level::PhysicsLevelWorld;

class SawTest : public PhysicsLevelWorld {
  protected:
    pondra::Saw* MakeSaw(Vec2 at) {
        eng::GameObject* go = Circle("Saw", at, "Untagged", 0.8f);
        Body(go).SetBodyType(eng::BodyType2D::Kinematic);
        auto* saw = go->AddComponent<pondra::Saw>();
        return saw;
    }
};

TEST_F(SawTest, SpinsItsSpeedEveryAuthoredFrame) {
    pondra::Saw* saw = MakeSaw({0, 0});
    saw->speed = 4.0f;
    Seconds(1.0f);
    // 4 degrees a sixtieth of a second, turned in 50 steps of 4.8 degrees.
    EXPECT_NEAR(saw->angle, 240.0f, 1e-2f);
    EXPECT_NEAR(saw->transform().rotation(), 240.0f - 4.8f, 1e-2f);  // the body a step behind
}

TEST_F(SawTest, TakesAwayABodyThatFallsOnItButNotTheGround) {
    MakeSaw({0, -2});
    eng::GameObject* crate = Rigid("Crate", {0, 0}, "Block", {0.6f, 0.6f});
    eng::GameObject* floor = Box("Floor", {0, -2.9f}, {6, 0.4f});
    Seconds(1.5f);
    EXPECT_FALSE(crate->activeSelf());
    EXPECT_TRUE(floor->activeSelf());
    eng::GameObject* beside = Rigid("Crate2", {2, 0}, "Block", {0.6f, 0.6f});
    Seconds(1.5f);
    EXPECT_TRUE(beside->activeSelf());  // landed on the floor, not the saw
}

class MoverTest : public PhysicsLevelWorld {
  protected:
    pondra::MovableObj* Mover(const std::vector<Vec2>& points, float speed, float delay) {
        eng::GameObject* holder = Object("Points", {0, 0});
        for (Vec2 p : points) Child("P", p, &holder->transform());
        eng::GameObject* go =
            Rigid("Bee", points.front(), "Untagged", {0.5f, 0.5f}, eng::BodyType2D::Kinematic);
        auto* mover = go->AddComponent<pondra::MovableObj>();
        mover->waypoint = holder;
        mover->speed = speed;
        mover->delay = delay;
        return mover;
    }
};

TEST_F(MoverTest, GoesRoundItsPointsRestingAtEach) {
    pondra::MovableObj* mover = Mover({{-2, 0}, {2, 0}, {2, 3}}, 0.1f, 0.5f);
    std::vector<int> order;
    std::vector<int> frames;
    int heading = mover->count;
    for (int i = 0; i < 60 * 12 && order.size() < 5; ++i) {
        Frame();
        if (mover->count != heading) {
            heading = mover->count;
            order.push_back(heading);
            frames.push_back(i);
        }
    }
    // It starts on its first point, so it heads for the second at once, and wraps round.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 0, 1, 2}));
    for (size_t i = 1; i < frames.size(); ++i)
        EXPECT_GE(frames[i] - frames[i - 1], 30) << "rests half a second at point " << order[i - 1];
}

TEST_F(MoverTest, MovesAtItsSpeedAndWaitsItsDelay) {
    pondra::MovableObj* mover = Mover({{-2, 0}, {2, 0}}, 0.05f, 1.0f);
    Frames(2);
    // Arrived at the first point at once: it rests a second before setting off.
    Seconds(0.9f);
    EXPECT_NEAR(At(&mover->gameObject()).x, -2.0f, 1e-3f);
    Seconds(1.0f);  // 3 units a second (0.05 per 1/60 s) once moving
    EXPECT_GT(At(&mover->gameObject()).x, -2.0f + 3.0f * 0.8f);
    EXPECT_LT(At(&mover->gameObject()).x, 2.0f);
}

TEST_F(MoverTest, StoppedItStaysAndDroppedItFalls) {
    pondra::MovableObj* mover = Mover({{-2, 0}, {2, 0}}, 0.05f, 0.0f);
    Seconds(0.5f);
    mover->Stop();
    const Vec2 here = At(&mover->gameObject());
    Seconds(0.5f);
    EXPECT_NEAR(At(&mover->gameObject()).x, here.x, 1e-3f);
    mover->FallDown(0.0f);
    Seconds(0.5f);
    EXPECT_LT(At(&mover->gameObject()).y, -0.5f);
    EXPECT_EQ(Body(&mover->gameObject()).bodyType(), eng::BodyType2D::Dynamic);
}

class OpenGatesTest : public ::testing::Test {
  protected:
    OpenGatesTest() {
        left = world.CreateObject("Left");
        right = world.CreateObject("Right");
        gates = world.CreateObject("Gates")->AddComponent<pondra::OpenGates>();
        gates->Gate1 = left;
        gates->Gate2 = right;
    }
    void Frames(int count, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) world.Frame(seconds);
    }

    eng::World world;
    eng::GameObject* left = nullptr;
    eng::GameObject* right = nullptr;
    pondra::OpenGates* gates = nullptr;
};

TEST_F(OpenGatesTest, SwingOpenInOppositeDirectionsUntilTheSecondShows345) {
    Frames(10);
    EXPECT_FLOAT_EQ(right->transform().localRotation(), 0.0f);  // shut until told
    gates->SetRotateOn();
    Frames(20);
    EXPECT_NEAR(left->transform().localRotation(), 6.0f, 1e-3f);
    EXPECT_NEAR(right->transform().localRotation(), -6.0f, 1e-3f);
    Frames(100);
    EXPECT_TRUE(gates->breakUpdate);
    // 345.3 already shows as 345: 49 turns of 0.3 degrees.
    EXPECT_NEAR(right->transform().localRotation(), -14.7f, 1e-3f);
    EXPECT_NEAR(left->transform().localRotation(), 14.7f, 1e-3f);
}

TEST_F(OpenGatesTest, LongFramesSwingFurtherButStopAtTheirStop) {
    gates->SetRotateOn();
    Frames(1, 1.0f / 3.0f);  // twenty authored frames at once
    EXPECT_NEAR(right->transform().localRotation(), -6.0f, 1e-3f);
    Frames(5, 1.0f / 3.0f);
    EXPECT_TRUE(gates->breakUpdate);
    EXPECT_NEAR(right->transform().localRotation(), -15.0f, 1e-3f);
    EXPECT_NEAR(left->transform().localRotation(), 15.0f, 1e-3f);
}

}  // namespace

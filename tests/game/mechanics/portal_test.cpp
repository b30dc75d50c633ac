// Teleport portals: a ball leaves the paired portal with its entry speed along that
// portal's up direction, arrivals queue and come out one at a time, and what is not a ball
// (or a portal without a partner) is let be.
#include <gtest/gtest.h>

#include "game/mechanics/ball/ball.h"
#include "game/mechanics/portal/teleport_portal.h"
#include "physics_fixture.h"

namespace {

using eng::Vec2;
using physics_level::PhysicsLevelWorld;
using pondra::TeleportPortal;

class PortalTest : public PhysicsLevelWorld {
  protected:
    void SetUp() override {
        physics.SetGravity({0, 0});  // speeds are measured without gravity's share
        entry = Portal("Entry", {-3, 0}, 0.0f);
        exit = Portal("Exit", {3, 4}, 180.0f);  // its up points down the screen
        entry->other = exit;
        exit->other = entry;
    }
    TeleportPortal* Portal(const std::string& name, Vec2 at, float turn) {
        eng::GameObject* go = Trigger(name, at, {1, 1});
        go->transform().SetRotation(turn);
        return go->AddComponent<TeleportPortal>();
    }
    /// A ball at `at` rolling at `velocity`.
    eng::GameObject* Roll(const std::string& name, Vec2 at, Vec2 velocity,
                          const std::string& tag = "Ball") {
        eng::GameObject* ball = Circle(name, at, tag, 0.2f);
        ball->transform().SetLocalScale({0.5f, 0.5f, 1.0f});
        Body(ball).SetVelocity(velocity);
        return ball;
    }
    /// Frames until the ball is out of the exit portal and grown back.
    bool ThroughTheExit(eng::GameObject* ball, float seconds = 3.0f) {
        bool left = false;
        return FramesUntil(
            [&] {
                if (!ball->activeSelf()) left = true;
                return left && ball->activeSelf() && !exit->isUsing;
            },
            seconds);
    }

    TeleportPortal* entry = nullptr;
    TeleportPortal* exit = nullptr;
};

TEST_F(PortalTest, ABallComesOutWithItsEntrySpeedAlongTheExitsUpDirection) {
    eng::GameObject* ball = Roll("Ball", {-5, 0}, {5, 0});
    ASSERT_TRUE(ThroughTheExit(ball));
    EXPECT_NEAR(At(ball).x, 3.0f, 0.1f);
    const Vec2 v = Body(ball).velocity();
    EXPECT_NEAR(v.x, 0.0f, 1e-3f);
    EXPECT_NEAR(v.y, -5.0f, 1e-3f);
    EXPECT_EQ(Body(ball).bodyType(), eng::BodyType2D::Dynamic);
    EXPECT_NEAR(ball->transform().localScale().x, 0.5f, 1e-4f);  // its own size again
    EXPECT_TRUE(entry->currentObjs.empty());
}

TEST_F(PortalTest, TheSpeedDoesNotDependOnTheWayItCameIn) {
    eng::GameObject* ball = Roll("Ball", {-3, 3}, {0, -3});  // from above, slower
    ASSERT_TRUE(ThroughTheExit(ball));
    EXPECT_NEAR(Body(ball).velocity().y, -3.0f, 1e-3f);
    EXPECT_NEAR(Body(ball).velocity().x, 0.0f, 1e-3f);
}

TEST_F(PortalTest, ArrivalsQueueAndTheSecondComesOutOnlyAfterTheFirstHasGrownBack) {
    eng::GameObject* first = Roll("First", {-5, 0}, {5, 0});
    eng::GameObject* second = Roll("Second", {-3, 2}, {0, -5});
    double firstOut = -1, firstGrown = -1, secondOut = -1;
    bool firstGone = false, secondGone = false;
    for (int i = 0; i < 300 && secondOut < 0; ++i) {
        Frame();
        const double now = world.time().time;
        if (!first->activeSelf()) firstGone = true;
        if (!second->activeSelf()) secondGone = true;
        if (firstGone && first->activeSelf() && firstOut < 0) firstOut = now;
        if (firstOut >= 0 && firstGrown < 0 &&
            std::abs(first->transform().localScale().x - 0.5f) < 1e-4f)
            firstGrown = now;
        if (secondGone && second->activeSelf() && secondOut < 0) secondOut = now;
    }
    ASSERT_GE(firstOut, 0);
    ASSERT_GE(secondOut, 0);
    EXPECT_GT(secondOut, firstGrown);
    EXPECT_GE(secondOut - firstOut, TeleportPortal::kReleaseGap);
    EXPECT_TRUE(exit->queue.empty());
}

TEST_F(PortalTest, OtherTagsPassThrough) {
    eng::GameObject* crate = Roll("Crate", {-5, 0}, {5, 0}, "Block");
    Seconds(1.0f);
    EXPECT_TRUE(crate->activeSelf());
    EXPECT_GT(At(crate).x, -1.0f);  // rolled on through
    EXPECT_TRUE(entry->currentObjs.empty());
    EXPECT_FALSE(entry->isChecking);
}

TEST_F(PortalTest, ABallTouchingThePortalTwiceIsSwallowedOnce) {
    // A second trigger on the portal: the ball enters both at once.
    eng::GameObject* rim = Child("Rim", {-3, 0}, &entry->transform());
    rim->AddComponent<eng::BoxCollider2D>()->SetIsTrigger(true);
    eng::GameObject* ball = Roll("Ball", {-3, 0}, {0, 0});
    Frames(2);
    EXPECT_EQ(entry->currentObjs.size(), 1u);
    ASSERT_TRUE(ThroughTheExit(ball));
    EXPECT_TRUE(exit->queue.empty());
}

TEST_F(PortalTest, ABallComingOutInsideTheExitIsNotSwallowedAgain) {
    eng::GameObject* ball = Roll("Ball", {-3, 0}, {0, 0});  // comes out at rest: it stays
    ASSERT_TRUE(ThroughTheExit(ball));
    Seconds(1.0f);
    EXPECT_TRUE(ball->activeSelf());
    EXPECT_TRUE(exit->currentObjs.empty());
    EXPECT_NEAR(At(ball).y, 4.2f, 0.05f);  // still just above the exit's mouth
}

TEST_F(PortalTest, APortalWithoutAPartnerTakesNoBall) {
    entry->other = nullptr;
    eng::GameObject* ball = Roll("Ball", {-5, 0}, {5, 0});
    Seconds(1.0f);
    EXPECT_TRUE(ball->activeSelf());
    EXPECT_GT(At(ball).x, -1.0f);
}

TEST_F(PortalTest, ACannonBallTravellingIsNotFreeForItsCannon) {
    eng::GameObject* ball = Roll("Ball", {-5, 0}, {5, 0});
    auto* cannonBall = ball->AddComponent<pondra::Ball>();
    EXPECT_FALSE(cannonBall->IsReady());
    ASSERT_TRUE(FramesUntil([&] { return !ball->activeSelf(); }, 2.0f));
    EXPECT_FALSE(cannonBall->IsReady());  // inactive, but on its way
    ASSERT_TRUE(ThroughTheExit(ball));
    ball->SetActive(false);
    EXPECT_TRUE(cannonBall->IsReady());
}

}  // namespace

// Springs, the moveable pad's track and the patrolling platform.
#include <gtest/gtest.h>

#include <vector>

#include "game/mechanics/pad/moveable_pad.h"
#include "game/mechanics/pad/moveable_platform.h"
#include "physics_fixture.h"

namespace {

using eng::Vec2;
using physics_level::PhysicsLevelWorld;

class PlatformTest : public PhysicsLevelWorld {};

TEST_F(PlatformTest, PatrolsItsWaypointsBackAndForth) {
    eng::GameObject* go =
        Rigid("Platform", {-2, 0}, "Untagged", {1, 0.2f}, eng::BodyType2D::Kinematic);
    eng::GameObject* holder = Object("Way", {0, 0});
    Child("P1", {0, 0}, &holder->transform());
    Child("P2", {2, 0}, &holder->transform());
    auto* platform = go->AddComponent<pondra::MoveablePlatform>();
    platform->wayPointHolder = holder;
    platform->speed = 0.1f;  // units per physics step: 2 units in 20 steps
    std::vector<float> arrivals;
    // No waypoint index is -1, so the first change of count only records the starting target and
    // is not taken for an arrival.
    int heading = -1;
    // Six legs of 2 units take about 120 physics steps, well under 600 frames; the cap only ends
    // the loop if the platform gets stuck.
    for (int i = 0; i < 600 && arrivals.size() < 6; ++i) {
        Frame();
        if (platform->count != heading) {
            if (heading >= 0) arrivals.push_back(At(go).x);
            heading = platform->count;
        }
    }
    // Must stop the test here, since the loop below reads six entries whatever the size.
    ASSERT_EQ(arrivals.size(), 6u);
    // The holder has only two children: the platform's own start at x = -2 serves as waypoint 0,
    // which is why the way back ends there.
    const float expected[] = {0, 2, 0, -2, 0, 2};  // waypoints 1, 2, 1, 0, 1, 2
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(arrivals[i], expected[i], 0.06f) << i;
}

TEST_F(PlatformTest, AHeldPlatformWaitsForActive) {
    eng::GameObject* go =
        Rigid("Platform", {-2, 0}, "Untagged", {1, 0.2f}, eng::BodyType2D::Kinematic);
    eng::GameObject* holder = Object("Way", {0, 0});
    Child("P1", {2, 0}, &holder->transform());
    auto* platform = go->AddComponent<pondra::MoveablePlatform>();
    platform->wayPointHolder = holder;
    platform->speed = 0.1f;
    platform->canMove = false;
    // Unheld, it would cover far more than a unit in this time, so staying at -2 shows the hold.
    Seconds(1.0f);
    EXPECT_NEAR(At(go).x, -2.0f, 1e-4f);
    platform->Active();
    // About 25 steps of 0.1 carry it some 2.5 units, past -1 but short of the waypoint at 2.
    Seconds(0.5f);
    EXPECT_GT(At(go).x, -1.0f);
}

class PadTest : public PhysicsLevelWorld {};

TEST_F(PadTest, ASpringKicksWhatLandsOnItAndItsPadBobs) {
    eng::GameObject* padBody =
        Rigid("Pad", {0, -5}, "Untagged", {2, 0.3f}, eng::BodyType2D::Kinematic);
    auto* moveable = padBody->AddComponent<pondra::MoveablePad>();
    moveable->force = 2000.0f;
    auto* spring = padBody->AddComponent<pondra::SpringPad>();
    spring->pad = moveable;
    eng::GameObject* ball = Circle("Ball", {0, -3}, "Ball", 0.3f);
    float highest = -100.0f;
    bool landed = false;
    for (int i = 0; i < 120; ++i) {
        Frame();
        if (moveable->isPushing) landed = true;
        // Heights count only from the landing on, when the ball's centre is near -4.55 (pad top
        // -4.85 plus radius 0.3), so passing -3 takes a real kick.
        if (landed) highest = std::max(highest, At(ball).y);
    }
    EXPECT_TRUE(landed);
    EXPECT_GT(highest, -3.0f);  // sent higher than it fell from
    EXPECT_FALSE(moveable->isPushing);
    EXPECT_NEAR(At(padBody).y, -5.0f, 1e-3f);  // back at rest after the bob
}

TEST_F(PadTest, APadFollowsTheFingerAlongItsTrackAndStopsAtItsEnds) {
    eng::GameObject* a = Object("A", {-2, -3});
    eng::GameObject* b = Object("B", {2, -1});
    eng::GameObject* padBody =
        Rigid("Pad", {0, -2}, "Untagged", {1, 0.4f}, eng::BodyType2D::Kinematic);
    auto* moveable = padBody->AddComponent<pondra::MoveablePad>();
    moveable->pointA = a;
    moveable->pointB = b;
    Press({0, -2});
    EXPECT_TRUE(moveable->isPressing);
    MoveTo({1, 3});  // far above the track: only x counts on a shallow track
    Seconds(0.5f);
    // The track rises 2 over a width of 4; x = 1 is three quarters along, giving y = -3 + 0.75 * 2
    // = -1.5.
    EXPECT_NEAR(At(padBody).x, 1.0f, 0.02f);
    EXPECT_NEAR(At(padBody).y, -1.5f, 0.02f);
    MoveTo({6, 0});
    Seconds(0.5f);
    EXPECT_NEAR(At(padBody).x, 2.0f, 0.02f);  // held at the track's end
    EXPECT_NEAR(At(padBody).y, -1.0f, 0.02f);
    Release({6, 0});
    EXPECT_FALSE(moveable->isPressing);
    // The far side of the track, so a pad still following would visibly leave x = 2.
    MoveTo({-6, 0});
    Seconds(0.3f);
    EXPECT_NEAR(At(padBody).x, 2.0f, 0.02f);  // let go: it stays
}

}  // namespace

// Joints: a hinge holds its anchor, a distance joint its length (or only its maximum), a
// target joint pulls toward its target, and a joint whose other body goes away lets go.
#include "physics_fixture.h"

namespace physics_test {
namespace {

using eng::Vec2;

// Each test places bodies, attaches a joint and steps the world, then checks a length, angle or
// position that the joint should hold. Joints that configure themselves take anchors and lengths
// from where the bodies stand, so bodies are positioned before the joint is added. Many of the
// tolerances are small allowances for solver error, while the looser bounds show that the body
// really moved. Where the state must hold throughout the motion, it is checked after every step
// and not just at the end.
class JointsTest : public PhysicsTest {
  protected:
    /// A 2x0.5 plank centred at `position` with a dynamic body.
    eng::GameObject* Plank(const std::string& name, Vec2 position) {
        eng::GameObject* go = Object(name, position);
        go->AddComponent<eng::Rigidbody2D>();
        go->AddComponent<eng::BoxCollider2D>()->SetSize({2, 0.5f});
        return go;
    }
    static Vec2 WorldPoint(eng::GameObject* go, Vec2 local) {
        // The local point follows the plank's rotation, so a fixed local end can be tracked while
        // the plank swings.
        return go->transform().TransformPoint({local, 0}).xy();
    }
};

TEST_F(JointsTest, HingeToTheWorldKeepsItsAnchorWhileThePlankSwings) {
    eng::GameObject* plank = Plank("Plank", {1, 0});
    auto* hinge = plank->AddComponent<eng::HingeJoint2D>();
    // The plank is 2 wide and centred at x = 1, so local x = -1 lands on world x = 0. The
    // connected anchor, which is not set here, is expected to come out as that same point.
    hinge->SetAnchor({-1, 0});  // the plank's left end, at the world origin
    ASSERT_TRUE(hinge->isActive());
    float lowest = 0.0f;
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        Vec2 pivot = WorldPoint(plank, {-1, 0});
        ASSERT_NEAR(pivot.x, 0.0f, 0.02f) << "step " << i;
        ASSERT_NEAR(pivot.y, 0.0f, 0.02f) << "step " << i;
        lowest = std::min(lowest, plank->transform().position().y);
    }
    // The centre is 1 unit from the pivot, so -1 is the lowest it can reach and -0.9 means nearly
    // straight down.
    EXPECT_LT(lowest, -0.9f);  // it swung down, it did not just hang there
    EXPECT_EQ(hinge->connectedAnchor(), (Vec2{0, 0}));
}

TEST_F(JointsTest, HingeBetweenTwoBodiesWithAMotorTurnsOneAgainstTheOther) {
    eng::GameObject* base = Plank("Base", {0, 0});
    // A static base gives the motor something fixed to turn against, so the joint angle is the
    // wheel's own rotation.
    Body(base).SetBodyType(eng::BodyType2D::Static);
    eng::GameObject* wheel = Plank("Wheel", {0, 0});
    auto* hinge = wheel->AddComponent<eng::HingeJoint2D>();
    hinge->SetConnectedBody(&Body(base));
    hinge->SetUseMotor(true);
    hinge->SetMotorSpeed(90);
    Steps(50);
    // 50 steps of 0.02 s make one second, and 90 degrees per second for one second gives 90
    // degrees.
    EXPECT_NEAR(hinge->jointAngle(), 90.0f, 3.0f);
    EXPECT_NEAR(wheel->transform().position().x, 0.0f, 0.02f);
    hinge->SetUseLimits(true);
    // The wheel is already about 80 degrees past the new upper limit and the motor still drives it
    // outward, so the limit has to pull it back against the motor.
    hinge->SetLimits(-10, 10);
    Steps(50);
    EXPECT_LE(hinge->jointAngle(), 12.0f);
}

TEST_F(JointsTest, DistanceJointKeepsItsMeasuredLength) {
    eng::GameObject* bob = Ball("Bob", {0, -2});
    auto* rope = bob->AddComponent<eng::DistanceJoint2D>();
    rope->SetConnectedAnchor({0, 0});
    ASSERT_TRUE(rope->isActive());
    // No length was set: 2 is the measured distance from the bob at y = -2 to the anchor at the
    // origin.
    EXPECT_NEAR(rope->distance(), 2.0f, 1e-5f);
    Body(bob).SetVelocity({4, 0});
    for (int i = 0; i < 200; ++i) {
        Steps(1);
        ASSERT_NEAR(bob->transform().position().xy().Length(), 2.0f, 0.02f) << "step " << i;
    }
}

TEST_F(JointsTest, MaxDistanceOnlyLetsTheBodyComeCloser) {
    eng::GameObject* bob = Ball("Bob", {0, -2});
    auto* rope = bob->AddComponent<eng::DistanceJoint2D>();
    rope->SetConnectedAnchor({0, 0});
    rope->SetMaxDistanceOnly(true);
    // Setting a length by hand switches automatic measuring off; otherwise the rope would take the
    // current distance of 2 and have no slack.
    rope->SetDistance(2.5f);  // a slack rope
    EXPECT_FALSE(rope->autoConfigureDistance());
    Body(bob).SetVelocity({0, 3});
    float nearest = 10.0f, farthest = 0.0f;
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        float d = bob->transform().position().xy().Length();
        nearest = std::min(nearest, d);
        farthest = std::max(farthest, d);
    }
    // The bob starts 2 units away, so coming nearer than 1.8 shows that the rope does not push
    // back as a rigid rod would.
    EXPECT_LT(nearest, 1.8f);
    EXPECT_LT(farthest, 2.52f);
    EXPECT_GT(farthest, 2.4f);  // it fell until the rope caught it
}

TEST_F(JointsTest, TargetJointPullsItsAnchorToTheTarget) {
    eng::GameObject* pen = Ball("Pen", {0, 0});
    // Without gravity there is no steady load to hold the ball off its target, so the final
    // position can be checked closely.
    Body(pen).SetGravityScale(0);
    auto* pull = pen->AddComponent<eng::TargetJoint2D>();
    EXPECT_EQ(pull->target(), (Vec2{0, 0}));  // starts where its anchor is
    pull->SetTarget({3, 1});
    Steps(100);
    EXPECT_NEAR(pen->transform().position().x, 3.0f, 0.05f);
    EXPECT_NEAR(pen->transform().position().y, 1.0f, 0.05f);
}

TEST_F(JointsTest, JointWithoutARigidbodyOrWithItsBodyGoneStaysOff) {
    eng::GameObject* loose = StaticBox("Loose", {10, 0}, {1, 1});
    // The joint component is still added without a rigidbody; it just stays inactive.
    EXPECT_FALSE(loose->AddComponent<eng::HingeJoint2D>()->isActive());

    eng::GameObject* anchor = Plank("Anchor", {0, 3});
    Body(anchor).SetBodyType(eng::BodyType2D::Static);
    eng::GameObject* hanging = Ball("Hanging", {0, 1});
    auto* rope = hanging->AddComponent<eng::DistanceJoint2D>();
    rope->SetConnectedBody(&Body(anchor));
    ASSERT_TRUE(rope->isActive());
    Steps(20);
    // The rope's measured length is 2, from y = 3 to y = 1, so the ball should hang where it
    // started.
    EXPECT_NEAR(hanging->transform().position().y, 1.0f, 0.05f);
    world.Destroy(anchor);
    Steps(1);
    // Read after one step, once the destroyed body has taken the joint out of action, though the
    // rope component itself lives on.
    EXPECT_FALSE(rope->isActive());
    Steps(20);
    EXPECT_LT(hanging->transform().position().y, 0.5f);  // it falls free
}

TEST_F(JointsTest, DisablingAJointReleasesAndEnablingRestoresIt) {
    eng::GameObject* bob = Ball("Bob", {0, -2});
    auto* rope = bob->AddComponent<eng::DistanceJoint2D>();
    rope->SetConnectedAnchor({0, 0});
    Steps(10);
    EXPECT_NEAR(bob->transform().position().y, -2.0f, 0.02f);
    rope->SetEnabled(false);
    EXPECT_FALSE(rope->isActive());
    Steps(20);
    EXPECT_LT(bob->transform().position().y, -2.5f);
    rope->SetEnabled(true);
    // The bob has fallen straight down from x = 0, so its distance to the origin is simply -y.
    // That is now over 2.5, not the earlier length of 2.
    EXPECT_TRUE(rope->isActive());
    // Made again where the bob now is, with the length measured anew.
    EXPECT_NEAR(rope->distance(), -bob->transform().position().y, 1e-3f);
}

}  // namespace
}  // namespace physics_test

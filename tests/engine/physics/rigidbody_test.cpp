// Rigidbodies: gravity and its per-body override, poses set by code, kinematic moves, axis
// locks, mass, simulation switches, and colliders on children and scaled objects.
#include "physics_fixture.h"

namespace physics_test {
namespace {

using eng::Vec2;

class RigidbodyTest : public PhysicsTest {};

// Fifty steps of 0.02 s make one second, so the speed equals the gravity. Adding up speed in steps
// falls slightly further than the exact 4.905 units, by about 0.1 if each step moves with its new
// speed, and the tolerance of 0.15 leaves room for that.
TEST_F(RigidbodyTest, FallsUnderWorldGravityAndWritesItsPoseBack) {
    eng::GameObject* ball = Ball("Ball", {0, 10});
    Steps(50);  // one second
    EXPECT_NEAR(Body(ball).velocity().y, -9.81f, 0.05f);
    EXPECT_NEAR(ball->transform().position().y, 10.0f - 0.5f * 9.81f, 0.15f);
    // Compared exactly, since the transform must hold the body's own position and not a value
    // worked out separately.
    EXPECT_EQ(ball->transform().position().xy(), Body(ball).position());
}

struct GravityCase {
    const char* name;
    Vec2 gravity;
    float mass;
};

class GravityOverrideTest : public RigidbodyTest,
                            public ::testing::WithParamInterface<GravityCase> {};

// After one second from rest the velocity equals the acceleration, so it can be compared with the
// override directly. The masses range from 0.3 to 5 and must make no difference.
TEST_P(GravityOverrideTest, BodyAcceleratesAlongItsOwnGravityWhateverItsMass) {
    eng::GameObject* block = Object("Block", {0, 0});
    auto* rb = block->AddComponent<eng::Rigidbody2D>();
    block->AddComponent<eng::BoxCollider2D>();
    rb->SetMass(GetParam().mass);
    rb->SetGravityOverride(GetParam().gravity);
    Steps(50);
    EXPECT_NEAR(rb->velocity().x, GetParam().gravity.x, 0.05f) << GetParam().name;
    EXPECT_NEAR(rb->velocity().y, GetParam().gravity.y, 0.05f) << GetParam().name;
    rb->ClearGravityOverride();
    // The body still carries the speed gained under the override, so only the change over the next
    // second shows world gravity. In the "Up" case the vertical speed goes from about 9.81 back to
    // about 0.
    Vec2 before = rb->velocity();
    Steps(50);
    EXPECT_NEAR(rb->velocity().y - before.y, -9.81f, 0.05f) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Directions, GravityOverrideTest,
                         ::testing::Values(GravityCase{"Up", {0, 9.81f}, 1.0f},
                                           GravityCase{"Down", {0, -9.81f}, 2.0f},
                                           GravityCase{"Left", {-9.81f, 0}, 5.0f},
                                           GravityCase{"Right", {9.81f, 0}, 0.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A scale of -1 turns the override of (9.81, 0) round, so after one second the body moves left at
// 9.81.
TEST_F(RigidbodyTest, GravityScaleMultipliesTheOverrideToo) {
    eng::GameObject* ball = Ball("Ball", {0, 0});
    Body(ball).SetGravityOverride({9.81f, 0});
    Body(ball).SetGravityScale(-1.0f);
    Steps(50);
    EXPECT_NEAR(Body(ball).velocity().x, -9.81f, 0.05f);
}

// The jump itself must not count as motion. The one step after it adds 1 * 0.02 to the new x,
// which gives 10.02, and the velocity stays 1.
TEST_F(RigidbodyTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    eng::GameObject* ball = Ball("Ball", {0, 0});
    Body(ball).SetGravityScale(0.0f);
    Body(ball).SetVelocity({1, 0});
    Steps(5);
    ball->transform().SetPosition({10, 5, 3});
    Steps(1);
    EXPECT_NEAR(Body(ball).position().x, 10.02f, 1e-3f);
    EXPECT_NEAR(Body(ball).position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(Body(ball).velocity().x, 1.0f, 1e-4f);
    EXPECT_EQ(ball->transform().position().z, 3.0f);  // depth is the transform's own
}

// The ball's own local position is never written after parenting. Its world position changes only
// through the root, and the body has to follow that as well.
TEST_F(RigidbodyTest, MovingAParentCarriesTheBodyAlong) {
    eng::GameObject* root = Object("Root", {0, 0});
    eng::GameObject* ball = Ball("Ball", {1, 0});
    ball->transform().SetParent(&root->transform());
    // Without gravity, the root's move is the only thing that can change the ball's height.
    Body(ball).SetGravityScale(0.0f);
    Steps(1);
    root->transform().SetPosition({0, 4, 0});
    Steps(1);
    EXPECT_NEAR(Body(ball).position().y, 4.0f, 1e-4f);
    EXPECT_NEAR(ball->transform().position().x, 1.0f, 1e-4f);
}

// The pusher advances 0.05 in each step, from x = -2 to 0.5, so its front face ends at x = 1.
TEST_F(RigidbodyTest, KinematicMovePositionArrivesInOneStepAndPushesWhatIsInTheWay) {
    Ground();
    eng::GameObject* box = StaticBox("Pusher", {-2, 0.5f}, {1, 1});
    auto* pusher = box->AddComponent<eng::Rigidbody2D>();
    pusher->SetBodyType(eng::BodyType2D::Kinematic);
    eng::GameObject* ball = Ball("Ball", {0, 0.5f});
    Steps(10);
    for (int i = 1; i <= 50; ++i) {
        // The target is worked out from the start position each time, so rounding does not build
        // up over the fifty steps.
        pusher->MovePosition({-2.0f + 0.05f * static_cast<float>(i), 0.5f});
        Steps(1);
        // Checked after every step, since arriving late by one step would not show in the end
        // position alone. A fatal check stops the loop at the first miss.
        ASSERT_NEAR(box->transform().position().x, -2.0f + 0.05f * static_cast<float>(i), 1e-4f);
    }
    // The speed needed to make the move is not left behind as the body's velocity.
    EXPECT_EQ(pusher->velocity(), Vec2{});
    EXPECT_GT(ball->transform().position().x, 0.9f);  // shoved along by the pusher
    EXPECT_TRUE(pusher->isKinematic());
}

// A kinematic body still follows a velocity that is set on it: 90 degrees per second for one
// second turns it by 90 degrees, while the force and gravity leave it at the origin.
TEST_F(RigidbodyTest, KinematicBodyIgnoresGravityAndForces) {
    eng::GameObject* ball = Ball("Ball", {0, 0});
    Body(ball).SetIsKinematic(true);
    Body(ball).AddForce({100, 0});
    Body(ball).SetAngularVelocity(90);
    Steps(50);
    EXPECT_EQ(ball->transform().position().xy(), Vec2{});
    EXPECT_NEAR(ball->transform().rotation(), 90.0f, 0.1f);
}

// Each half pushes along the locked axes on purpose, with a velocity and a torque in the first and
// gravity in the second. Locked values are compared exactly, because not even a small drift is
// allowed.
TEST_F(RigidbodyTest, FrozenAxesStayPut) {
    eng::GameObject* ball = Ball("Ball", {0, 5});
    Body(ball).SetConstraints(
        {.freezePositionX = true, .freezePositionY = false, .freezeRotation = true});
    Body(ball).SetVelocity({3, 0});
    Body(ball).AddTorque(50);
    Steps(30);
    EXPECT_EQ(ball->transform().position().x, 0.0f);
    // In 30 steps, or 0.6 s, the ball falls about 1.8 units from y = 5, so the free axis is
    // clearly below 4.
    EXPECT_LT(ball->transform().position().y, 4.0f);
    EXPECT_EQ(ball->transform().rotation(), 0.0f);

    Body(ball).SetConstraints(
        {.freezePositionX = false, .freezePositionY = true, .freezeRotation = false});
    // The height is read after the lock is set and before the next step, so the speed left from
    // the fall must not move it either. Meanwhile x gains 3 * 0.2 = 0.6.
    float y = ball->transform().position().y;
    Body(ball).SetVelocity({3, 0});
    Steps(10);
    EXPECT_GT(ball->transform().position().x, 0.5f);
    EXPECT_EQ(ball->transform().position().y, y);
}

// An impulse acts at once: 4 / 2 gives a speed of 2 before any step is run. A force needs a step
// to take effect.
TEST_F(RigidbodyTest, ImpulseAndForceChangeVelocityByMass) {
    eng::GameObject* ball = Ball("Ball", {0, 0});
    Body(ball).SetGravityScale(0.0f);
    Body(ball).SetMass(2.0f);
    Body(ball).AddImpulse({4, 0});
    EXPECT_NEAR(Body(ball).velocity().x, 2.0f, 1e-5f);
    Body(ball).AddForce({0, 100});  // over one 0.02 s step: +1 unit/s for 2 kg
    Steps(1);
    EXPECT_NEAR(Body(ball).velocity().y, 1.0f, 1e-4f);
}

// Automatic mass is area times density. The 2 by 1 box at density 3 weighs 6, and doubling its
// width by the transform's scale makes it 12.
TEST_F(RigidbodyTest, MassComesFromDensityOnlyWithAutoMass) {
    eng::GameObject* block = Object("Block", {0, 0});
    auto* rb = block->AddComponent<eng::Rigidbody2D>();
    auto* box = block->AddComponent<eng::BoxCollider2D>();
    box->SetSize({2, 1});
    box->SetDensity(3);
    EXPECT_NEAR(rb->mass(), 1.0f, 1e-5f);  // the set mass by default
    rb->SetUseAutoMass(true);
    EXPECT_NEAR(rb->mass(), 6.0f, 1e-3f);
    block->transform().SetLocalScale({2, 1, 1});
    // The scale belongs to the transform, so a step is run for the body to take it up before the
    // mass is read.
    Steps(1);
    EXPECT_NEAR(rb->mass(), 12.0f, 1e-3f);  // the scaled shape weighs more
    rb->SetUseAutoMass(false);
    EXPECT_NEAR(rb->mass(), 12.0f, 1e-3f);  // keeps what it had
    rb->SetMass(0.5f);
    EXPECT_NEAR(rb->mass(), 0.5f, 1e-5f);
    EXPECT_GT(rb->inertia(), 0.0f);
}

// At y = 0.4 the ball is already low enough to touch the ground, so an empty log shows that the
// body is left out and not merely out of reach.
TEST_F(RigidbodyTest, UnsimulatedBodyNeitherMovesNorTouches) {
    eng::GameObject* ground = Ground();
    eng::GameObject* ball = Ball("Ball", {0, 0.4f});
    ContactRecorder& log = Record(ball);
    Body(ball).SetSimulated(false);
    Steps(30);
    EXPECT_NEAR(ball->transform().position().y, 0.4f, 1e-6f);
    EXPECT_TRUE(log.log.empty());
    EXPECT_FALSE(Touching(ball, ground));
    Body(ball).SetSimulated(true);
    Steps(30);
    // The whole log is compared, so one enter is reported once simulation is back, with no exit or
    // second enter.
    EXPECT_EQ(log.log, (std::vector<std::string>{"CollisionEnter:Ground"}));
}

// While the object is inactive, steps must not write the old body position over the new transform
// position. On return the body starts from that position.
TEST_F(RigidbodyTest, DeactivatedBodyComesBackWhereTheTransformWasPut) {
    Ground();
    eng::GameObject* ball = Ball("Ball", {0, 3});
    Steps(10);
    ball->SetActive(false);
    ball->transform().SetPosition({5, 2, 0});
    Steps(10);
    EXPECT_EQ(ball->transform().position().xy(), (Vec2{5, 2}));
    ball->SetActive(true);
    // The speed from the first ten steps is cleared, so the fall from y = 2 begins at rest and a
    // single step takes it just below 2.
    Body(ball).SetVelocity({});
    Steps(1);
    EXPECT_NEAR(Body(ball).position().x, 5.0f, 1e-4f);
    EXPECT_LT(Body(ball).position().y, 2.0f);
    Steps(60);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);  // it lands on the ground
}

// The ball starts at its resting height and has two seconds to fall asleep. Waking takes effect
// without a step, and with NeverSleep the same two seconds leave it awake.
TEST_F(RigidbodyTest, SleepingAndWaking) {
    Ground();
    eng::GameObject* ball = Ball("Ball", {0, 0.5f});
    Steps(100);
    EXPECT_TRUE(Body(ball).IsSleeping());
    Body(ball).WakeUp();
    EXPECT_FALSE(Body(ball).IsSleeping());
    Body(ball).SetSleepMode(eng::SleepMode2D::NeverSleep);
    Steps(100);
    EXPECT_FALSE(Body(ball).IsSleeping());
}

// The collider sits on the child alone, yet it gives the body its mass: the arm's scale makes it 2
// by 2, an area of 4. As the only shape it also puts the centre of mass at (2, 0).
TEST_F(RigidbodyTest, CollidersOnChildrenAreShapesOfTheBody) {
    eng::GameObject* body = Object("Body", {0, 0});
    auto* rb = body->AddComponent<eng::Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetUseAutoMass(true);
    eng::GameObject* arm = Object("Arm", {2, 0}, &body->transform());
    arm->transform().SetLocalScale({2, 2, 1});
    auto* box = arm->AddComponent<eng::BoxCollider2D>();
    EXPECT_EQ(box->attachedRigidbody(), rb);
    EXPECT_NEAR(rb->mass(), 4.0f, 1e-3f);
    rb->SetAngularVelocity(90);
    Steps(50);
    // The body turns about its centre of mass, which is the arm's centre.
    float turned = body->transform().rotation();
    // The angle reached is read back and used in the checks below, so they hold even if it is not
    // exactly 90.
    EXPECT_GT(turned, 80.0f);
    EXPECT_NEAR(rb->worldCenterOfMass().x, 2.0f, 1e-3f);
    EXPECT_NEAR(rb->worldCenterOfMass().y, 0.0f, 1e-3f);
    // The body's origin lies two units left of the centre of mass and circles around it. At a full
    // 90 degrees it would be at (2, -2).
    Vec2 origin = Vec2{2, 0} + Vec2::Rotate({-2, 0}, turned);
    EXPECT_NEAR(body->transform().position().x, origin.x, 1e-3f);
    EXPECT_NEAR(body->transform().position().y, origin.y, 1e-3f);
    EXPECT_NEAR(arm->transform().position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(arm->transform().rotation(), turned, 1e-3f);

    // Taken off the body, the collider stands on its own as a static one.
    arm->transform().SetParent(nullptr);
    // The change of parent is followed by a step before the collider's new state is checked.
    Steps(1);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_TRUE(rb->attachedColliders().empty());
    EXPECT_TRUE(box->isInWorld());
}

// A collider without a rigidbody stays where it is. Once the body is added, five steps of fall
// take the crate about 0.05 down, enough to pass below 4.99.
TEST_F(RigidbodyTest, AddingARigidbodyLaterTakesOverTheObjectsColliders) {
    eng::GameObject* crate = StaticBox("Crate", {0, 5}, {1, 1});
    Steps(5);
    EXPECT_NEAR(crate->transform().position().y, 5.0f, 1e-6f);
    crate->AddComponent<eng::Rigidbody2D>();
    Steps(5);
    EXPECT_LT(crate->transform().position().y, 4.99f);
    EXPECT_EQ(crate->GetComponent<eng::BoxCollider2D>()->attachedRigidbody(), &Body(crate));

    world.Destroy(crate->GetComponent<eng::Rigidbody2D>());
    // The removal gets one step to take effect before the height is read, so the comparison after
    // five more steps covers only the time without a body.
    Steps(1);
    float y = crate->transform().position().y;
    Steps(5);
    EXPECT_EQ(crate->transform().position().y, y);
    EXPECT_EQ(crate->GetComponent<eng::BoxCollider2D>()->attachedRigidbody(), nullptr);
    EXPECT_TRUE(crate->GetComponent<eng::BoxCollider2D>()->isInWorld());
}

// Each shape has no area for a different reason: a width of zero, a radius of zero, and three
// points on one line. The components still exist and only their place in the world is missing.
TEST_F(RigidbodyTest, DegenerateShapesStayOutOfTheWorld) {
    eng::GameObject* flat = StaticBox("Flat", {0, 0}, {0, 1});
    eng::GameObject* dot = Object("Dot", {0, 0});
    dot->AddComponent<eng::CircleCollider2D>()->SetRadius(0);
    eng::GameObject* line = Object("Line", {0, 0});
    line->AddComponent<eng::PolygonCollider2D>()->SetPoints({{0, 0}, {1, 1}, {2, 2}});
    Steps(1);
    EXPECT_FALSE(flat->GetComponent<eng::Collider2D>()->isInWorld());
    EXPECT_FALSE(dot->GetComponent<eng::Collider2D>()->isInWorld());
    EXPECT_FALSE(line->GetComponent<eng::Collider2D>()->isInWorld());
    flat->GetComponent<eng::BoxCollider2D>()->SetSize({1, 1});
    // A valid size brings the collider into the world at once, without a step.
    EXPECT_TRUE(flat->GetComponent<eng::Collider2D>()->isInWorld());
}

// The cup's bottom corners at x = -2 and 2 meet the sloping floor at y = -0.4, which lies within
// the limits checked. The inner bottom is 0.4 above the cup's origin, so the ball's centre must be
// higher than that. If the hollow were filled as a convex shape, the ball would lie above the rim
// at 2 and fail the upper limit of 1.5.
TEST_F(RigidbodyTest, ConcavePolygonAndEdgeChainCollide) {
    // A U-shaped cup on an edge-chain floor: a ball dropped into it stays inside the cup.
    eng::GameObject* floor = Object("Floor", {0, 0});
    floor->AddComponent<eng::EdgeCollider2D>()->SetPoints({{-10, 0}, {0, -0.5f}, {10, 0}});
    eng::GameObject* cup = Object("Cup", {0, 2});
    cup->AddComponent<eng::Rigidbody2D>();
    cup->AddComponent<eng::PolygonCollider2D>()->SetPoints(
        {{-2, 0}, {2, 0}, {2, 2}, {1.6f, 2}, {1.6f, 0.4f}, {-1.6f, 0.4f}, {-1.6f, 2}, {-2, 2}});
    eng::GameObject* ball = Ball("Ball", {0, 5});
    Steps(150);
    EXPECT_GT(cup->transform().position().y, -0.6f);  // rests on the floor
    EXPECT_LT(cup->transform().position().y, 0.5f);
    float inside = ball->transform().position().y - cup->transform().position().y;
    EXPECT_GT(inside, 0.4f);
    EXPECT_LT(inside, 1.5f);
}

}  // namespace
}  // namespace physics_test

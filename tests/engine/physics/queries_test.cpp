// Queries: rays and box casts with masks and lengths, the zero-direction point test,
// overlaps, touching, and what the pointer picks.
#include "physics_fixture.h"

namespace physics_test {
namespace {

using eng::Physics2D;
using eng::Vec2;

constexpr int kNearLayer = 0;
// Any layer other than 0 lets a mask tell the two boxes apart, since the near box is matched by
// mask 1u.
constexpr int kFarLayer = 9;

// Two unit boxes on the x axis: "Near" at x = 2 (layer 0) and "Far" at x = 4 (layer 9).
class QueriesTest : public PhysicsTest {
  protected:
    // The base fixture is set up first because its helper builds the boxes. Near then covers x
    // from 1.5 to 2.5 and Far from 3.5 to 4.5, both with y from -0.5 to 0.5, which leaves a gap
    // one unit wide around x = 3. The distances expected in the tests follow from these faces.
    void SetUp() override {
        PhysicsTest::SetUp();
        nearBox = StaticBox("Near", {2, 0}, {1, 1});
        farBox = StaticBox("Far", {4, 0}, {1, 1});
        farBox->SetLayer(kFarLayer);
    }
    eng::GameObject* nearBox = nullptr;
    eng::GameObject* farBox = nullptr;
};

struct RayCase {
    const char* name;
    Vec2 origin;
    Vec2 direction;
    float distance;
    uint32_t mask;
    const char* expected;  // null: no hit
    // Read only when a hit is expected, so the cases without one just put zero here.
    float expectedDistance;
};

class RaycastCases : public QueriesTest, public ::testing::WithParamInterface<RayCase> {};

// One body serves hits and misses: a null name means the result must convert to false, and the
// collider is not touched in that case.
TEST_P(RaycastCases, FirstHitHonoursMaskAndLength) {
    const RayCase& c = GetParam();
    eng::RaycastHit2D hit = Physics2D::Raycast(world, c.origin, c.direction, c.distance, c.mask);
    if (!c.expected) {
        EXPECT_FALSE(hit) << c.name;
        return;
    }
    // A fatal check, because the next line dereferences the collider.
    ASSERT_TRUE(hit) << c.name;
    EXPECT_EQ(hit.collider->gameObject().name(), c.expected) << c.name;
    EXPECT_NEAR(hit.distance, c.expectedDistance, 0.02f) << c.name;
}

constexpr uint32_t kAll = eng::physics::kAllLayers;
// A mask has one bit for each layer, so layer 9 is the bit 1u << 9 = 512.
constexpr uint32_t kFarOnly = 1u << kFarLayer;

// Rays from the origin meet Near at 1.5 and Far at 3.5, so a length of 1.4 falls just short. With
// direction (7, 0) the distance must still be 1.5 world units and not 1.5 / 7. A zero direction
// tests the origin alone: (4.2, 0.1) lies in Far, while (3, 0) lies in the gap.
INSTANTIATE_TEST_SUITE_P(
    Rays, RaycastCases,
    ::testing::Values(
        RayCase{"nearest", {0, 0}, {1, 0}, 10, kAll, "Near", 1.5f},
        RayCase{"direction is normalised", {0, 0}, {7, 0}, 10, kAll, "Near", 1.5f},
        RayCase{"mask skips the near box", {0, 0}, {1, 0}, 10, kFarOnly, "Far", 3.5f},
        RayCase{"empty mask", {0, 0}, {1, 0}, 10, 0u, nullptr, 0},
        RayCase{"too short", {0, 0}, {1, 0}, 1.4f, kAll, nullptr, 0},
        RayCase{"infinite length", {0, 0}, {1, 0}, eng::physics::kInfinity, kFarOnly, "Far", 3.5f},
        RayCase{"pointing away", {0, 0}, {-1, 0}, 10, kAll, nullptr, 0},
        RayCase{"starts inside", {2, 0}, {1, 0}, 10, kAll, "Near", 0.0f},
        RayCase{"zero direction inside", {4.2f, 0.1f}, {0, 0}, 100, kAll, "Far", 0.0f},
        RayCase{"zero direction inside, masked out", {4.2f, 0.1f}, {0, 0}, 100, 1u, nullptr, 0},
        RayCase{"zero direction between boxes", {3, 0}, {0, 0}, 100, kAll, nullptr, 0}),
    [](const auto& info) {
        // Spaces and commas are not allowed in GoogleTest names, so each becomes an underscore.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// The ray runs at y = 0.2, so it meets the left face away from its middle and the hit point must
// keep that height. The fraction is the distance over the ray's length, 1.5 / 10 = 0.15. There is
// no rigidbody to report, since the box has only a collider.
TEST_F(QueriesTest, RayHitReportsPointNormalAndFraction) {
    eng::RaycastHit2D hit = Physics2D::Raycast(world, {0, 0.2f}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.x, 1.5f, 0.02f);
    EXPECT_NEAR(hit.point.y, 0.2f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 0.15f, 0.002f);
    EXPECT_EQ(hit.transform(), &nearBox->transform());
    EXPECT_EQ(hit.rigidbody(), nullptr);
}

TEST_F(QueriesTest, RaycastAllListsHitsNearestFirstUpToTheLimit) {
    auto hits = Physics2D::RaycastAll(world, {0, 0}, {1, 0}, 10, kAll);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "Near");
    EXPECT_EQ(hits[1].collider->gameObject().name(), "Far");
    // With a limit of one the list is cut to a single hit, although two boxes lie on the ray.
    EXPECT_EQ(Physics2D::RaycastAll(world, {0, 0}, {1, 0}, 10, kAll, 1).size(), 1u);
}

// The ray starts at the centre of Near and leaves it through the face at x = 2.5. With the switch
// off that box gives no hit at all, not even on the way out, so Far is reported.
TEST_F(QueriesTest, StartingInsideCanBeSwitchedOff) {
    physics->SetQueriesStartInColliders(false);
    eng::RaycastHit2D hit = Physics2D::Raycast(world, {2, 0}, {1, 0}, 10, kAll);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "Far");
}

// The same ray and point are asked before and after the world setting changes. Near stays a
// trigger throughout, so the setting alone makes the difference.
TEST_F(QueriesTest, TriggersAreHitUnlessTheWorldSaysOtherwise) {
    nearBox->GetComponent<eng::BoxCollider2D>()->SetIsTrigger(true);
    EXPECT_EQ(Physics2D::Raycast(world, {0, 0}, {1, 0}, 10, kAll).collider->gameObject().name(),
              "Near");
    EXPECT_EQ(Physics2D::OverlapPoint(world, {2, 0}, kAll),
              nearBox->GetComponent<eng::Collider2D>());
    physics->SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::Raycast(world, {0, 0}, {1, 0}, 10, kAll).collider->gameObject().name(),
              "Far");
    EXPECT_EQ(Physics2D::OverlapPoint(world, {2, 0}, kAll), nullptr);
}

TEST_F(QueriesTest, DefaultMaskSkipsTheIgnoreRaycastLayer) {
    nearBox->SetLayer(world.layers().NameToLayer("Ignore Raycast"));
    // Neither length nor mask is passed here, so the call uses the defaults, and it is the default
    // mask that leaves Near out.
    EXPECT_EQ(Physics2D::Raycast(world, {0, 0}, {1, 0}).collider->gameObject().name(), "Far");
}

// No step is run between the move and the queries. The second check makes sure the old place is
// empty, so the shape was moved and not left behind.
TEST_F(QueriesTest, QueriesSeeObjectsMovedByCodeSinceTheLastStep) {
    nearBox->transform().SetPosition({0, 5, 0});
    EXPECT_EQ(Physics2D::OverlapPoint(world, {0, 5}, kAll),
              nearBox->GetComponent<eng::Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint(world, {2, 0}, kAll), nullptr);
}

// The cast box is 0.5 wide, so its centre can travel 1.5 - 0.25 = 1.25 before the sides meet. The
// distance is that of the centre, while the point lies on the surface that was hit.
TEST_F(QueriesTest, BoxCastStopsAtTheFirstSurfaceAlongItsPath) {
    eng::RaycastHit2D hit = Physics2D::BoxCast(world, {0, 0}, {0.5f, 0.5f}, 0, {1, 0}, 10, kAll);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "Near");
    EXPECT_NEAR(hit.distance, 1.25f, 0.03f);  // the cast box's right side meets x = 1.5
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 1.5f, 0.03f);

    hit = Physics2D::BoxCast(world, {0, 0}, {0.5f, 0.5f}, 0, {1, 0}, 10, kFarOnly);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "Far");
    // A length of 1.0 is less than the 1.25 needed to reach Near.
    EXPECT_FALSE(Physics2D::BoxCast(world, {0, 0}, {0.5f, 0.5f}, 0, {1, 0}, 1.0f, kAll));
    EXPECT_FALSE(
        Physics2D::BoxCast(world, {0, 2}, {0.5f, 0.5f}, 0, {1, 0}, 10, kAll));  // passes above
    EXPECT_EQ(Physics2D::BoxCastAll(world, {0, 0}, {0.5f, 0.5f}, 0, {1, 0}, 10, kAll).size(), 2u);
}

// The first box covers x from 1.375 to 1.625 and so straddles the near face at 1.5. The second
// covers 2.875 to 3.125, inside the gap between 2.5 and 3.5. A hit found without movement has a
// distance of exactly zero.
TEST_F(QueriesTest, BoxCastWithZeroDirectionIsAnOverlapTest) {
    // A small box at the edge of the near box touches it; one in the gap does not.
    eng::RaycastHit2D hit =
        Physics2D::BoxCast(world, {1.5f, 0}, {0.25f, 0.25f}, 0, {0, 0}, 0, kAll);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "Near");
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_FALSE(Physics2D::BoxCast(world, {3, 0}, {0.25f, 0.25f}, 0, {0, 0}, 0, kAll));
}

// After the move Far covers x from 2 to 3, so the point (2.2, 0) lies in both boxes. The lower z
// comes first, which puts Far at -1 before Near at 0 until the mask leaves Far out.
TEST_F(QueriesTest, OverlapsFindWhatTheShapeTouchesInDepthOrder) {
    farBox->transform().SetPosition({2.5f, 0, -1});  // overlapping the near box, nearer the camera
    EXPECT_EQ(Physics2D::OverlapPointAll(world, {2.2f, 0}, kAll).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapPoint(world, {2.2f, 0}, kAll)->gameObject().name(), "Far");
    EXPECT_EQ(Physics2D::OverlapPoint(world, {2.2f, 0}, 1u)->gameObject().name(), "Near");
    // The left face of Near is at 1.5, so a radius of 1.0 misses it and 1.6 reaches it, still
    // short of Far at 2.
    EXPECT_EQ(Physics2D::OverlapCircleAll(world, {0, 0}, 1.0f, kAll).size(), 0u);
    EXPECT_EQ(Physics2D::OverlapCircleAll(world, {0, 0}, 1.6f, kAll).size(), 1u);
    EXPECT_EQ(Physics2D::OverlapCircle(world, {0, 0}, 1.6f, kAll)->gameObject().name(), "Near");
    // The size is the full width: 2.8 reaches only to x = 1.4, and 3.2 reaches to 1.6. Turned by
    // 90 degrees the long side stands upright and the box reaches only to 0.25.
    EXPECT_EQ(Physics2D::OverlapBoxAll(world, {0, 0}, {2.8f, 0.5f}, 0, kAll).size(), 0u);
    EXPECT_EQ(Physics2D::OverlapBoxAll(world, {0, 0}, {2.8f, 0.5f}, 90, kAll).size(), 0u);
    EXPECT_EQ(Physics2D::OverlapBoxAll(world, {0, 0}, {3.2f, 0.5f}, 0, kAll).size(), 1u);
    EXPECT_EQ(
        Physics2D::OverlapBox(world, {2.5f, 0}, {0.2f, 0.2f}, 45, kFarOnly)->gameObject().name(),
        "Far");
}

// After one step the ball has hardly left y = 3. Sixty steps of 0.02 s are 1.2 s, in which a free
// fall would cover about 7 units, far more than the gap to the box top at y = 0.5.
TEST_F(QueriesTest, IsTouchingReportsTheLastStep) {
    eng::GameObject* ball = Ball("Ball", {2, 3});
    Steps(1);
    EXPECT_FALSE(Touching(ball, nearBox));
    Steps(60);
    EXPECT_TRUE(Touching(ball, nearBox));
    EXPECT_FALSE(Touching(ball, farBox));
}

// All three shapes contain the point (2.05, 0), so only depth orders them: Far at z = -2, the
// child at -1 and Near at 0. Mask 1u drops Far and leaves the order of the other two unchanged.
TEST_F(QueriesTest, PointerPicksTheNearestObjectFirst) {
    const eng::IPointerPicker* picker = world.GetService<eng::IPointerPicker>();
    ASSERT_EQ(picker, physics);
    farBox->transform().SetPosition({2.2f, 0, -2});
    eng::GameObject* child = Object("Child", {2, 0}, &nearBox->transform());
    // The position is local to Near, which stands at (2, 0), so the child's circle is centred
    // there in the world, one unit in front of its parent.
    child->transform().SetLocalPosition({0, 0, -1});
    child->AddComponent<eng::CircleCollider2D>()->SetRadius(0.2f);
    auto picked = picker->PickAt({2.05f, 0}, kAll);
    EXPECT_EQ(picked, (std::vector<eng::GameObject*>{farBox, child, nearBox}));
    EXPECT_EQ(picker->PickAt({2.05f, 0}, 1u), (std::vector<eng::GameObject*>{child, nearBox}));
    EXPECT_TRUE(picker->PickAt({-5, 0}, kAll).empty());
}

// The unit box scaled by (2, 3) covers x from 1 to 3 and y from -1.5 to 1.5. The bounds are given
// by their lowest corner and their size.
TEST_F(QueriesTest, ColliderOwnTestsFollowItsScaledShape) {
    auto* box = nearBox->GetComponent<eng::BoxCollider2D>();
    nearBox->transform().SetLocalScale({2, 3, 1});
    // The collider is asked directly below and no step is run, so the new scale is passed to the
    // physics first.
    Physics2D::SyncTransforms(world);
    EXPECT_TRUE(box->OverlapPoint({2.9f, 1.4f}));
    EXPECT_FALSE(box->OverlapPoint({3.1f, 0}));
    eng::Rect b = box->bounds();
    EXPECT_NEAR(b.x, 1.0f, 1e-4f);
    EXPECT_NEAR(b.y, -1.5f, 1e-4f);
    EXPECT_NEAR(b.width, 2.0f, 1e-4f);
    EXPECT_NEAR(b.height, 3.0f, 1e-4f);
}

}  // namespace
}  // namespace physics_test

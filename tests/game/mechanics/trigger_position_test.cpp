// Position checks: an object flying off the screen edge, and an object that must lie wholly
// inside one or more glasses for half a second.
#include <gtest/gtest.h>

#include "game/mechanics/trigger/check_inside_glass.h"
#include "game/mechanics/trigger/check_out_screen.h"
#include "physics_fixture.h"

namespace {

using eng::Vec2;
using physics_level::PhysicsLevelWorld;

class OutOfScreenTest : public PhysicsLevelWorld {
  protected:
    // Points a new watcher at the thing's collider and counts its reports. The thing must already
    // have a collider, as `other` is read from it here.
    pondra::CheckOutScreen* Watch(eng::GameObject* thing) {
        auto* watcher = world.CreateObject("Watcher", root)->AddComponent<pondra::CheckOutScreen>();
        watcher->other = thing->GetComponent<eng::Collider2D>();
        watcher->actionOnOut.AddListener([this] { ++outs; });
        return watcher;
    }
    int outs = 0;
};

TEST_F(OutOfScreenTest, EdgesLieJustOutsideTheView) {
    eng::GameObject* thing =
        Rigid("Paper", {0, 0}, "Untagged", {0.5f, 0.5f}, eng::BodyType2D::Kinematic);
    pondra::CheckOutScreen* watcher = Watch(thing);
    // No frame has run yet, so the four edges must exist as soon as the watcher has been added.
    // The check is an ASSERT because an entry of the list is used further down.
    ASSERT_EQ(watcher->listCols.size(), 4u);
    // The size is kept as half extents: the view is 10.8 wide and 19.2 high, which is why the top
    // edge is 10.8 long. Edge centres lie 2 units outside the view.
    EXPECT_NEAR(watcher->screenSize.x, 5.4f, 1e-3f);
    EXPECT_NEAR(watcher->screenSize.y, 9.6f, 1e-3f);
    // Top: centred above the view, its lower side on the view's top edge.
    EXPECT_NEAR(At(watcher->topCollider.get()).y, 9.6f + 2.0f, 1e-3f);
    EXPECT_NEAR(watcher->topCollider->transform().localScale().x, 10.8f, 1e-3f);
    EXPECT_NEAR(At(watcher->leftCollider.get()).x, -5.4f - 2.0f, 1e-3f);
    EXPECT_EQ(watcher->listCols[1]->gameObject().name(), "RightCollider");
    Seconds(1.0f);
    EXPECT_FALSE(watcher->isDeactive);  // inside the view nothing happens
    EXPECT_EQ(outs, 0);
}

// Centred on the corner, the paper touches the top and the left edge together, and each adds its
// own direction: up and left at 0.05 give a velocity of (-0.05, 0.05).
TEST_F(OutOfScreenTest, ATouchAtTheTopLeftCornerSendsItUpAndLeftThenActs) {
    eng::GameObject* thing =
        Rigid("Paper", {-5.4f, 9.6f}, "Untagged", {0.5f, 0.5f}, eng::BodyType2D::Kinematic);
    pondra::CheckOutScreen* watcher = Watch(thing);
    watcher->speed = 0.05f;
    Frames(2);
    ASSERT_TRUE(watcher->isDeactive);
    EXPECT_FLOAT_EQ(watcher->vel.x, -0.05f);
    EXPECT_FLOAT_EQ(watcher->vel.y, 0.05f);
    // Read after the touch, since the paper may already have moved by then; the distance is
    // measured from here.
    const Vec2 start = At(thing);
    // The speed counts per frame: ten frames at 0.05 carry the paper 0.5 along each axis. The
    // action is still pending at that point and comes within the next 0.4 s.
    Frames(10);
    EXPECT_NEAR(At(thing).x, start.x - 0.5f, 1e-3f);
    EXPECT_NEAR(At(thing).y, start.y + 0.5f, 1e-3f);
    EXPECT_EQ(outs, 0);
    Seconds(0.4f);
    EXPECT_EQ(outs, 1);
}

TEST_F(OutOfScreenTest, WithoutAWatchedObjectNoEdgeReports) {
    // The paper overlaps the right edge, so the edge does have something to report; with `other`
    // left unset the watcher must ignore it.
    Rigid("Paper", {5.4f, 0}, "Untagged", {0.5f, 0.5f}, eng::BodyType2D::Kinematic);
    auto* watcher = world.CreateObject("Watcher", root)->AddComponent<pondra::CheckOutScreen>();
    Seconds(1.0f);
    EXPECT_FALSE(watcher->isDeactive);
}

class InsideGlassTest : public PhysicsLevelWorld {
  protected:
    /// A square glass outline of half side `half` around `at`.
    eng::PolygonCollider2D* Glass(Vec2 at, float half) {
        eng::GameObject* go = Object("Glass", at);
        auto* outline = go->AddComponent<eng::PolygonCollider2D>();
        // The corners are given relative to the glass object, so one outline serves for a glass at
        // any place.
        outline->SetPoints({{-half, -half}, {half, -half}, {half, half}, {-half, half}});
        outline->SetIsTrigger(true);
        // Thing hands this list to the check when it is called, so the glasses of a test have to
        // be made before its thing.
        glasses.emplace_back(outline);
        return outline;
    }
    /// The object to fit: a 1 by 1 square at `at`, moved only by the test.
    pondra::CheckInsideGlass* Thing(Vec2 at) {
        eng::GameObject* go = Rigid("Cake", at, "Untagged", {1, 1}, eng::BodyType2D::Kinematic);
        go->AddComponent<eng::PolygonCollider2D>()->SetIsTrigger(true);
        target = Object("Plate", {0, -5});
        auto* check = go->AddComponent<pondra::CheckInsideGlass>();
        check->listPols = glasses;
        check->target = target;
        check->foundAction.AddListener([this] { ++found; });
        return check;
    }
    std::vector<eng::Ref<eng::PolygonCollider2D>> glasses;
    eng::GameObject* target = nullptr;
    int found = 0;
};

struct GlassCase {
    const char* what;
    Vec2 at;
    bool found;
};

class InsideGlassCaseTest : public InsideGlassTest,
                            public ::testing::WithParamInterface<GlassCase> {};

TEST_P(InsideGlassCaseTest, IsFoundOnlyWhenEveryCornerIsInAGlass) {
    const GlassCase& c = GetParam();
    // The two glasses cover x from -1 to 1 and from 1 to 3, both with y from -1 to 1.
    Glass({0, 0}, 1.0f);
    Glass({2, 0}, 1.0f);  // a second glass beside the first, touching it
    pondra::CheckInsideGlass* check = Thing(c.at);
    // Leaves room for the half second of waiting and for the flight to the plate, since `found`
    // goes up at the end of that flight.
    Seconds(1.2f);
    EXPECT_EQ(check->isDeactive, c.found) << c.what;
    EXPECT_EQ(found, c.found ? 1 : 0) << c.what;
}

// At (1, 0) the square reaches from x = 0.5 to 1.5: two corners are in each glass, and that counts
// as inside. At (0, 0.7) its top is at y = 1.2, above the rim at 1, so it does not. The last
// argument turns `what` into the test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Glasses, InsideGlassCaseTest,
                         ::testing::Values(GlassCase{"WhollyInOne", {0.2f, 0.1f}, true},
                                           GlassCase{"AcrossBoth", {1.0f, 0.0f}, true},
                                           GlassCase{"PartlyOutside", {0.0f, 0.7f}, false},
                                           GlassCase{"Outside", {5.0f, 5.0f}, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(InsideGlassTest, FoundAfterHalfASecondItFliesToItsTargetAndActs) {
    Glass({0, 0}, 1.0f);
    pondra::CheckInsideGlass* check = Thing({3, 0});
    // Time spent outside must not count towards the wait, which begins when the square is put into
    // the glass.
    Seconds(0.5f);
    Body(&check->gameObject()).SetPosition({0, 0});  // dropped into the glass
    Seconds(0.45f);
    // 0.45 s inside is still too short; the next 0.1 s crosses the half second.
    EXPECT_FALSE(check->isDeactive);
    Seconds(0.1f);
    EXPECT_TRUE(check->isDeactive);
    // Two separate flags: `isDeactive` is raised when the object is found, `isSet` once it has
    // reached its target.
    EXPECT_FALSE(check->isSet);
    Seconds(0.55f);
    EXPECT_TRUE(check->isSet);
    EXPECT_EQ(found, 1);
    EXPECT_NEAR(At(&check->gameObject()).y, -5.0f, 1e-3f);
}

// The wait has to be unbroken. Leaving the glass for a moment sets it back to zero instead of
// pausing it.
TEST_F(InsideGlassTest, OneFrameOutsideStartsTheWaitOver) {
    Glass({0, 0}, 1.0f);
    pondra::CheckInsideGlass* check = Thing({0, 0});
    eng::Rigidbody2D& body = Body(&check->gameObject());
    Seconds(0.4f);
    // At y = 0.9 the square's top is at 1.4, past the rim at 1.
    body.SetPosition({0, 0.9f});  // a corner sticks out for one step
    Frames(2);
    body.SetPosition({0, 0});
    Frames(2);
    Seconds(0.4f);
    EXPECT_FALSE(check->isDeactive);  // 0.8 s in, but only 0.4 s since it was wholly inside
    // Now about 0.6 s without a break, so the object is found after all: an interrupted wait can
    // still be completed.
    Seconds(0.2f);
    EXPECT_TRUE(check->isDeactive);
}

}  // namespace

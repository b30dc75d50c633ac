// Drawn bodies and paths: a stroke becomes a body with mass from its area that falls and lands;
// the ink limit ends a stroke where the ink runs out; a stroke through a wall is refused or cut
// as the drawer says; a tap makes a dot; a follower drives along a drawn path and arrives.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene.h"
#include "engine/drawing/drawing_components.h"
#include "engine/drawing/drawn_path.h"
#include "engine/drawing/path_follower.h"
#include "engine/drawing/stroke_collider_2d.h"
#include "engine/drawing/stroke_drawer.h"
#include "engine/geometry/stroke_shape.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders_2d.h"
#include "engine/render/render_components.h"

namespace {

using eng::Vec2;

// Feeds hand-written points to a StrokeDrawer in a real physics world, then checks the recorded
// stroke and the object made from it. Strokes go through BeginStroke, ExtendStroke and EndStroke
// in that order, and motion happens only when a test advances the world by fixed steps. GoogleTest
// builds a fresh fixture for each test, so ink, layers and drawings don't carry over, but settings
// changed within a test stay in force for its later strokes.
class DrawingTest : public ::testing::Test {
  protected:
    // Component types are registered and physics is installed before the first object is made, so
    // the pen and everything added later find both in place.
    void SetUp() override {
        eng::RegisterPhysicsComponents();
        eng::RegisterRenderComponents();
        eng::RegisterDrawingComponents();
        eng::PhysicsWorld::Install(world);
        drawer = world.CreateObject("Pen")->AddComponent<eng::StrokeDrawer>();
        drawer->followPointer = false;
        drawer->pointSpacing = 0.05f;
    }
    // `points` must hold at least one entry, because front() on an empty vector is undefined. A
    // single point begins and ends the stroke with no extension, which is a tap. A failed
    // ASSERT_TRUE returns from this helper only; the calling test carries on.
    void Draw(std::vector<Vec2> points) {
        ASSERT_TRUE(drawer->BeginStroke(points.front()));
        for (size_t i = 1; i < points.size(); ++i) drawer->ExtendStroke(points[i]);
        drawer->EndStroke();
    }
    // `at` is the centre and `size` the full extent: {0, -2} with {10, 1} puts the top face at y =
    // -1.5.
    eng::GameObject* Wall(Vec2 at, Vec2 size, int layer) {
        eng::GameObject* go = world.CreateObject("Wall");
        go->SetLayer(layer);
        go->transform().SetPosition({at, 0});
        go->AddComponent<eng::BoxCollider2D>()->SetSize(size);
        return go;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Frame(eng::Time::kFixedDeltaTime);
    }
    eng::World world;
    eng::StrokeDrawer* drawer = nullptr;
};

TEST(StrokeShapeTest, StraightStrokeAreaCentreAndGrowingWidth) {
    // Two units long, 0.2 wide, round ends: 0.4 + the two half-discs' disc.
    auto pieces = eng::StrokePieces({{0, 0}, {1, 0}, {2, 0}}, 0.2f, 0.2f);
    eng::StrokeMass m = eng::MeasureStroke(pieces);
    EXPECT_NEAR(m.centroid.x, 1.0f, 1e-5f);
    EXPECT_NEAR(m.centroid.y, 0.0f, 1e-5f);
    EXPECT_NEAR(m.area, 0.4f + 2 * eng::kPi * 0.01f, 1e-4f);
    // From 0.2 wide to 0.6 wide: the half width grows linearly from 0.1 to 0.3.
    auto growing = eng::StrokePieces({{0, 0}, {1, 0}, {2, 0}}, 0.2f, 0.6f, false);
    // Corners 0 and 1 are the lower ones at a segment's start and end, so this depends on the
    // vertex order as well as on the widths.
    EXPECT_NEAR(growing[0].polygon[0].y, -0.1f, 1e-5f);
    EXPECT_NEAR(growing[0].polygon[1].y, -0.2f, 1e-5f);
    EXPECT_NEAR(growing[1].polygon[1].y, -0.3f, 1e-5f);
}

TEST_F(DrawingTest, StrokeBecomesABodyThatFallsAndLands) {
    Wall({0, -2}, {10, 1}, 0);
    drawer->density = 2.0f;
    Draw({{-1, 1}, {0, 1.5f}, {1, 1}});  // a roof shape
    eng::GameObject* drawing = drawer->lastDrawing();
    ASSERT_TRUE(drawing);
    auto* body = drawing->GetComponent<eng::Rigidbody2D>();
    auto* collider = drawing->GetComponent<eng::StrokeCollider2D>();
    ASSERT_TRUE(body && collider);
    // 0.15 repeats the width the drawer uses when a test sets none. The 0.075 in the landing and
    // dot checks is half of it, so a new default means changing all three.
    eng::StrokeMass m = eng::MeasureStroke(eng::StrokePieces(drawer->strokePoints(), 0.15f, 0.15f));
    EXPECT_NEAR(body->mass(), m.area * 2.0f, 1e-3f);
    EXPECT_NEAR(body->worldCenterOfMass().x, m.centroid.x, 1e-3f);
    EXPECT_NEAR(body->worldCenterOfMass().y, m.centroid.y, 1e-3f);
    EXPECT_NEAR(drawing->transform().position().y, m.centroid.y, 1e-4f) << "placed at its centre";
    Steps(120);
    // WorldPoints follows the middle of the line, so at rest the lowest point is half a width
    // above the ground's top: -1.5 + 0.075 = -1.425.
    float lowest = 1e9f;
    for (Vec2 p : drawing->GetComponent<eng::DrawnPath>()->WorldPoints())
        lowest = std::min(lowest, p.y);
    EXPECT_NEAR(lowest, -1.5f + 0.075f, 0.05f) << "rests on the ground";
}

TEST_F(DrawingTest, InkLimitsEndTheStrokeWhereTheInkRunsOut) {
    // The second extension would reach 2.0, so it is shortened to end at x = 1.5, and the point at
    // x = 3 adds nothing.
    drawer->maxStrokeLength = 1.5f;
    Draw({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_NEAR(eng::PolylineLength(drawer->strokePoints()), 1.5f, 1e-4f);
    EXPECT_NEAR(drawer->strokePoints().back().x, 1.5f, 1e-4f);

    // Zero lifts the per-stroke limit, leaving only the shared ink. The refill comes after maxInk
    // is set so that both strokes draw on 2.0: the first uses 1.2 and the second, asking for 2,
    // gets 0.8.
    drawer->maxStrokeLength = 0.0f;
    drawer->maxInk = 2.0f;
    drawer->RefillInk();
    Draw({{0, 3}, {1.2f, 3}});
    Draw({{0, 4}, {2, 4}});
    EXPECT_NEAR(eng::PolylineLength(drawer->strokePoints()), 0.8f, 1e-4f) << "what the first left";
    // Compared exactly: a tiny remainder from rounding would fail here.
    EXPECT_EQ(drawer->inkLeft(), 0.0f);
    EXPECT_FALSE(drawer->BeginStroke({0, 5})) << "no ink, no stroke";
}

TEST_F(DrawingTest, StrokeThroughAWallIsRefusedOrCut) {
    Wall({0, 0}, {0.2f, 4}, 4);
    struct Case {
        eng::InkBlocking blocking;
        bool body;
        float reach;  // the farthest x the stroke got to
    };
    int refused = 0;  // outlives the loop: the listener is still there for the last stroke
    drawer->onRefused.AddListener([&refused] { ++refused; });
    // The wall spans x = -0.1 to 0.1, hence the reach of -0.1 for Cut. The 0 for Refuse is never
    // read, since that case leaves the loop body early.
    for (Case c :
         {Case{eng::InkBlocking::Refuse, false, 0}, Case{eng::InkBlocking::Cut, true, -0.1f},
          Case{eng::InkBlocking::None, true, 1.5f}}) {
        drawer->blocking = c.blocking;
        // The mask has one bit per layer, and bit 4 matches the layer given to the wall.
        drawer->blockingLayers = 1u << 4;
        refused = 0;
        eng::GameObject* before = drawer->lastDrawing();
        ASSERT_TRUE(drawer->BeginStroke({-1.5f, 0}));
        // The small margin keeps the last point near 1.5 despite rounding built up by adding 0.1.
        // Points keep coming after the wall is hit, yet a refused stroke must notify just once.
        for (float x = -1.4f; x <= 1.5f + 1e-4f; x += 0.1f) drawer->ExtendStroke({x, 0});
        drawer->EndStroke();
        if (!c.body) {
            EXPECT_EQ(refused, 1);
            EXPECT_EQ(drawer->lastDrawing(), before) << "nothing made";
            continue;
        }
        EXPECT_EQ(refused, 0);
        EXPECT_NE(drawer->lastDrawing(), before);
        float reach = -1e9f;
        for (Vec2 p : drawer->strokePoints()) reach = std::max(reach, p.x);
        if (c.blocking == eng::InkBlocking::Cut)
            EXPECT_LT(reach, c.reach) << "stops short of the wall";
        else
            EXPECT_NEAR(reach, c.reach, 1e-3f);
    }
    drawer->blocking = eng::InkBlocking::Refuse;
    refused = 0;
    EXPECT_FALSE(drawer->BeginStroke({0, 0})) << "a stroke cannot start inside a wall";
    EXPECT_EQ(refused, 1);
}

TEST_F(DrawingTest, TapMakesADot) {
    Draw({{0.5f, 0.5f}});
    auto* body = drawer->lastDrawing()->GetComponent<eng::Rigidbody2D>();
    ASSERT_TRUE(body);
    // Density is left at its default, and the expected mass is the bare disc area, about 0.0177,
    // so this also relies on that default being 1.
    EXPECT_NEAR(body->mass(), eng::kPi * 0.075f * 0.075f, 1e-4f);
}

TEST_F(DrawingTest, FollowerDrivesAlongTheDrawnRoadAndArrives) {
    drawer->makeBody = false;
    eng::GameObject* car = world.CreateObject("Car");
    car->AddComponent<eng::BoxCollider2D>()->SetSize({0.6f, 0.3f});
    car->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0.0f);  // no ground under it here
    auto* follower = car->AddComponent<eng::PathFollower>();
    follower->drawer = drawer;
    follower->speed = 2.0f;
    drawer->startOn = car;
    int arrived = 0;
    follower->onArrived.AddListener([&arrived] { ++arrived; });
    Steps(1);
    EXPECT_FALSE(drawer->BeginStroke({3, 3})) << "a road starts on the car";
    // The first point is 0.1 off the car's centre but still close enough to start on it; the
    // recorded path then begins at the car's own position.
    Draw({{0.1f, 0}, {1, 0}, {2, 1}, {3, 1}});
    EXPECT_TRUE(follower->isMoving());
    EXPECT_EQ(drawer->strokePoints().front(), (Vec2{0, 0})) << "from the car itself";
    float length = eng::PolylineLength(drawer->strokePoints());
    // The path is about 1 + 1.414 + 1 = 3.41 long, which at speed 2 takes 1.71 s, or 85 whole
    // steps of 0.02 s. The cast drops the fraction, so three extra steps leave room to arrive.
    Steps(static_cast<int>(length / 2.0f / 0.02f) + 3);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(car->transform().position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(car->transform().position().y, 1.0f, 1e-3f);
    EXPECT_EQ(car->GetComponent<eng::Rigidbody2D>()->bodyType(), eng::BodyType2D::Dynamic)
        << "its own kind back";
}

}  // namespace

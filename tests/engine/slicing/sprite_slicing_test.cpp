// Slicing sprites into physical pieces: a stroke that crosses a sprite splits it, one that
// only enters it cuts nothing; pieces are bodies of their own that can be cut again; several
// sprites fall to one stroke; the same stroke on the same scene gives the same pieces.
#include <cmath>

#include "slicing_fixture.h"

namespace slicing_test {
namespace {

using eng::Vec2;

// Cuts small scenes with SliceAlong and checks the report it returns as well as the objects it
// leaves behind. Each result ties a sprite met by the stroke to its pieces, and the tests follow
// those references to read outlines, bodies and copied components. Pieces exist as soon as the
// call returns, so most checks need no frame; the later tests run physics to see how pieces, ropes
// and hinges behave afterwards.
TEST_F(SlicingTest, StrokeAcrossSplitsTheSpriteIntoBodiesWithMassFromArea) {
    eng::GameObject* block = Block("Block", {1, 2}, {2, 1});
    block->SetTag("Block");
    block->SetLayer(3);
    block->GetComponent<eng::Sliceable>()->density = 2.0f;
    block->GetComponent<eng::SpriteRenderer>()->sortingOrder = 7;

    // The block spans x 0 to 2 and y 1.5 to 2.5. The stroke runs downwards, so it enters at the
    // top edge and leaves at the bottom one.
    auto report = eng::SliceAlong(world, {1.5f, 4}, {1.5f, 0});
    ASSERT_EQ(report.results.size(), 1u);
    const auto& r = report.results[0];
    EXPECT_EQ(r.sliced.get(), block);
    ASSERT_EQ(r.pieces.size(), 2u);
    // The original is switched off at once but still exists, which is why the report can still
    // lead to it here.
    EXPECT_FALSE(block->activeSelf());
    EXPECT_NEAR(r.entry.y, 2.5f, 1e-4f);
    EXPECT_NEAR(r.exit.y, 1.5f, 1e-4f);

    // The cut is at x = 1.5: pieces of 1.5 and 0.5 square units, centred on their parts.
    float areas[2] = {Area(r.pieces[0]), Area(r.pieces[1])};
    EXPECT_NEAR(areas[0] + areas[1], 2.0f, 1e-4f);
    EXPECT_NEAR(std::min(areas[0], areas[1]), 0.5f, 1e-4f);
    for (const auto& ref : r.pieces) {
        eng::GameObject* piece = ref.get();
        ASSERT_TRUE(piece && piece->activeInHierarchy());
        EXPECT_EQ(piece->tag(), "Block");
        EXPECT_EQ(piece->layer(), 3);
        EXPECT_EQ(piece->GetComponent<eng::PolygonSpriteRenderer>()->sortingOrder, 7);
        auto* body = piece->GetComponent<eng::Rigidbody2D>();
        ASSERT_TRUE(body);
        EXPECT_EQ(body->bodyType(), eng::BodyType2D::Dynamic);
        // With density 2, the pieces of 1.5 and 0.5 square units weigh 3 and 1.
        EXPECT_NEAR(body->mass(), Area(piece) * 2.0f, 1e-3f);
        auto* sliceable = piece->GetComponent<eng::Sliceable>();
        ASSERT_TRUE(sliceable);
        EXPECT_EQ(sliceable->generation, 1);
        float x = piece->transform().position().x;
        // The larger piece covers x 0 to 1.5, centre 0.75, the smaller 1.5 to 2, centre 1.75. Area
        // tells them apart, so the test does not depend on their order.
        EXPECT_NEAR(x, Area(piece) > 1.0f ? 0.75f : 1.75f, 1e-4f);
    }
    Steps(1);  // the original goes at the end of the frame
    EXPECT_FALSE(report.results[0].sliced);
}

TEST_F(SlicingTest, StrokeThatOnlyEntersCutsNothing) {
    eng::GameObject* block = Block("Block", {0, 0}, {2, 2});
    // Three ways to fall short: ending inside, starting inside, and lying wholly inside.
    for (auto [a, b] : {std::pair<Vec2, Vec2>{{-3, 0}, {0, 0}},
                        {{0.2f, 0.1f}, {3, 0.5f}},
                        {{-0.5f, -0.5f}, {0.5f, 0.5f}}}) {
        auto report = eng::SliceAlong(world, a, b);
        // A sprite that is touched but not cut is still reported, with cut() false; a missed one
        // is left out of the report.
        ASSERT_EQ(report.results.size(), 1u);
        EXPECT_FALSE(report.results[0].cut());
        EXPECT_TRUE(block->activeSelf());
    }
    EXPECT_TRUE(eng::SliceAlong(world, {-3, 3}, {3, 3}).results.empty()) << "a miss is no result";
}

TEST_F(SlicingTest, PieceCanBeCutAgain) {
    Block("Block", {0, 0}, {2, 2});
    auto first = eng::SliceAlong(world, {-3, 0}, {3, 0});
    ASSERT_EQ(first.results.at(0).pieces.size(), 2u);
    eng::GameObject* top = first.results[0].pieces[0].get();
    // The order of the pieces is not assumed, so the upper one is found by its position.
    if (top->transform().position().y < 0) top = first.results[0].pieces[1].get();

    // Down through the top half into the bottom one: the top half is cut, the bottom one only
    // entered.
    auto second = eng::SliceAlong(world, {0, 3}, {0, -0.5f});
    ASSERT_EQ(second.results.size(), 2u);
    // Both branches are elements of the results, so this binds to the element itself and makes no
    // copy. The next choice compares addresses and relies on that.
    const auto& cutTop =
        second.results[0].sliced.get() == top ? second.results[0] : second.results[1];
    const auto& bottom = &cutTop == &second.results[0] ? second.results[1] : second.results[0];
    EXPECT_EQ(cutTop.sliced.get(), top);
    EXPECT_FALSE(bottom.cut());
    ASSERT_EQ(cutTop.pieces.size(), 2u);
    for (const auto& piece : cutTop.pieces) {
        // The top half is 2 by 1; cut at x = 0 it gives two squares of area 1.
        EXPECT_NEAR(Area(piece), 1.0f, 1e-4f);
        EXPECT_EQ(piece->GetComponent<eng::Sliceable>()->generation, 2);
    }
}

TEST_F(SlicingTest, OneStrokeCutsEverySpriteOnItsLayersInSceneOrder) {
    eng::GameObject* left = Block("Left", {-2, 0}, {1, 1}, 5);
    eng::GameObject* right = Block("Right", {2, 0}, {1, 1}, 5);
    // This block lies right on the stroke, between the other two, so the layer mask alone spares
    // it.
    eng::GameObject* other = Block("Other layer", {0, 0}, {1, 1}, 6);
    eng::SliceOptions options;
    // The mask holds one bit per layer: bit 5 for layer 5.
    options.layers = 1u << 5;
    auto report = eng::SliceAlong(world, {-4, 0.1f}, {4, -0.1f}, options);
    ASSERT_EQ(report.results.size(), 2u);
    EXPECT_EQ(report.results[0].sliced.get(), left);
    EXPECT_EQ(report.results[1].sliced.get(), right);
    EXPECT_TRUE(report.results[0].cut() && report.results[1].cut());
    EXPECT_TRUE(other->activeSelf());
}

TEST_F(SlicingTest, PiecesMoveAsTheOriginalMoved) {
    eng::GameObject* block = Block("Block", {0, 0}, {2, 1});
    auto* body = block->GetComponent<eng::Rigidbody2D>();
    // Besides being a setting to look for on the pieces, zero gravity differs from what an
    // ordinary falling body would have.
    body->SetGravityScale(0.0f);
    body->SetVelocity({3, 1});
    body->SetAngularVelocity(90.0f);
    auto report = eng::SliceAlong(world, {0, 2}, {0, -2});
    ASSERT_EQ(report.results.at(0).pieces.size(), 2u);
    for (const auto& piece : report.results[0].pieces) {
        auto* rb = piece->GetComponent<eng::Rigidbody2D>();
        float x = piece->transform().position().x;  // ±0.5 from the centre of rotation
        EXPECT_NEAR(rb->velocity().x, 3.0f, 1e-3f);
        // 90 degrees a second is pi/2 radians, and spinning adds that times x to the upward speed:
        // about 1.785 at x = 0.5 and 0.215 at x = -0.5. Both centres lie at y = 0, so the sideways
        // speed stays 3.
        EXPECT_NEAR(rb->velocity().y, 1.0f + x * eng::kPi / 2.0f, 1e-3f);
        EXPECT_NEAR(rb->angularVelocity(), 90.0f, 1e-3f);
        EXPECT_EQ(rb->gravityScale(), 0.0f) << "body settings come along";
    }
}

/// A component that asks to be copied onto pieces and points at its own object.
class Marker : public eng::Component {
  public:
    int value = 0;
    eng::Ref<eng::GameObject> self;
    static void Reflect(eng::TypeBuilder<Marker>& t) {
        t.Field("value", &Marker::value).Field("self", &Marker::self);
    }
};
// The counterpart to Marker: it sits on the block but is not listed for copying, so pieces must
// lack it.
class Unmarked : public eng::Component {};

TEST_F(SlicingTest, ComponentsThatAskAreCopiedWithReferencesToThePiece) {
    // The names given here are the ones copyComponents uses to pick components.
    eng::Registry::Global().RegisterAs<Marker>("SliceTestMarker");
    eng::Registry::Global().RegisterAs<Unmarked>("SliceTestUnmarked");
    eng::GameObject* block = Block("Block", {0, 0}, {2, 2});
    block->GetComponent<eng::Sliceable>()->copyComponents = {"SliceTestMarker"};
    auto* marker = block->AddComponent<Marker>();
    marker->value = 42;
    marker->self = block;
    block->AddComponent<Unmarked>();
    auto report = eng::SliceAlong(world, {-3, 0}, {3, 0});
    ASSERT_EQ(report.results.at(0).pieces.size(), 2u);
    for (const auto& piece : report.results[0].pieces) {
        auto* copy = piece->GetComponent<Marker>();
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->value, 42);
        // A plain copy of the field would still point at the sliced block; the reference has to be
        // turned to the piece.
        EXPECT_EQ(copy->self.get(), piece.get());
        EXPECT_FALSE(piece->GetComponent<Unmarked>());
    }
}

TEST_F(SlicingTest, SameStrokeOnTheSameSceneGivesTheSamePieces) {
    auto run = [](eng::World& w, SlicingTest& t) {
        (void)t;
        eng::GameObject* ground = w.CreateObject("Ground");
        ground->transform().SetPosition({0, -3, 0});
        ground->AddComponent<eng::BoxCollider2D>()->SetSize({20, 1});
        for (int i = 0; i < 3; ++i) {
            eng::GameObject* go = w.CreateObject("Block " + std::to_string(i));
            // The blocks differ in place and angle (0, 17 and 34 degrees), so the stroke meets
            // each one differently.
            go->transform().SetPosition({-2.0f + 2.0f * static_cast<float>(i), 0.3f * i, 0});
            go->transform().SetRotation(17.0f * static_cast<float>(i));
            go->AddComponent<eng::SpriteRenderer>()->sprite = Rect({1.5f, 1.0f});
            go->AddComponent<eng::Rigidbody2D>();
            go->AddComponent<eng::Sliceable>();
        }
        auto report = eng::SliceAlong(w, {-4, 0.7f}, {4, -0.2f});
        // Outlines are taken before physics runs: a difference in them comes from the cutting,
        // while a difference in the hash alone comes from the simulation.
        std::vector<std::vector<Vec2>> outlines;
        for (const auto& r : report.results)
            for (const auto& p : r.pieces)
                outlines.push_back(p->GetComponent<eng::PolygonSpriteRenderer>()->points);
        for (int i = 0; i < 90; ++i) w.Frame(eng::Time::kFixedDeltaTime);
        return std::make_pair(outlines, eng::PhysicsWorld::Find(w)->StateHash());
    };
    eng::World other;
    // SetUp installs physics in the fixture's world alone, so the second world needs its own.
    eng::PhysicsWorld::Install(other);
    auto a = run(world, *this);
    auto b = run(other, *this);
    // Three blocks, each cut in two. The outlines and hashes below must match exactly, with no
    // tolerance.
    EXPECT_EQ(a.first.size(), 6u);
    EXPECT_EQ(a.first, b.first);
    EXPECT_EQ(a.second, b.second);
}

TEST_F(SlicingTest, JointsAcrossTheStrokeAreCutOnlyWhenAsked) {
    for (bool cutJoints : {false, true}) {
        // Each pass gets a new world, so the rope cut or kept in one has no effect on the other.
        eng::World w;
        eng::PhysicsWorld::Install(w);
        eng::GameObject* weight = w.CreateObject("Weight");
        weight->transform().SetPosition({0, 0, 0});
        weight->AddComponent<eng::Rigidbody2D>();
        weight->AddComponent<eng::CircleCollider2D>()->SetRadius(0.3f);
        auto* rope = weight->AddComponent<eng::DistanceJoint2D>();
        // Turned off so that the anchor set on the next line is the one that counts.
        rope->SetAutoConfigureConnectedAnchor(false);
        rope->SetConnectedAnchor({0, 3});  // a point of the world above
        w.Frame(eng::Time::kFixedDeltaTime);
        eng::SliceOptions options;
        options.cutJoints = cutJoints;
        // The stroke at height 1.5 crosses the rope between 0 and 3 and passes well above the
        // weight, whose radius is 0.3. Nothing here is sliceable, so the joint is all it can
        // affect.
        auto report = eng::SliceAlong(w, {-1, 1.5f}, {1, 1.5f}, options);
        EXPECT_EQ(report.jointsCut, cutJoints ? 1 : 0);
        for (int i = 0; i < 50; ++i) w.Frame(eng::Time::kFixedDeltaTime);
        if (cutJoints)
            EXPECT_LT(weight->transform().position().y, -2.0f) << "the weight fell";
        else
            EXPECT_GT(weight->transform().position().y, -0.3f) << "the rope still holds it";
    }
}

TEST_F(SlicingTest, HingeMovesToThePieceUnderItsAnchor) {
    eng::GameObject* sign = Block("Sign", {0, 0}, {2, 1});
    auto* hinge = sign->AddComponent<eng::HingeJoint2D>();
    hinge->SetAnchor({-0.8f, 0.3f});  // held to the world near its top-left corner
    Steps(1);
    // The cut at x = 0 leaves the anchor, at x = -0.8, inside the left piece.
    auto report = eng::SliceAlong(world, {0, 2}, {0, -2});
    ASSERT_EQ(report.results.at(0).pieces.size(), 2u);
    Steps(60);
    for (const auto& piece : report.results[0].pieces) {
        // The hung piece is recognised by owning the hinge, not by its place in the list.
        bool left = piece->GetComponent<eng::HingeJoint2D>() != nullptr;
        // The left piece's centre is about 0.42 from the anchor at height 0.3, so hanging straight
        // down it is near -0.12, far above the -1 limit.
        float y = piece->transform().position().y;
        if (left)
            EXPECT_GT(y, -1.0f) << "the hung piece swings but stays";
        else
            EXPECT_LT(y, -3.0f) << "the free piece falls";
    }
}

TEST_F(SlicingTest, TracedPictureOutlineIsSlicedToo) {
    // An L of opaque pixels in a 40 x 40 picture at 20 pixels a unit: 2 x 2 units with the
    // top-right quarter empty, so 3 square units.
    eng::PixelImage image(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (x < 20 || y >= 20) image.Set(x, y, {0.2f, 0.6f, 0.9f, 1.0f});
    eng::GameObject* go = world.CreateObject("Picture");
    go->AddComponent<eng::SpriteRenderer>()->sprite = eng::Sprite::FromPixels(image, 20.0f);
    auto* sliceable = go->AddComponent<eng::Sliceable>();
    // The outline is traced from pixels, hence the wider tolerance than for plain rectangles.
    EXPECT_NEAR(sliceable->WorldArea(), 3.0f, 0.05f);
    // At this height the L is 2 units wide with no gap, so the stroke crosses it once and gives
    // two pieces.
    auto report = eng::SliceAlong(world, {-2, -0.5f}, {2, -0.5f});
    ASSERT_EQ(report.results.at(0).pieces.size(), 2u);
    EXPECT_NEAR(Area(report.results[0].pieces[0]) + Area(report.results[0].pieces[1]), 3.0f, 0.05f);
}

}  // namespace
}  // namespace slicing_test

// Drag-to-act items with their grounds and covered spots, the press-and-place slot that
// pulls its piece in, and the ground sensor of walking characters.
#include <gtest/gtest.h>

#include "engine/tween/tween_system.h"
#include "game/core/game_controller.h"
#include "game/mechanics/tap/tap_object.h"
#include "game/mechanics/tap/tap_to_move_to_point.h"
#include "game/mechanics/trigger/check_groudn.h"
#include "game/mechanics/trigger/check_over_lap_obj.h"
#include "game/mechanics/trigger/item_action.h"
#include "game/mechanics/trigger/lv11_controller.h"
#include "physics_fixture.h"

namespace {

using eng::Vec2;
using physics_level::PhysicsLevelWorld;

class ItemTest : public PhysicsLevelWorld {
  protected:
    // The ground is 4 by 1 around (0, -4), so drags that end at its centre land inside it, while
    // the items' starting places and the target at (0, 4) are well clear of it.
    void SetUp() override {
        controller = Object("Drag", {0, 0})->AddComponent<pondra::Lv11Controller>();
        controller->map = level;
        ground = Trigger("Ground", {0, -4}, {4, 1})->AddComponent<pondra::GroundObj>();
        target = Object("Tree", {0, 4});
    }
    // The instance pointer is static and outlives the test's world, so it is cleared here; the
    // next test would otherwise begin with a pointer to a controller of this one.
    void TearDown() override { pondra::Lv11Controller::Instance = nullptr; }

    // The body is kinematic, so gravity and collisions do not shift the item and a change of place
    // comes from the drag or from the item's own movement.
    pondra::ItemActionObj* Item(const std::string& name, Vec2 at, int id) {
        eng::GameObject* go = Rigid(name, at, "Block", {0.8f, 0.8f}, eng::BodyType2D::Kinematic);
        auto* item = go->AddComponent<pondra::ItemActionObj>();
        item->id = id;
        item->targetTrans = target;
        return item;
    }
    /// Press on `from`, drag to `to` over a few frames (and hold there a moment).
    void DragTo(Vec2 from, Vec2 to) {
        Press(from);
        // Five equal steps instead of one jump, so the item passes over the places in between.
        // From (-3, 0) to (3, 2) each step is (1.2, 0.4).
        for (int i = 1; i <= 5; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / 5.0f));
        // Gives the physics time to report what the item now overlaps while the finger is still
        // down. The finger is not lifted here, so callers release it themselves.
        Frames(3);
    }

    pondra::Lv11Controller* controller = nullptr;
    pondra::GroundObj* ground = nullptr;
    eng::GameObject* target = nullptr;
};

TEST_F(ItemTest, AnItemLetGoAnywhereGoesBackToItsStart) {
    pondra::ItemActionObj* item = Item("Apple", {-3, 0}, 0);
    DragTo({-3, 0}, {3, 2});
    EXPECT_TRUE(controller->isDragging);
    EXPECT_NEAR(At(&item->gameObject()).x, 3.0f, 1e-3f);
    Release({3, 2});
    EXPECT_FALSE(controller->isDragging);
    EXPECT_TRUE(item->isAutoMoving);
    // The way back is a movement over time, flagged by `isAutoMoving`; half a second is enough for
    // it to end with the item on its start again.
    Seconds(0.5f);
    EXPECT_FALSE(item->isAutoMoving);
    EXPECT_NEAR(At(&item->gameObject()).x, -3.0f, 1e-3f);
    EXPECT_NEAR(At(&item->gameObject()).y, 0.0f, 1e-3f);
}

// The ground's id names the item it will take next and goes up by one with each item taken: 1,
// then 2, then 3. An item whose id is not due is not consumed and can be tried again.
TEST_F(ItemTest, AGroundTakesItemsInTheOrderOfTheirIds) {
    ground->id = 1;
    pondra::ItemActionObj* second = Item("Second", {3, 0}, 2);
    pondra::ItemActionObj* first = Item("First", {-3, 0}, 1);
    // Long enough for the look at 0.45 s to find the item still at its target.
    first->timeAnim = 0.5f;

    DragTo({3, 0}, {0, -4});  // the second first: ignored
    EXPECT_TRUE(controller->isDragging);
    EXPECT_EQ(ground->id, 1);
    Release({0, -4});
    Seconds(0.5f);
    EXPECT_NEAR(At(&second->gameObject()).x, 3.0f, 1e-3f);
    EXPECT_FALSE(second->isDeactive);

    DragTo({-3, 0}, {0, -4});  // the first is taken: the drag ends, it acts
    EXPECT_FALSE(controller->isDragging);
    EXPECT_TRUE(first->isDeactive);
    EXPECT_EQ(ground->id, 2);
    // A release with no drag running must leave the item alone, so that it carries on to its
    // target instead of being sent home.
    Release({0, -4});  // the finger lifts after the drag has already ended
    Seconds(0.45f);
    EXPECT_NEAR(At(&first->gameObject()).y, 4.0f, 1e-3f);  // at its target, acting
    Seconds(1.0f);
    EXPECT_NEAR(At(&first->gameObject()).x, -3.0f, 1e-3f);  // and back

    DragTo({3, 0}, {0, -4});  // now the second
    EXPECT_TRUE(second->isDeactive);
    EXPECT_EQ(ground->id, 3);
}

TEST_F(ItemTest, AUsedUpItemCannotBePickedAgain) {
    pondra::ItemActionObj* item = Item("Apple", {-3, 0}, 0);
    item->isDeactive = true;
    Press({-3, 0});
    EXPECT_FALSE(controller->isDragging);
}

// The cloud starts on top of the spot and holds it back. Pulling it away sets off the cloud's own
// action while the finger is still down, and uses up both the spot and the cloud.
TEST_F(ItemTest, DraggingTheCoveringItemOffASpotMakesItActAfterTheSettleTime) {
    pondra::ItemActionObj* cloud = Item("Cloud", {2, 2}, 0);
    int acted = 0;
    cloud->action.AddListener([&] { ++acted; });
    auto* sun = Trigger("Sun", {2, 2}, {0.5f, 0.5f})->AddComponent<pondra::OverlapSun>();
    // Names the collider that covers the spot; the spot watches for this one and acts through the
    // item it belongs to.
    sun->other = cloud->GetComponent<eng::Collider2D>();
    Frames(3);
    EXPECT_EQ(acted, 0);  // covered
    DragTo({2, 2}, {-2, -1});
    EXPECT_EQ(acted, 1);
    EXPECT_TRUE(sun->isDeactive);
    EXPECT_TRUE(cloud->isDeactive);
    EXPECT_FALSE(controller->isDragging);  // the drag ended with it
}

TEST_F(ItemTest, AnUncoveredSpotWaitsItsSettleTimeBeforeActing) {
    // Placed far from the spot, so the spot is uncovered from the first frame and the wait can be
    // timed from there.
    pondra::ItemActionObj* cloud = Item("Cloud", {-4, -8}, 0);
    int acted = 0;
    cloud->action.AddListener([&] { ++acted; });
    auto* sun = Trigger("Sun", {2, 2}, {0.5f, 0.5f})->AddComponent<pondra::OverlapSun>();
    sun->other = cloud->GetComponent<eng::Collider2D>();
    // The settle time lies between the two looks: nothing at 0.15 s, done by 0.25 s.
    Seconds(0.15f);
    EXPECT_EQ(acted, 0);
    Seconds(0.1f);
    EXPECT_EQ(acted, 1);
    Seconds(0.5f);
    EXPECT_EQ(acted, 1);  // once
}

class OverlapSlotTest : public PhysicsLevelWorld {
  protected:
    // The mover's static pointer has to be dropped along with the world it points into, also in
    // tests that made no mover, where this changes nothing.
    void TearDown() override { pondra::TapToMoveToPoint::Instance = nullptr; }
    pondra::TapObject* Piece(Vec2 at, int id) {
        eng::GameObject* go =
            Rigid("Piece", at, "Untagged", {0.6f, 0.6f}, eng::BodyType2D::Kinematic);
        auto* piece = go->AddComponent<pondra::TapObject>();
        piece->id = id;
        piece->actionOnSet.AddListener([this] { ++placed; });
        return piece;
    }
    int placed = 0;
};

// Being accepted and being placed are two moments. The slot is filled and the piece marked as set
// within two frames, but actionOnSet waits until the piece has glided to the slot's centre.
TEST_F(OverlapSlotTest, PullsInAPieceOfItsIdOverItsDistanceAndPlacesIt) {
    auto* slot = Trigger("Slot", {0, 0}, {2, 2})->AddComponent<pondra::CheckOverLapObj>();
    slot->id = 4;
    pondra::TapObject* piece = Piece({0.5f, 0}, 4);
    Frames(2);
    EXPECT_TRUE(slot->isFilled);
    EXPECT_TRUE(piece->isSet);
    EXPECT_EQ(placed, 0);
    // 0.5 units at the game's default glide time per unit.
    Seconds(0.5f * pondra::GameController::kDefaultTimeMovePerUnit + 0.05f);
    EXPECT_EQ(placed, 1);
    EXPECT_NEAR(At(&piece->gameObject()).x, 0.0f, 1e-3f);
}

TEST_F(OverlapSlotTest, IgnoresAnotherIdAndAnyPieceWhileOneIsBeingMoved) {
    auto* slot = Trigger("Slot", {0, 0}, {2, 2})->AddComponent<pondra::CheckOverLapObj>();
    slot->id = 1;
    pondra::TapObject* wrong = Piece({0.3f, 0}, 2);
    // Far more time than the slot needed to accept a matching piece, so the refusal comes from the
    // id and not from looking too early.
    Seconds(0.5f);
    EXPECT_FALSE(slot->isFilled);
    EXPECT_FALSE(wrong->isSet);

    auto* mover = Object("Mover", {0, 0})->AddComponent<pondra::TapToMoveToPoint>();
    mover->map = level;
    pondra::TapObject* right = Piece({3, 0}, 1);
    Press({3, 0});
    MoveTo({1.5f, 0});
    // The matching piece now overlaps the slot, and would be taken if the mover were not dragging.
    MoveTo({-0.3f, 0});  // over the slot, still in the finger
    Seconds(0.3f);
    // Stops the test if the drag was lost, because the empty slot below would then prove nothing
    // about a held piece.
    ASSERT_TRUE(mover->isDragging);
    EXPECT_FALSE(slot->isFilled);
    // Letting go is the one thing that changes here: the piece stays at the same point, and the
    // slot takes it within two frames.
    Release({-0.3f, 0});
    Frames(2);
    EXPECT_TRUE(slot->isFilled);
    EXPECT_TRUE(right->isSet);
}

// The smallest thing the sensor can report to: a component that carries the ground state and no
// behaviour of its own.
class Walker : public eng::Component, public pondra::GroundContact {};

class GroundSensorTest : public PhysicsLevelWorld {};

TEST_F(GroundSensorTest, StandsWhileGroundIsInTheSensorAndNotOnceItLeaves) {
    auto* walker = Object("Cat", {0, 0})->AddComponent<Walker>();
    eng::GameObject* feet = Trigger("Feet", {0, 0}, {1, 0.2f});
    // The sensor sits on a separate feet object and writes its result to the walker named here.
    feet->AddComponent<pondra::CheckGroudn>()->control = walker;
    eng::GameObject* floor =
        Rigid("Floor", {0, 0}, "Ground", {4, 0.5f}, eng::BodyType2D::Kinematic);
    Frames(3);
    EXPECT_TRUE(walker->isGround);
    // Takes the floor's top down to y = -2.75, clear of the sensor, which ends at -0.1.
    Body(floor).SetPosition({0, -3});
    Frames(3);
    EXPECT_FALSE(walker->isGround);
    // Put where the floor was, so it overlaps the sensor just as well and differs in its tag.
    eng::GameObject* rock = Rigid("Rock", {0, 0}, "Block", {1, 0.5f}, eng::BodyType2D::Kinematic);
    Frames(3);
    EXPECT_FALSE(walker->isGround);  // only ground counts
    (void)rock;
}

}  // namespace

// Drags that start only on the piece itself: slot levels judged when every slot is filled,
// shapes kept apart, the lagging free drag and the plain drag under the finger.
#include <gtest/gtest.h>

#include "drag_fixture.h"
#include "game/mechanics/drag/check_point_inf.h"
#include "game/mechanics/drag/drag_handler.h"
#include "game/mechanics/drag/drag_object.h"
#include "game/mechanics/drag/dragable_inf.h"
#include "game/mechanics/drag/place_inside_controller.h"
#include "game/mechanics/drag/shape_inside.h"
#include "game/mechanics/drag/tap_to_move_all.h"

namespace drag_test {
namespace {

// Drives the drag controllers whose touches must hit a collider to take hold, and checks what
// follows a release. The slot controller leaves that to its `endDragAction` listeners, so a test
// chooses there whether a tile glides or the slots are judged. Slots fill through trigger contact,
// which means tiles must really travel through the world for `dObj` and `isFilled` to change. The
// remaining tests build their own objects on the plain drag fixture.
class DragSlotsTest : public DragFixture {
  protected:
    void SetUp() override {
        DragFixture::SetUp();
        slots = Object("Slots", {0, 0})->AddComponent<pondra::TapToMoveAll>();
        slots->map = root;
        // Three frames of delay, short enough that a 0.1 s wait covers it, yet long enough to see
        // the level unfinished first.
        slots->timeDelayFinish = 0.05f;
        slots->onWin.AddListener([&] { ++wins; });
    }
    pondra::DragableInf* Tile(const std::string& name, eng::Vec2 at, int id) {
        eng::GameObject* o = Object(name, at);
        o->AddComponent<eng::SpriteRenderer>()->sortingOrder = 3;
        Box(o, 0.6f, false);
        auto* tile = o->AddComponent<pondra::DragableInf>();
        tile->id = id;
        return tile;
    }
    /// A slot that fills itself and a tile whose release glides it to its slot (or home).
    pondra::CheckPointInf* Slot(const std::string& name, eng::Vec2 at, int id) {
        eng::GameObject* o = Object(name, at);
        Box(o, 1.0f, true);
        auto* slot = o->AddComponent<pondra::CheckPointInf>();
        slot->id = id;
        // The slot takes a tile as soon as it touches, so the tests need not fill it by hand.
        slot->isFillOnContact = true;
        slots->listChecks.emplace_back(slot);
        return slot;
    }

    pondra::TapToMoveAll* slots = nullptr;
    int wins = 0;
};

TEST_F(DragSlotsTest, OnlyATouchOnAPieceDragsItAndItKeepsItsOffset) {
    pondra::DragableInf* tile = Tile("Tile", {0, -2}, 1);
    Frames(1);
    // The tile reaches from x = -0.3 to 0.3, so this press misses it.
    Press({1.5f, -2});
    EXPECT_FALSE(slots->isDragging);
    Release({1.5f, -2});

    // The grip is (0.2, 0.1) from the tile's centre. Moving the finger to (1.2, 0.1) must
    // therefore put the centre at (1.0, 0.0).
    Press({0.2f, -1.9f});
    ASSERT_TRUE(slots->isDragging);
    // A held tile is drawn one step higher, 3 to 4, and drops back on release.
    EXPECT_EQ(tile->GetComponent<eng::SpriteRenderer>()->sortingOrder, 4);
    MoveTo({1.2f, 0.1f});
    EXPECT_NEAR(eng::Vec2::Distance(XY(tile->gameObject()), {1.0f, 0.0f}), 0.0f, 1e-4f);
    Release({1.2f, 0.1f});
    EXPECT_EQ(tile->GetComponent<eng::SpriteRenderer>()->sortingOrder, 3);
}

TEST_F(DragSlotsTest, PickingAnotherPieceSendsTheLastOneHome) {
    slots->is107 = true;
    pondra::DragableInf* first = Tile("First", {-1, -2}, 1);
    Tile("Second", {1, -2}, 2);
    Frames(1);
    // No release listener is set here, so the first tile stays at (-1, 1) until the second one is
    // pressed.
    Drag({-1, -2}, {-1, 1});
    Press({1, -2});
    Seconds(0.6f);
    EXPECT_NEAR(eng::Vec2::Distance(XY(first->gameObject()), {-1, -2}), 0.0f, 1e-4f);
}

TEST_F(DragSlotsTest, APieceMovedStraightIntoTheNextSlotLandsThere) {
    // The slots meet at x = 0 and the tile is 0.6 wide. Between centres -0.3 and 0.3 it touches
    // both, so it enters Right before it leaves Left.
    pondra::DragableInf* egg = Tile("Egg", {0, -2}, 1);
    // Side by side: the piece enters the right slot before it leaves the left one.
    pondra::CheckPointInf* left = Slot("Left", {-0.5f, 2}, 1);
    pondra::CheckPointInf* right = Slot("Right", {0.5f, 2}, 2);
    // A target equal to the start is taken to mean that no slot was reached. If leaving Left reset
    // the target after Right had set it, this listener would send the egg home.
    slots->endDragAction.AddListener([&] {
        if (egg->toPoint.x != egg->startPoint.x || egg->toPoint.y != egg->startPoint.y)
            egg->MoveToPoint(0.2f);
        else
            egg->MoveToStart(0.2f);
    });
    Frames(1);
    Drag({0, -2}, {-0.5f, 2});
    // The glide lasts 0.2 s, so after this wait the egg rests in the slot and the next press finds
    // it there.
    Seconds(0.3f);
    ASSERT_EQ(left->dObj.get(), egg);
    Drag({-0.5f, 2}, {0.5f, 2});
    Seconds(0.3f);
    EXPECT_EQ(right->dObj.get(), egg);
    EXPECT_FALSE(left->isFilled);
    EXPECT_NEAR(eng::Vec2::Distance(XY(egg->gameObject()), {0.5f, 2}), 0.0f, 1e-3f)
        << "the piece went back to its start";
}

TEST_F(DragSlotsTest, JudgesOnceEverySlotIsFilled) {
    pondra::DragableInf* ant = Tile("Ant", {-1, -3}, 1);
    pondra::DragableInf* cow = Tile("Cow", {1, -3}, 2);
    pondra::CheckPointInf* small = Slot("Small", {-1, 2}, 1);
    pondra::CheckPointInf* big = Slot("Big", {1, 2}, 2);
    int wrong = 0;
    small->onLose.AddListener([&] { ++wrong; });
    big->onLose.AddListener([&] { ++wrong; });
    // Judging runs on every release and nothing moves the tiles afterwards, so they stay exactly
    // where they are dropped.
    slots->endDragAction.AddListener([&] { slots->Check(); });
    Frames(1);

    Drag({1, -3}, {-1, 2});  // the cow in the small slot
    Frames(2);
    EXPECT_EQ(small->dObj.get(), cow);
    EXPECT_EQ(wrong, 0);     // one slot is still empty
    Drag({-1, -3}, {1, 2});  // and the ant in the big one: both verdicts are wrong
    // Each slot reports its own loss: tile 2 is in slot 1 and tile 1 in slot 2, which gives two
    // calls.
    EXPECT_EQ(wrong, 2);
    EXPECT_EQ(wins, 0);

    Drag({1, 2}, {1, -1});  // the ant leaves its slot: it is empty again
    Frames(2);
    EXPECT_FALSE(big->isFilled);
    // The cow can move over because the ant has emptied the big slot. This release leaves the
    // small one empty until the ant arrives.
    Drag({-1, 2}, {1.2f, 2.1f});
    Drag({1, -1}, {-1, 2});
    EXPECT_EQ(small->dObj.get(), ant);
    EXPECT_EQ(big->dObj.get(), cow);
    // Once with the verdict and once more with the finish; the root hears of it after the delay.
    EXPECT_EQ(wins, 2);
    EXPECT_FALSE(root->isFinished);
    Seconds(0.1f);
    EXPECT_TRUE(root->isFinished);
}

using DragKeepApartTest = DragFixture;

TEST_F(DragKeepApartTest, WinsOnTheReleaseThatLeavesTheShapesApart) {
    auto* controller = Object("Pen", {0, 0})->AddComponent<pondra::PlaceInsideController>();
    controller->map = root;
    int wins = 0;
    controller->onWin.AddListener([&] { ++wins; });
    controller->endDragAction.AddListener([&] { controller->CheckInside(); });
    eng::GameObject* cat = Object("Cat", {0, 0});
    auto* catBox = Box(cat, 0.8f, true);
    cat->AddComponent<pondra::ShapeInside>();
    eng::GameObject* mouse = Object("Mouse", {0.5f, 0});
    auto* mouseBox = Box(mouse, 0.8f, true);
    mouse->AddComponent<pondra::ShapeInside>();
    controller->listCol = {catBox};
    controller->listShape = {catBox, mouseBox};
    Frames(2);

    // The cat ends at x = 0.4, so a press at 0.6 hits just the mouse. With the grip kept, the
    // mouse moves by 0.2 and its left edge comes to 0.3, still overlapping.
    Drag({0.6f, 0}, {0.8f, 0});  // still touching
    EXPECT_EQ(wins, 0);
    Drag({0.8f, 0}, {2.0f, 0});
    Frames(1);
    EXPECT_EQ(wins, 1);
}

using DragFreeTest = DragFixture;

TEST_F(DragFreeTest, PlayerTaggedTouchPullsTheObjectWithALag) {
    eng::GameObject* cloud = Object("Cloud", {0, 0});
    Box(cloud, 1.0f, false);
    cloud->SetTag("Player");
    auto* drag = cloud->AddComponent<pondra::DragObject>();
    eng::GameObject* rock = Object("Rock", {-2, -2});
    Box(rock, 1.0f, false);
    Frames(1);

    // The rock has a collider but not the tag, so touching it must not start the cloud's drag.
    Press({-2, -2});
    EXPECT_FALSE(drag->isDragging);
    Release({-2, -2});
    Press({0.2f, 0});
    ASSERT_TRUE(drag->isDragging);
    MoveTo({2.2f, 0});
    float x = XY(*cloud).x;
    EXPECT_GT(x, 0.05f);
    EXPECT_LT(x, 1.0f);  // 7 × 1/60 of the 2-unit gap
    // A lag of 7/60 per frame leaves 53/60 of the gap each time. After 120 frames that is far
    // below the tolerance.
    Frames(120);
    EXPECT_NEAR(XY(*cloud).x, 2.0f, 1e-3f);
    Release({2.2f, 0});
    MoveTo({-1, 0});
    Frames(10);
    EXPECT_NEAR(XY(*cloud).x, 2.0f, 1e-3f);
}

TEST_F(DragFreeTest, PlainDragPutsTheObjectUnderTheFinger) {
    eng::GameObject* leaf = Object("Leaf", {0, 0});
    Box(leaf, 1.0f, false);
    leaf->AddComponent<pondra::DragHandler>();
    Frames(1);
    // Pressed off centre on purpose: the final check puts the centre itself under the finger, so
    // this drag keeps no grip offset.
    Press({0.3f, 0.2f});
    MoveTo({1.3f, -2.0f});
    MoveTo({1.5f, -2.5f});
    EXPECT_NEAR(eng::Vec2::Distance(XY(*leaf), {1.5f, -2.5f}), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace drag_test

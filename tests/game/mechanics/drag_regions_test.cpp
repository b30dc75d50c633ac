// Winning by regions: every region holding its piece, a region emptied while the finger is
// still down, an area judged empty after its settling time, and the quiet point's glide.
#include <gtest/gtest.h>

#include "drag_fixture.h"
#include "game/mechanics/drag/poin_check_tt.h"
#include "game/mechanics/drag/point_check_correct.h"
#include "game/mechanics/drag/point_check_overlap.h"

namespace drag_test {
namespace {

// Plays whole drags against trigger areas and reads the outcome from the controller, whose
// `isActive` turns false on a win. Regions are handed to the controller in a list, while the
// overlap area and the quiet point are simply placed in the same level. The checks also pin down
// when the verdict falls: on a release, while the finger is down, after a delay, or when a glide
// ends.
class DragRegionTest : public DragFixture {
  protected:
    pondra::PointCheckCorrect* Region(const std::string& name, eng::Vec2 at, int id, float size) {
        eng::GameObject* o = Object(name, at);
        Box(o, size, true);
        auto* region = o->AddComponent<pondra::PointCheckCorrect>();
        region->id = id;
        region->speedChild = 0.2f;
        return region;
    }
    pondra::DragableObj* FreePiece(const std::string& name, eng::Vec2 at, int id) {
        pondra::DragableObj* p = Piece(name, at, id);
        // Keeps the piece where the finger leaves it, so a drop outside its region does not send
        // it home.
        p->notAutoMove = true;
        return p;
    }
};

TEST_F(DragRegionTest, WinsOnTheReleaseThatCompletesEveryRegion) {
    pondra::DragableObj* cat = FreePiece("Cat", {-2, -3}, 1);
    pondra::DragableObj* fish = FreePiece("Fish", {2, -3}, 2);
    pondra::PointCheckCorrect* house = Region("House", {-1.5f, 2}, 1, 1.6f);
    pondra::PointCheckCorrect* pond = Region("Pond", {1.5f, 2}, 2, 1.6f);
    pondra::DragController* controller = Controller({cat, fish});
    controller->listCheckCorrectPoints = {house, pond};
    Frames(1);

    // House spans x from -2.3 to -0.7 and y from 1.2 to 2.8, so this drop is inside but 0.3 off
    // centre on both axes. The later check at the centre therefore proves a glide.
    Drag({-2, -3}, {-1.2f, 2.3f});
    Frames(2);
    EXPECT_TRUE(house->isCorrect);
    EXPECT_TRUE(controller->isActive);
    // A piece of the wrong id in a region does not count for it.
    Drag({2, -3}, {-1.8f, 1.7f});
    Frames(2);
    EXPECT_FALSE(pond->isCorrect);
    EXPECT_TRUE(controller->isActive);

    // The fish is picked up where it was left. Its box ends at x = -1.55 and the cat's starts at
    // -1.45, so the press touches just the fish.
    Drag({-1.8f, 1.7f}, {1.3f, 2.4f});
    // Read straight after the release frame: the win must not need a further frame.
    EXPECT_FALSE(controller->isActive);
    Seconds(1.0f);
    EXPECT_EQ(cat->transform().parent(), &house->transform());
    EXPECT_EQ(fish->transform().parent(), &pond->transform());
    EXPECT_NEAR(eng::Vec2::Distance(XY(cat->gameObject()), {-1.5f, 2}), 0.0f, 1e-4f);
    EXPECT_NEAR(eng::Vec2::Distance(XY(fish->gameObject()), {1.5f, 2}), 0.0f, 1e-4f);
}

TEST_F(DragRegionTest, InvertedRegionWinsTheMomentTheLastPieceLeavesItWithoutARelease) {
    pondra::DragableObj* rock = FreePiece("Rock", {-0.5f, 0}, 1);
    pondra::DragableObj* box = FreePiece("Box", {0.5f, 0}, 2);
    pondra::PointCheckCorrect* road = Region("Road", {0, 0}, 0, 2.0f);
    // Turns the verdict round: the region is correct once no piece overlaps it, which is why it
    // starts out incorrect with two pieces inside.
    road->isCheckOverlapIncorrect = true;
    pondra::DragController* controller = Controller({rock, box});
    controller->listCheckCorrectPoints = {road};
    Frames(3);
    EXPECT_FALSE(road->isCorrect);

    Drag({-0.5f, 0}, {-0.5f, -3});
    EXPECT_TRUE(controller->isActive);
    Press({0.5f, 0});
    // Each move goes down 0.375. The road ends at y = -1 and the piece reaches 0.25 above its
    // centre, so it is clear from the fourth move, at y = -1.5.
    for (int i = 1; i <= 8; ++i) MoveTo({0.5f, -3.0f * static_cast<float>(i) / 8.0f});
    Frames(2);
    EXPECT_TRUE(controller->isDragging);  // the finger is still down
    EXPECT_TRUE(road->isCorrect);
    EXPECT_FALSE(controller->isActive);
}

struct AreaCase {
    const char* name;
    bool isReve;
    eng::Vec2 pieceAt;
    bool wins;
};

class DragAreaTest : public DragFixture, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(DragAreaTest, JudgesAfterItsSettlingTime) {
    pondra::DragableObj* piece = Piece("Piece", GetParam().pieceAt, 1);
    eng::GameObject* area = Object("Area", {0, 0});
    Box(area, 2.0f, true);
    area->AddComponent<pondra::PointCheckOverlap>()->isReve = GetParam().isReve;
    pondra::DragController* controller = Controller({piece});
    // The two waits bracket the settling time: no verdict at 0.4 s, and a verdict by 0.6 s.
    Seconds(0.4f);
    EXPECT_TRUE(controller->isActive);
    Seconds(0.2f);
    EXPECT_EQ(!controller->isActive, GetParam().wins);
}

// The four rows cover both settings with the piece inside and outside. A win is due exactly when
// being occupied equals `isReve`.
INSTANTIATE_TEST_SUITE_P(Areas, DragAreaTest,
                         ::testing::Values(AreaCase{"EmptyWins", false, {0, -3}, true},
                                           AreaCase{"OccupiedWaits", false, {0, 0}, false},
                                           AreaCase{"ReversedOccupiedWins", true, {0, 0}, true},
                                           AreaCase{"ReversedEmptyWaits", true, {0, -3}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragRegionTest, QuietPointPullsThePieceInAndCountsItOnArrival) {
    pondra::DragableObj* star = Piece("Star", {-2, -3}, 4);
    eng::GameObject* spot = Object("Spot", {1, 2});
    Box(spot, 1.2f, true);
    auto* point = spot->AddComponent<pondra::PoinCheckTT>();
    point->id = 4;
    pondra::DragController* controller = Controller({star});
    Frames(1);

    Drag({-2, -3}, {1.4f, 2.4f});
    Frames(3);
    EXPECT_TRUE(point->move);
    // The drop is about 0.57 from the centre. Being still over 0.3 away a few frames later shows
    // that the piece glides and does not jump.
    EXPECT_GT(eng::Vec2::Distance(XY(star->gameObject()), {1, 2}), 0.3f);
    Seconds(2.0f);
    EXPECT_FALSE(point->move);
    // Compared exactly, because the glide has to end on the point itself and not merely near it.
    EXPECT_EQ(XY(star->gameObject()), (eng::Vec2{1, 2}));
    EXPECT_EQ(star->transform().parent(), &spot->transform());
    EXPECT_EQ(controller->numberObjDrags, 0);
    EXPECT_FALSE(controller->isActive);
}

}  // namespace
}  // namespace drag_test

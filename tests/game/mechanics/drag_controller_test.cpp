// The drag controller: which piece a touch takes, how it follows, which touches take nothing,
// and when the level hears of the last placement.
#include <gtest/gtest.h>

#include "drag_fixture.h"

namespace drag_test {
namespace {

using DragControllerTest = DragFixture;

// The touch at (1.5, 2) lies on no piece. The right one is about 4.03 units away and the left one
// about 5.32, so the right one is taken. Its offset from the finger, (0.5, -4), is kept: with the
// finger at (1, 1) it stands at (1.5, -3). Its sorting order rises from the fixture's 5 to 6 while
// it is held.
TEST_F(DragControllerTest, TouchFarFromEveryPieceDragsTheNearestAtItsDistance) {
    pondra::DragableObj* left = Piece("Left", {-2, -2}, 1);
    pondra::DragableObj* right = Piece("Right", {2, -2}, 2);
    pondra::DragController* controller = Controller({left, right});
    Frames(1);

    Press({1.5f, 2.0f});
    ASSERT_TRUE(controller->isDragging);
    EXPECT_EQ(controller->dragTrans.get(), &right->gameObject());
    EXPECT_EQ(right->GetComponent<eng::SpriteRenderer>()->sortingOrder, 6);
    MoveTo({1.0f, 1.0f});
    EXPECT_NEAR(XY(right->gameObject()).x, 1.5f, 1e-4f);
    EXPECT_NEAR(XY(right->gameObject()).y, -3.0f, 1e-4f);
    EXPECT_EQ(XY(left->gameObject()), (eng::Vec2{-2, -2}));
}

// The first two pieces are both exactly 1 unit from the touch, so their order in dragObjs decides.
// The hidden one is only 0.2 away and would win if inactive objects were considered.
TEST_F(DragControllerTest, TiesGoToTheEarlierPieceAndHiddenPiecesAreSkipped) {
    pondra::DragableObj* first = Piece("First", {-1, 0}, 1);
    pondra::DragableObj* second = Piece("Second", {1, 0}, 2);
    pondra::DragableObj* hidden = Piece("Hidden", {0, 0.2f}, 3);
    pondra::DragController* controller = Controller({first, second, hidden});
    // Hidden after it was listed, so it is still in dragObjs and has to be skipped when the piece
    // is picked.
    hidden->gameObject().SetActive(false);
    Frames(1);

    Press({0, 0});
    EXPECT_EQ(controller->dragTrans.get(), &first->gameObject());
}

struct IgnoredTouch {
    const char* name;
    eng::Vec2 at;
};

class DragIgnoredTouchTest : public DragFixture,
                             public ::testing::WithParamInterface<IgnoredTouch> {};

// Since a touch far from every piece normally takes the nearest one, an idle controller here means
// that the touch itself was turned away. The placed box spans 0.5 around (0, 1) and so contains
// (0.2, 1.1). The other touch, at y = 4.5, maps to pixel row 96, inside the 200-pixel bar.
TEST_P(DragIgnoredTouchTest, PicksNothing) {
    pondra::DragableObj* piece = Piece("Piece", {0, -2}, 1);
    pondra::DragController* controller = Controller({piece});
    // A placed piece sits on the "IsSet" layer: touching it must not start a new drag.
    eng::GameObject* placed = Object("Placed", {0, 1});
    Box(placed, 1.0f, false);
    placed->SetLayer(world.layers().NameToLayer("IsSet"));
    Frames(1);

    Press(GetParam().at);
    MoveTo(GetParam().at + eng::Vec2{0.5f, -1.0f});
    EXPECT_FALSE(controller->isDragging);
    EXPECT_EQ(XY(piece->gameObject()), (eng::Vec2{0, -2}));
}

INSTANTIATE_TEST_SUITE_P(Touches, DragIgnoredTouchTest,
                         ::testing::Values(IgnoredTouch{"OnThePlacedLayer", {0.2f, 1.1f}},
                                           // The top bar covers y above 5 − 200 / 192.
                                           IgnoredTouch{"OverTheInterface", {0.0f, 4.5f}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AxisCase {
    const char* name;
    eng::Vec2 dir;
    eng::Vec2 expected;  // where the piece at (0, -2) ends after the finger moved by (1, 1.5)
};

class DragAxisTest : public DragFixture, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(DragAxisTest, ZeroFactorLocksTheAxis) {
    pondra::DragableObj* piece = Piece("Piece", {0, -2}, 1);
    pondra::DragController* controller = Controller({piece});
    controller->dir = GetParam().dir;
    Frames(1);

    Press({0.1f, -2.1f});
    MoveTo({0.6f, -1.35f});
    MoveTo({1.1f, -0.6f});
    EXPECT_NEAR(XY(piece->gameObject()).x, GetParam().expected.x, 1e-4f);
    EXPECT_NEAR(XY(piece->gameObject()).y, GetParam().expected.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Axes, DragAxisTest,
                         ::testing::Values(AxisCase{"Free", {1, 1}, {1.0f, -0.5f}},
                                           AxisCase{"VerticalOnly", {0, 1}, {0.0f, -0.5f}},
                                           AxisCase{"HorizontalOnly", {1, 0}, {1.0f, -2.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragControllerTest, LevelEndsTwiceTheDelayAfterTheThirdSnap) {
    std::vector<pondra::DragableObj*> pieces;
    std::vector<pondra::PointCheck*> points;
    for (int i = 0; i < 3; ++i) {
        float x = -2.0f + 2.0f * static_cast<float>(i);
        pieces.push_back(Piece("Piece" + std::to_string(i), {x, -3}, i + 1));
        points.push_back(Point("Point" + std::to_string(i), {x, 2}, i + 1));
    }
    pondra::DragController* controller = Controller(pieces);
    // Set to the number of pieces, so the level may end only after the third placement.
    controller->numberObjDrags = 3;
    controller->timeDelayFinish = 0.5f;
    double wonAt = -1.0;
    controller->onWin.AddListener([&] { wonAt = world.time().time; });
    Frames(1);

    for (int i = 0; i < 2; ++i) Drag(XY(pieces[i]->gameObject()), XY(points[i]->gameObject()));
    // Two seconds is twice the full 1 s ending sequence, so a finish wrongly started by the second
    // snap would show up here.
    Seconds(2.0f);
    EXPECT_FALSE(root->isFinished);
    EXPECT_TRUE(controller->isActive);

    Drag(XY(pieces[2]->gameObject()), XY(points[2]->gameObject()));
    const double droppedAt = world.time().time;
    double snapEndedAt = -1.0, finishedAt = -1.0;
    // The cap of 180 frames, 3 s, makes a level that never finishes fail the assertions below
    // instead of looping forever.
    for (int frame = 0; frame < 180 && finishedAt < 0.0; ++frame) {
        Frames(1);
        // Both flags are needed: a point that is not moving may simply have taken no piece yet,
        // and a filled one may still be pulling its piece in.
        if (snapEndedAt < 0.0 && points[2]->isFilled && !points[2]->move)
            snapEndedAt = world.time().time;
        if (root->isFinished) finishedAt = world.time().time;
    }
    ASSERT_GT(snapEndedAt, 0.0);
    ASSERT_GT(finishedAt, 0.0);
    // The snap starts at the first physics step after the drop and lasts 0.3 s.
    EXPECT_NEAR(snapEndedAt - droppedAt, 0.3, 0.05);
    // Times are sampled once per frame, so the tolerance is one and a half frames, 0.025 s. onWin
    // comes one delay after the snap and the root finishes a second delay later, at 1 s.
    EXPECT_NEAR(wonAt - snapEndedAt, 0.5, 1.5 * kFrame);
    EXPECT_NEAR(finishedAt - snapEndedAt, 1.0, 1.5 * kFrame);
    EXPECT_FALSE(controller->isActive);
    EXPECT_TRUE(controller->dragObjs.empty());
}

}  // namespace
}  // namespace drag_test

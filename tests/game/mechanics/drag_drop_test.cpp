// What a drop does: a right piece snaps in for good, a wrong one goes back with its mark, a
// drop on nothing goes back quietly, a trap point loses, and a free piece stays put.
#include <gtest/gtest.h>

#include <algorithm>

#include "drag_fixture.h"

namespace drag_test {
namespace {

class DragDropTest : public DragFixture {
  protected:
    void SetUp() override {
        DragFixture::SetUp();
        InstallSounds();
        piece = Piece("Piece", {-2, -3}, 1);
        cross = Object("Cross", {0, 0});
        cross->SetActive(false);
        piece->falseObject = cross;
        controller = Controller({piece});
        Frames(1);
    }
    int TimesPlayed(const std::string& clip) const {
        std::vector<std::string> played = Played();
        return static_cast<int>(std::count(played.begin(), played.end(), clip));
    }

    pondra::DragableObj* piece = nullptr;
    eng::GameObject* cross = nullptr;
    pondra::DragController* controller = nullptr;
};

TEST_F(DragDropTest, RightPieceSnapsInAndNeverReturns) {
    pondra::PointCheck* point = Point("Point", {1, 1}, 1);
    Frames(1);
    Drag({-2, -3}, {0.8f, 1.2f});
    Seconds(0.6f);

    EXPECT_TRUE(piece->isSetted);
    EXPECT_TRUE(point->isFilled);
    EXPECT_EQ(piece->transform().parent(), &point->transform());
    EXPECT_NEAR(eng::Vec2::Distance(XY(piece->gameObject()), {1, 1}), 0.0f, 1e-4f);
    EXPECT_EQ(piece->GetComponent<eng::SpriteRenderer>()->sortingOrder, 5);
    EXPECT_TRUE(controller->dragObjs.empty());
    EXPECT_EQ(TimesPlayed("trueAnswer"), 1);
    EXPECT_EQ(TimesPlayed("appear"), 1);
    EXPECT_FALSE(cross->activeSelf());
}

TEST_F(DragDropTest, WrongPieceWaitsThenGlidesBackAndLeavesItsMark) {
    pondra::PointCheck* point = Point("Point", {1, 1}, 2);
    Frames(1);
    Drag({-2, -3}, {1, 1});
    const eng::Vec2 dropped = XY(piece->gameObject());

    Seconds(0.05f);  // the points still have their chance: nothing moves yet
    EXPECT_EQ(XY(piece->gameObject()), dropped);
    EXPECT_FALSE(piece->autoMove);
    Seconds(0.25f);  // on its way back
    EXPECT_TRUE(piece->autoMove);
    float away = eng::Vec2::Distance(XY(piece->gameObject()), {-2, -3});
    EXPECT_GT(away, 0.05f);
    EXPECT_LT(away, eng::Vec2::Distance(dropped, {-2, -3}) - 0.05f);
    Seconds(0.3f);  // 0.1 s + 0.4 s after the drop it is home
    EXPECT_FALSE(piece->autoMove);
    EXPECT_NEAR(eng::Vec2::Distance(XY(piece->gameObject()), {-2, -3}), 0.0f, 1e-4f);

    EXPECT_FALSE(point->isFilled);
    EXPECT_FALSE(piece->isSetted);
    EXPECT_TRUE(cross->activeSelf());
    EXPECT_NEAR(eng::Vec2::Distance(XY(*cross), dropped), 0.0f, 1e-4f);
    EXPECT_EQ(TimesPlayed("falseAnswer"), 1);
    EXPECT_FALSE(root->isFinished);
    // It can be dragged again.
    EXPECT_EQ(controller->dragObjs.size(), 1u);
}

TEST_F(DragDropTest, DropOnNothingReturnsWithoutSoundOrMark) {
    Point("Point", {1, 1}, 1);
    Frames(1);
    Drag({-2, -3}, {-1, 3});
    Seconds(0.6f);

    EXPECT_NEAR(eng::Vec2::Distance(XY(piece->gameObject()), {-2, -3}), 0.0f, 1e-4f);
    EXPECT_TRUE(Played().empty());
    EXPECT_FALSE(cross->activeSelf());
}

TEST_F(DragDropTest, TrapPointLosesTheLevelAtOnce) {
    pondra::PointCheck* trap = Point("Trap", {1, 1}, 1);
    trap->isLose = true;
    Frames(1);
    Drag({-2, -3}, {1, 1});
    Frames(2);
    EXPECT_TRUE(root->isFinished);
    EXPECT_TRUE(controller->isActive);  // no win follows
}

TEST_F(DragDropTest, FreePieceStaysWhereItIsDropped) {
    piece->notAutoMove = true;
    Drag({-2, -3}, {-1, 3});
    Seconds(1.0f);
    EXPECT_NEAR(eng::Vec2::Distance(XY(piece->gameObject()), {-1, 3}), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace drag_test

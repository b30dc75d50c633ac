// Two rows of slots judged as a checkerboard, and the slot sensor that feeds them.
#include <gtest/gtest.h>

#include <vector>

#include "drag_fixture.h"
#include "game/mechanics/drag/check_list_point.h"
#include "game/mechanics/drag/point_check_trigger.h"

namespace drag_test {
namespace {

// Gives two rows of three slots set patterns and asks for a verdict, then checks separately that
// physics drives the slot's flag. The two halves meet in isTrigger: the sensor turns it on while a
// block is inside and off when it leaves, and CheckWin judges the rows by it. The board tests
// write the flags by hand, so no body has to move there.
struct BoardCase {
    const char* name;
    std::vector<bool> top;
    std::vector<bool> bottom;
    bool wins;
};

class DragCheckerboardTest : public DragFixture, public ::testing::WithParamInterface<BoardCase> {
  protected:
    void SetUp() override {
        DragFixture::SetUp();
        rows = Object("Rows", {0, 0})->AddComponent<pondra::CheckListPoint>();
        rows->map = root;
        for (int i = 0; i < 3; ++i) {
            rows->topPoints.emplace_back(
                Object("Top", {0, 1})->AddComponent<pondra::PointCheckTrigger>());
            rows->botPoints.emplace_back(
                Object("Bottom", {0, -1})->AddComponent<pondra::PointCheckTrigger>());
        }
    }
    pondra::CheckListPoint* rows = nullptr;
};

TEST_P(DragCheckerboardTest, WinsOnlyOnACheckerboard) {
    for (size_t i = 0; i < 3; ++i) {
        rows->topPoints[i]->isTrigger = GetParam().top[i];
        rows->botPoints[i]->isTrigger = GetParam().bottom[i];
    }
    int wins = 0;
    rows->onWin.AddListener([&] { ++wins; });
    rows->CheckWin();
    // The second call checks that a won board raises onWin only once.
    rows->CheckWin();
    Frames(2);
    EXPECT_EQ(wins, GetParam().wins ? 1 : 0);
    EXPECT_EQ(root->isFinished, GetParam().wins);
}

// Either row may begin, but the pattern must be complete: a gap in one row spoils it, and an empty
// board does not win. The names become part of the test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Boards, DragCheckerboardTest,
    ::testing::Values(
        BoardCase{"TopFirst", {true, false, true}, {false, true, false}, true},
        BoardCase{"BottomFirst", {false, true, false}, {true, false, true}, true},
        BoardCase{"TopFirstGapOnTop", {true, false, false}, {false, true, false}, false},
        BoardCase{"TopFirstGapBelow", {true, false, true}, {false, false, false}, false},
        BoardCase{"BottomFirstGapBelow", {false, true, false}, {true, false, false}, false},
        BoardCase{"BottomFirstGapOnTop", {false, false, false}, {true, false, true}, false},
        BoardCase{"Empty", {false, false, false}, {false, false, false}, false}),
    [](const auto& info) { return std::string(info.param.name); });

using DragSlotSensorTest = DragFixture;

TEST_F(DragSlotSensorTest, SensesBlocksOnly) {
    eng::GameObject* slot = Object("Slot", {0, 0});
    Box(slot, 1.0f, true);
    auto* sensor = slot->AddComponent<pondra::PointCheckTrigger>();
    eng::GameObject* ball = Object("Ball", {3, 0});
    Box(ball, 0.4f, false);
    eng::GameObject* block = Object("Block", {-3, 0});
    block->SetTag("Block");
    Box(block, 0.4f, false);
    Frames(2);

    // The untagged ball goes to the middle of the slot, where it surely overlaps, so only the
    // missing tag can keep the flag off.
    ball->transform().SetPosition({0, 0, 0});
    Frames(3);
    EXPECT_FALSE(sensor->isTrigger);
    block->transform().SetPosition({0.1f, 0, 0});
    Frames(3);
    EXPECT_TRUE(sensor->isTrigger);
    // Moving the block out again shows that the flag follows the overlap and does not stay set
    // after the first contact.
    block->transform().SetPosition({-3, 0, 0});
    Frames(3);
    EXPECT_FALSE(sensor->isTrigger);
}

}  // namespace
}  // namespace drag_test

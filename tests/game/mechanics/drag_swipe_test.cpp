// Swipe steering: a slide along the swipe's main axis for every threshold the finger crosses,
// and the finish once every cell has reported itself painted.
#include <gtest/gtest.h>

#include <vector>

#include "drag_fixture.h"
#include "game/mechanics/drag/drag_move_obj_dir.h"

namespace drag_test {
namespace {

class RecordingBrush : public eng::Component, public pondra::ISwipeSlider {
  public:
    bool Move(eng::Vec2 direction) override {
        moves.push_back(direction);
        return true;
    }
    std::vector<eng::Vec2> moves;
};

class DragSwipeTest : public DragFixture {
  protected:
    void SetUp() override {
        DragFixture::SetUp();
        eng::GameObject* brushObject = Object("Brush", {0, 0});
        brush = brushObject->AddComponent<RecordingBrush>();
        steer = Object("Steer", {0, 0})->AddComponent<pondra::DragMoveObjDir>();
        steer->map = root;
        steer->brushPaint = brushObject;
        Frames(1);
    }
    RecordingBrush* brush = nullptr;
    pondra::DragMoveObjDir* steer = nullptr;
};

TEST_F(DragSwipeTest, OneSlidePerThresholdAlongTheMainAxis) {
    Press({0, 0});
    for (int i = 1; i <= 12; ++i)
        MoveTo({0.1f * static_cast<float>(i), 0.03f * static_cast<float>(i)});
    Release({1.2f, 0.36f});
    // 1.2 units to the right with a 0.5 threshold: two slides, both straight right.
    ASSERT_EQ(brush->moves.size(), 2u);
    for (eng::Vec2 m : brush->moves) EXPECT_EQ(m, (eng::Vec2{1, 0}));

    Press({0, 0});
    MoveTo({0.1f, -0.3f});
    MoveTo({0.2f, -0.7f});
    Release({0.2f, -0.7f});
    ASSERT_EQ(brush->moves.size(), 3u);
    EXPECT_EQ(brush->moves.back(), (eng::Vec2{0, -1}));

    steer->isWaitting = true;
    Press({0, 0});
    MoveTo({2, 0});
    Release({2, 0});
    EXPECT_EQ(brush->moves.size(), 3u);
}

TEST_F(DragSwipeTest, LastPaintedCellFinishesTheLevel) {
    eng::GameObject* a = Object("CellA", {0, 0});
    eng::GameObject* b = Object("CellB", {1, 0});
    steer->listMaskColor = {a, b};
    steer->Decrease(a);
    steer->Decrease(a);
    Frames(2);
    EXPECT_FALSE(root->isFinished);
    steer->Decrease(b);
    Frames(2);
    EXPECT_TRUE(root->isFinished);
}

}  // namespace
}  // namespace drag_test

// Assembling a figure: the loose pieces are taken by their slots one by one, the figure is
// complete when all but the centre piece are in, and the centre piece slides to the middle.
#include <gtest/gtest.h>

#include <cmath>

#include "drag_fixture.h"
#include "game/mechanics/drag/drag_to_combine_controller.h"
#include "game/mechanics/drag/move_to_center.h"
#include "game/mechanics/drag/point_check_combine.h"

namespace drag_test {
namespace {

class DragCombineTest : public DragFixture {
  protected:
    void SetUp() override {
        DragFixture::SetUp();
        figure = Object("Figure", {0, 1});
        combine = Object("Loose", {0, 0})->AddComponent<pondra::DragToCombineController>();
        combine->map = root;
        combine->timeDelayFinish = 0.2f;
        combine->onWin.AddListener([&] { ++wins; });
        // The centre piece is the first child; the six petals follow.
        centre = LoosePiece("Centre", {0, -4}, 0);
        for (int i = 1; i <= 6; ++i) {
            float angle = static_cast<float>(i) * 1.047f;
            eng::Vec2 slotAt{1.5f * std::cos(angle), 1.0f + 1.5f * std::sin(angle)};
            petals.push_back(
                LoosePiece("Petal", {-2.4f + 0.8f * static_cast<float>(i - 1), -3}, i));
            eng::GameObject* slot = world.CreateObject("Slot", &figure->transform());
            slot->transform().SetPosition({slotAt.x, slotAt.y, 0});
            Box(slot, 0.6f, true);
            slots.push_back(slot->AddComponent<pondra::PointCheckCombine>());
            slots.back()->id = i;
        }
        Frames(1);
    }
    pondra::DragableObj* LoosePiece(const std::string& name, eng::Vec2 at, int id) {
        eng::GameObject* o = world.CreateObject(name, &combine->transform());
        o->transform().SetPosition({at.x, at.y, 0});
        o->AddComponent<eng::CircleCollider2D>()->SetRadius(0.2f);
        auto* piece = o->AddComponent<pondra::DragableObj>();
        piece->id = id;
        return piece;
    }

    eng::GameObject* figure = nullptr;
    pondra::DragToCombineController* combine = nullptr;
    pondra::DragableObj* centre = nullptr;
    std::vector<pondra::DragableObj*> petals;
    std::vector<pondra::PointCheckCombine*> slots;
    int wins = 0;
};

TEST_F(DragCombineTest, FinishesWhenTheSixthPieceOfSevenHasGlidedIn) {
    for (size_t i = 0; i < 6; ++i) {
        eng::Vec2 from = XY(petals[i]->gameObject());
        Drag(from, XY(slots[i]->gameObject()) + eng::Vec2{0.1f, 0.1f});
        Frames(2);  // a physics step after the release, whatever the frame phase
        EXPECT_TRUE(slots[i]->isFilled) << i;
        EXPECT_EQ(petals[i]->transform().parent(), &slots[i]->transform());
        EXPECT_FALSE(petals[i]->GetComponent<eng::CircleCollider2D>()->enabled());
        if (i < 5) {
            Seconds(1.5f);
            EXPECT_EQ(wins, 0) << i;
        }
    }
    EXPECT_EQ(wins, 0);  // the sixth is still gliding
    Seconds(1.5f);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(XY(petals[5]->gameObject()), XY(slots[5]->gameObject()));
    Seconds(0.3f);
    EXPECT_TRUE(root->isFinished);
    EXPECT_EQ(combine->transform().childCount(), 1);
}

TEST_F(DragCombineTest, CentrePieceSlidesToTheMiddleInItsTime) {
    auto* mover = figure->AddComponent<pondra::MoveToCenter>();
    int arrived = 0;
    mover->action.AddListener([&] { ++arrived; });
    combine->m = mover;
    // The controller hands its first child to the mover, which slides it within its new parent.
    combine->transform().SetParent(&figure->transform(), true);
    combine->MoveToLv25();
    EXPECT_EQ(centre->transform().parent(), &figure->transform());
    Seconds(0.15f);
    EXPECT_EQ(arrived, 0);
    EXPECT_NEAR(centre->transform().localPosition().y, -2.5f, 0.2f);
    Seconds(0.2f);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(XY(centre->gameObject()), (eng::Vec2{0, 1}));
}

}  // namespace
}  // namespace drag_test

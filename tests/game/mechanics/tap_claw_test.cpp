// The claw that stops and drops on a tap, and the hidden object freed from its covers.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/physics_2d.h"
#include "game/mechanics/drag/dragable_obj.h"
#include "game/mechanics/tap/check_touch_obj.h"
#include "game/mechanics/tap/tap_fall_controller.h"
#include "tap_fixture.h"

namespace {

using eng::Vec2;
using tap_test::TapWorld;

// Checks two mechanics that run on by themselves after a touch or a move: a claw that drops, and a
// hidden object that flies out once uncovered. For the claw, a tap first stops the carrier, for
// which this class stands in by counting the calls; then the claw opens, drops and ends in a win
// or a loss. The hidden object needs no tap: the tests move its covers away and let time pass.
class FakeCarrier : public eng::Component, public pondra::IClawCarrier {
  public:
    int stops = 0;
    void Stop() override { ++stops; }
};

class ClawTest : public TapWorld {
  protected:
    void SetUp() override {
        eng::GameObject* rail = Object("Carrier", {0, 4});
        carrier = rail->AddComponent<FakeCarrier>();
        // The claw hangs below the rail and not directly below the level root, and its mObj points
        // back to that rail, through which Stop is reached.
        eng::GameObject* go = world.CreateObject("Claw", &rail->transform());
        go->transform().SetPosition({0, 4, 0});
        go->AddComponent<eng::BoxCollider2D>()->SetIsTrigger(true);
        claw = go->AddComponent<pondra::TapFallController>();
        claw->map = level;
        claw->mObj = rail;
        claw->id = 2;
        claw->onWin.AddListener([this] { ++wins; });
        claw->onLose.AddListener([this] { ++losses; });
    }
    void Prize(int id, Vec2 at) {
        Box("Prize" + std::to_string(id), at)->AddComponent<pondra::DragableObj>()->id = id;
    }

    FakeCarrier* carrier = nullptr;
    pondra::TapFallController* claw = nullptr;
    int wins = 0;
    int losses = 0;
};

TEST_F(ClawTest, TapStopsTheCarrierThenTheClawDropsAndCatchesTheRightPrize) {
    Prize(2, {0, 0});
    Tap({3, -3});  // anywhere
    EXPECT_EQ(carrier->stops, 1);
    EXPECT_TRUE(claw->isTap);
    Seconds(0.2f);
    // Opening comes before the drop, so 0.2 s after the tap the claw hasn't started to move.
    EXPECT_FALSE(claw->move);  // still opening
    Seconds(1.2f);
    ASSERT_TRUE(claw->x);
    EXPECT_EQ(claw->x->id, 2);
    EXPECT_FALSE(claw->move);
    // The height is taken after the catch and compared half a second later, so any further drop
    // would show.
    float caughtAt = claw->transform().position().y;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(claw->transform().position().y, caughtAt);  // it stops where it caught
    EXPECT_EQ(wins, 1);
    Frame();
    EXPECT_EQ(level->finishes, 1);
}

// The prize carries 5 and the claw 2. A mismatch must reach both the claw's own event and the
// level, and raise no win.
TEST_F(ClawTest, WrongPrizeLosesAtOnce) {
    Prize(5, {0, 0});
    Tap({0, 0});
    Seconds(2.0f);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(level->losses, 1);
    EXPECT_EQ(wins, 0);
}

TEST_F(ClawTest, OnlyTheFirstTapCountsAndPrizesPassingBeforeTheDropAreNotCaught) {
    eng::GameObject* passing = Box("Passing", {5, 5});
    passing->AddComponent<pondra::DragableObj>()->id = 2;
    Seconds(0.1f);
    // The prize lies right on the claw at (0, 4) for six frames, so the overlap is real and is
    // ignored only because the drop hasn't begun.
    passing->transform().SetPosition({0, 4});  // slides under the idle claw
    Seconds(0.1f);
    EXPECT_FALSE(claw->x);
    passing->transform().SetPosition({5, 5});
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_EQ(carrier->stops, 1);
}

TEST_F(ClawTest, EmptyClawLosesOnceItHasDroppedItsFullReach) {
    claw->maxDrop = 2.0f;
    Tap({0, 0});
    Seconds(1.5f);
    EXPECT_FALSE(claw->x);
    EXPECT_EQ(losses, 1);
    // From height 4 a reach of 2 ends at 2; the tolerance allows for a last step that doesn't land
    // exactly there.
    EXPECT_NEAR(claw->transform().position().y, 2.0f, 0.11f);
}

// ----- The hidden object under its covers ----------------------------------------------

class UncoverTest : public TapWorld {
  protected:
    void SetUp() override {
        eng::GameObject* go = Object("Key", {0, 0});
        go->AddComponent<eng::BoxCollider2D>()->SetIsTrigger(true);
        hidden = go->AddComponent<pondra::CheckTouchObj>();
        hidden->target = Object("Pocket", {3, 5});
        hidden->foundAction.AddListener([this] { ++found; });
        for (int i = 0; i < 2; ++i) {
            // Cover 0 spans x from -1 to 1 and cover 1 from -0.7 to 1.3, so either one alone still
            // lies over the object at the origin.
            covers.push_back(Box("Leaf" + std::to_string(i), {0.3f * i, 0}, {2, 2}));
            hidden->cols.push_back(covers.back()->GetComponent<eng::BoxCollider2D>());
        }
    }
    pondra::CheckTouchObj* hidden = nullptr;
    std::vector<eng::GameObject*> covers;
    int found = 0;
};

// Only one cover leaves. The 1.5 s wait is three times the needed half second, so the other cover
// must be what holds the object back.
TEST_F(UncoverTest, StaysPutWhileAnyCoverStillTouchesIt) {
    covers[0]->transform().SetPosition({6, 0});
    Seconds(1.5f);
    EXPECT_FALSE(hidden->isDeactive);
    EXPECT_EQ(found, 0);
}

TEST_F(UncoverTest, FliesToItsPlaceHalfASecondAfterTheLastCoverIsGone) {
    Seconds(0.2f);
    for (eng::GameObject* cover : covers) cover->transform().SetPosition({-6, -6});
    Seconds(0.4f);
    // Uncovered for 0.4 s it still waits; at 0.6 s it has set off. The found event comes only on
    // arrival, which is why the count is still 0 just after the start.
    EXPECT_FALSE(hidden->isDeactive);
    Seconds(0.2f);
    EXPECT_TRUE(hidden->isDeactive);
    EXPECT_EQ(found, 0);
    Seconds(0.6f);
    EXPECT_TRUE(hidden->isSet);
    EXPECT_EQ(found, 1);
    EXPECT_NEAR(hidden->transform().position().x, 3.0f, 1e-4f);
}

TEST_F(UncoverTest, CoverPutBackInTimeRestartsTheWait) {
    Seconds(0.2f);
    for (eng::GameObject* cover : covers) cover->transform().SetPosition({-6, -6});
    Seconds(0.3f);
    covers[1]->transform().SetPosition({0, 0});
    Seconds(0.2f);
    covers[1]->transform().SetPosition({-6, -6});
    Seconds(0.4f);
    // The object has been uncovered for 0.3 + 0.4 = 0.7 s in all, but only 0.4 s since the cover
    // last left. The wait must therefore start again from zero, and it ends 0.2 s later.
    EXPECT_FALSE(hidden->isDeactive);
    Seconds(0.2f);
    EXPECT_TRUE(hidden->isDeactive);
}

}  // namespace

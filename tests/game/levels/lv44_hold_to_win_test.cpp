// Hold to win: only a hold that lasts the whole time wins; letting go or sliding off early
// empties the ring.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "game/levels/lv44_hold_to_win.h"
#include "level_fixture.h"

namespace {

constexpr eng::Vec2 kEgg{0.0f, 0.0f};

// The ring is a sibling of the egg and starts empty. A full hold takes 2 seconds and then calls
// the map's Check, so success is read from winCount.
const std::string kLevel = level_test::LevelTemplate(R"(
    {"name": "Ring", "components": [{"type": "SpriteRenderer", "sprite": {"shape": "circle", "size": [3, 3]},
                                     "fillMethod": "Radial360", "fillAmount": 0}]},
    {"name": "Egg", "components": [{"type": "BoxCollider2D", "size": [2, 2]},
        {"type": "Lv44HoldToWin", "countImg": "../Ring", "timeCount": 2,
         "action": [{"target": "/", "call": "VizirIravLevelMap.Check", "args": []}]}]})");

class HoldToWinTest : public level_test::LevelFixture {
  protected:
    void SetUp() override { Start(kLevel); }
    float fill() { return LiveComponent<eng::SpriteRenderer>("Ring")->fillAmount; }
    pondra::Lv44HoldToWin* hold() { return LiveComponent<pondra::Lv44HoldToWin>("Egg"); }
};

TEST_F(HoldToWinTest, ReleasingAfterNineTenthsOfTheHoldEmptiesTheRing) {
    Press(kEgg);
    // 1.9 of 2 seconds fills the ring to about 0.95, just short of a win. The extra second after
    // the release would carry a hold that was still counting past the end.
    Seconds(1.9f);
    EXPECT_GT(fill(), 0.9f);
    Release(kEgg);
    EXPECT_FLOAT_EQ(fill(), 0.0f);
    EXPECT_FALSE(hold()->isTouching);
    Seconds(1.0f);
    EXPECT_EQ(game().winCount, 0);
}

TEST_F(HoldToWinTest, SlidingOffTheObjectCancelsTheHold) {
    Press(kEgg);
    Seconds(1.0f);
    // The box reaches only to x = 1, so 2.5 is off the egg while the finger is still down. The two
    // waits add up to 2.5 seconds, enough to win if the hold had gone on.
    Move({2.5f, 0.0f});
    EXPECT_FLOAT_EQ(fill(), 0.0f);
    Seconds(1.5f);
    EXPECT_EQ(game().winCount, 0);
}

TEST_F(HoldToWinTest, AFullHoldRunsTheActionOnce) {
    Press(kEgg);
    Seconds(2.1f);
    EXPECT_EQ(game().winCount, 1);
    // Once the action has run the component is switched off, which is why the second hold of 2.5
    // seconds adds no win.
    EXPECT_FALSE(hold()->isActived);
    Release(kEgg);
    Press(kEgg);
    Seconds(2.5f);
    EXPECT_EQ(game().winCount, 1);
}

TEST_F(HoldToWinTest, AHoldStartsAgainFromEmpty) {
    Press(kEgg);
    Seconds(1.5f);
    Release(kEgg);
    Press(kEgg);
    Seconds(1.5f);
    EXPECT_EQ(game().winCount, 0) << "two short holds do not add up";
    // The second hold has now lasted 2.1 seconds by itself. Together the two holds had already
    // reached 3 seconds before this, without winning.
    Seconds(0.6f);
    EXPECT_EQ(game().winCount, 1);
}

}  // namespace

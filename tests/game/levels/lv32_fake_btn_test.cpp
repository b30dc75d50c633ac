// The drag-tolerant button: a press that stays within its tolerance clicks, a drag does not.
#include <gtest/gtest.h>

#include <vector>

#include "level_fixture.h"

namespace {

// The button's action calls the map's Check, so a click can be read as a win and a cancelled press
// leaves winCount at 0. The tolerance minDis is 0.2 units.
const std::string kLevel = level_test::LevelTemplate(R"(
    {"name": "Button", "components": [{"type": "BoxCollider2D", "size": [2, 2]},
        {"type": "Lv32FakeBtn", "minDis": 0.2,
         "actionOnClick": [{"target": "/", "call": "VizirIravLevelMap.Check", "args": []}]}]})");

struct Gesture {
    const char* name;
    std::vector<eng::Vec2>
        moves;  // pointer positions between the press at the origin and the release
    bool clicks;
};

void PrintTo(const Gesture& c, std::ostream* os) {
    *os << c.name;
}

class FakeButtonTest : public level_test::LevelFixture,
                       public ::testing::WithParamInterface<Gesture> {};

TEST_P(FakeButtonTest, ClicksOnlyWhenThePointerStaysNearThePress) {
    const Gesture& g = GetParam();
    Start(kLevel);
    Press({0, 0});
    eng::Vec2 last{0, 0};
    for (eng::Vec2 p : g.moves) {
        Move(p);
        // Releasing at the last position visited keeps the release from adding a movement of its
        // own.
        last = p;
    }
    Release(last);
    EXPECT_EQ(game().winCount, g.clicks ? 1 : 0);
}

// The shaky tap strays about 0.11 units, inside 0.2. The drag moves in steps of 0.1, so it is
// refused only if distance is measured from the press and not from the previous position. Dragging
// away and back ends at distance 0, yet must not click: once cancelled, a press stays cancelled.
INSTANTIATE_TEST_SUITE_P(
    Lv32FakeBtn, FakeButtonTest,
    ::testing::Values(Gesture{"StillTap", {}, true}, Gesture{"ShakyTap", {{0.1f, 0.05f}}, true},
                      Gesture{"DragOfThreeTenths", {{0.1f, 0}, {0.2f, 0}, {0.3f, 0}}, false},
                      Gesture{"DraggedAwayAndBack", {{0.3f, 0}, {0.0f, 0}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

class FakeButtonJump : public level_test::LevelFixture {};

// No Move comes before the release, so the button must measure the release position too. Checking
// the distance on moves alone would let this jump of 0.3 count as a click.
TEST_F(FakeButtonJump, AMoveOfThreeTenthsMadeInTheReleaseFrameStillCancels) {
    Start(kLevel);
    Press({0, 0});
    Release({0.3f, 0});
    EXPECT_EQ(game().winCount, 0);
}

}  // namespace

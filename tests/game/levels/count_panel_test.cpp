// The counter: the shown number follows the buttons, and submitting the target wins while
// any other number loses.
#include <gtest/gtest.h>

#include "engine/text/text_mesh.h"
#include "game/mechanics/answer/count_panel.h"
#include "level_fixture.h"

namespace {

// Drives a counter in a running level and checks the number it shows and the verdict it gives.
// Counter builds a template whose CountPanel names the child "Number" as its text. The tests start
// it, call the panel directly instead of tapping buttons, then read the child's text and the
// game's win and loss counts.
std::string Counter(int target) {
    return level_test::LevelTemplate(R"({"name": "Counter", "components": [
        {"type": "CountPanel", "target": )" +
                                     std::to_string(target) + R"(, "countText": "Number"}],
        "children": [{"name": "Number", "components": [{"type": "TextMesh", "text": "?"}]}]})");
}

// `wins` is written out by hand rather than computed: 6 ups and 1 down show 5, which wins on a
// target of 5.
struct Count {
    const char* name;
    int ups;
    int downs;
    int target;
    bool wins;
};

void PrintTo(const Count& c, std::ostream* os) {
    *os << c.name;
}

class CountPanelTest : public level_test::LevelFixture,
                       public ::testing::WithParamInterface<Count> {};

TEST_P(CountPanelTest, SubmitWinsExactlyOnTheTarget) {
    const Count& c = GetParam();
    Start(Counter(c.target));
    auto* panel = LiveComponent<pondra::CountPanel>("Counter");
    for (int i = 0; i < c.ups; ++i) panel->UpdateText(1);
    for (int i = 0; i < c.downs; ++i) panel->UpdateText(-1);
    EXPECT_EQ(LiveComponent<eng::TextMesh>("Counter/Number")->text,
              std::to_string(c.ups - c.downs));
    panel->Submit();
    EXPECT_EQ(game().winCount, c.wins ? 1 : 0);
    EXPECT_TRUE(map()->isFinished);
    // The win count is read straight after Submit, the loss count only after this wait, which also
    // shows that no late loss follows a win.
    Seconds(1.2f);
    EXPECT_EQ(game().loseCount, c.wins ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(CountPanel, CountPanelTest,
                         ::testing::Values(Count{"NoPressesOnATargetOfZero", 0, 0, 0, true},
                                           Count{"UpToTheTarget", 5, 0, 5, true},
                                           Count{"PastTheTargetAndBack", 6, 1, 5, true},
                                           Count{"OneShort", 4, 0, 5, false},
                                           Count{"NothingPressedOnATargetOfOne", 0, 0, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class CountPanelShows : public level_test::LevelFixture {};

// The template's text is "?", so "0" can only come from starting the level, as UpdateText is not
// called here.
TEST_F(CountPanelShows, TheStartingNumberBeforeAnyPress) {
    Start(Counter(3));
    EXPECT_EQ(LiveComponent<eng::TextMesh>("Counter/Number")->text, "0");
}

}  // namespace

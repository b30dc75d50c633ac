// The answer object: pressing the right one wins, a wrong one loses, and nothing is judged
// while the level takes no input.
#include <gtest/gtest.h>

#include "level_fixture.h"

namespace {

// These points repeat the positions in the template below and must change with them. Here the
// right answer is on the left.
constexpr eng::Vec2 kRight{-1.3f, 0.0f};
constexpr eng::Vec2 kWrong{1.3f, 0.0f};

const std::string kLevel = level_test::LevelTemplate(R"(
    {"name": "Right", "position": [-1.3, 0], "components": [{"type": "BoxCollider2D", "size": [2, 2]},
                                                         {"type": "SelectionHandler", "isCorrect": true}]},
    {"name": "Wrong", "position": [1.3, 0], "components": [{"type": "BoxCollider2D", "size": [2, 2]},
                                                        {"type": "SelectionHandler", "isCorrect": false}]})");

class SelectionHandlerTest : public level_test::LevelFixture {
  protected:
    void SetUp() override { Start(kLevel); }
};

TEST_F(SelectionHandlerTest, PressingTheRightAnswerWins) {
    Press(kRight);
    EXPECT_EQ(game().winCount, 1);
    Release(kRight);
    Press(kWrong);
    Seconds(1.2f);
    EXPECT_EQ(game().loseCount, 0) << "a finished level judges nothing more";
}

TEST_F(SelectionHandlerTest, PressingAWrongAnswerLosesAndReplays) {
    const int clones = map()->t;
    Press(kWrong);
    // The level is finished as soon as the finger goes down, but the loss and the new clone come
    // later. The clone starts unfinished, which is why the same flag reads false at the end.
    EXPECT_TRUE(map()->isFinished);
    EXPECT_EQ(game().winCount, 0);
    Seconds(1.2f);
    EXPECT_EQ(game().loseCount, 1);
    EXPECT_EQ(map()->t, clones + 1);
    EXPECT_FALSE(map()->isFinished);
}

TEST_F(SelectionHandlerTest, NothingIsJudgedWhileTheInputGateIsClosed) {
    // The gate belongs to the game controller, not to the answers, and it must stop right and
    // wrong presses alike. A judged press sets isFinished at once, so no waiting is needed before
    // the check.
    game().canTap = false;
    Press(kRight);
    Release(kRight);
    Press(kWrong);
    EXPECT_FALSE(map()->isFinished);
    EXPECT_EQ(game().winCount, 0);
}

}  // namespace

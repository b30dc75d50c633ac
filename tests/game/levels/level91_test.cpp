// Pick the right picture: a right answer wins once, a wrong one marks itself and replays,
// quick second taps are ignored, the answers pulse, and the hint lights the right one.
#include <gtest/gtest.h>

#include "engine/physics/shape_colliders_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/levels/level91.h"
#include "level_fixture.h"

namespace {

using level_test::LevelTemplate;

// The answers are 2 units wide, so they cover x from -2.3 to -0.3 and from 0.3 to 2.3. A tap at
// either centre can hit just one of them. kRight belongs to the answer with id 1, which Quiz names
// as trueId.
constexpr eng::Vec2 kWrong{-1.3f, 0.0f};
constexpr eng::Vec2 kRight{1.3f, 0.0f};

// Builds one answer as JSON, with its controller given as the parent object. The mask and
// highlight start with zero alpha and the tick and cross with zero scale, so a test can tell from
// colour or scale alone that a mark has appeared.
std::string Answer(int id, eng::Vec2 at) {
    return R"({"name": "Answer)" + std::to_string(id) + R"(", "position": [)" +
           std::to_string(at.x) + ", " + std::to_string(at.y) + R"(],
        "components": [{"type": "BoxCollider2D", "size": [2, 2]},
                       {"type": "SubmitLevel91", "controller": "..", "id": )" +
           std::to_string(id) + R"(, "mask": "Mask",
                        "tickTrue": "Tick", "tickFalse": "Cross", "noColor": "#00000080"}],
        "children": [
          {"name": "Mask", "components": [{"type": "SpriteRenderer", "sprite": {"shape": "rect", "size": [2, 2]},
                                           "color": "#00000000"}]},
          {"name": "Highlight", "components": [{"type": "SpriteRenderer",
                                               "sprite": {"shape": "rect", "size": [2.2, 2.2]},
                                               "color": "#ffd16600"}]},
          {"name": "Tick", "scale": [0, 0]},
          {"name": "Cross", "scale": [0, 0]}]})";
}

// Puts both answers under one Level91 object. The values endMove, targetScale and hintColor come
// back as the expected results in the tests; change them here and the assertions must follow. The
// pulse flag is off in the tests that read scales for other reasons.
std::string Quiz(bool pulse) {
    return LevelTemplate(R"({"name": "Quiz", "components": [{"type": "Level91", "levelMap": "/",
        "objectList": ["Answer0", "Answer1"], "trueId": 1, "isScale": )" +
                         std::string(pulse ? "true" : "false") + R"(,
        "targetScaleNew": [1.2, 1.2, 1], "endMove": [0, -1], "targetScale": 1.5,
        "trueMaskImg": "Answer1/Highlight", "hintColor": "#ffd166ff"}],
        "children": [)" + Answer(0, kWrong) +
                         ", " + Answer(1, kRight) + "]}");
}

// The helpers look the object up again at each call. A wrong answer replaces the level with a
// fresh clone, so a pointer kept from before the replay would not describe the level now running.
class Level91Test : public level_test::LevelFixture {
  protected:
    pondra::Level91* quiz() { return LiveComponent<pondra::Level91>("Quiz"); }
    eng::Vec3 ScaleOf(const std::string& path) { return Live(path)->transform().localScale(); }
};

TEST_F(Level91Test, TheRightAnswerWinsAndSendsTheOthersAway) {
    Start(Quiz(false));
    Tap(kRight);
    EXPECT_EQ(game().winCount, 1);
    // Input closes within the tap itself, before the animations have played; that is what makes a
    // quick second tap harmless.
    EXPECT_FALSE(quiz()->canTap);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(ScaleOf("Quiz/Answer1/Tick").x, 1.0f);
    // Answer0 started at x = -1.3 and has been sent out to -10, while the right answer has moved
    // to y = -1 and grown to 1.5, as endMove and targetScale ask.
    EXPECT_FLOAT_EQ(Live("Quiz/Answer0")->transform().position().x, -10.0f);
    EXPECT_FLOAT_EQ(Live("Quiz/Answer1")->transform().position().y, -1.0f);
    EXPECT_FLOAT_EQ(ScaleOf("Quiz/Answer1").x, 1.5f);
    EXPECT_FALSE(LiveComponent<eng::BoxCollider2D>("Quiz/Answer1")->enabled());
}

// One pair of taps and its expected outcome: the number of wins, and whether the level was cloned
// again.
struct QuickTaps {
    const char* name;
    eng::Vec2 first;
    eng::Vec2 second;
    int wins;
    bool replayed;
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const QuickTaps& c, std::ostream* os) {
    *os << c.name;
}

class Level91QuickTaps : public Level91Test, public ::testing::WithParamInterface<QuickTaps> {};

TEST_P(Level91QuickTaps, OnlyTheFirstAnswerCounts) {
    const QuickTaps& c = GetParam();
    Start(Quiz(false));
    const int clones = map()->t;
    Tap(c.first);
    Tap(c.second);
    // Two seconds outlast the replay delay, which the main-mode test below places between 1.3 and
    // 1.9 seconds, so a replay would have shown in the clone counter by now.
    Seconds(2.0f);
    EXPECT_EQ(game().winCount, c.wins);
    EXPECT_EQ(map()->t > clones, c.replayed);
}

INSTANTIATE_TEST_SUITE_P(Level91, Level91QuickTaps,
                         ::testing::Values(QuickTaps{"WrongThenRight", kWrong, kRight, 0, true},
                                           QuickTaps{"RightThenWrong", kRight, kWrong, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level91Test, AWrongAnswerInTheMainModeMarksItselfAndReplaysWithoutTouchingHearts) {
    Start(Quiz(false));
    // The stored hearts and the controller's currentHeart are separate counts. Both are fixed
    // before the tap and compared after the replay, so a change to either one shows.
    pondra::PrefInfo::SetHeart(4);
    const int lives = game().currentHeart;
    const int clones = map()->t;
    Tap(kWrong);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(ScaleOf("Quiz/Answer0/Cross").x, 1.0f);
    // The packed value has alpha in its lowest byte: noColor "#00000080" gives 0x00000080, whereas
    // the mask began at zero.
    EXPECT_EQ(LiveComponent<eng::SpriteRenderer>("Quiz/Answer0/Mask")->color.ToRgba8(),
              0x00000080u);
    // This brings the time since the tap to 1.3 seconds, still before the replay; the further 0.6
    // makes 1.9, by which time exactly one new clone must exist.
    Seconds(1.0f);
    EXPECT_EQ(map()->t, clones) << "the replay waits for the cross and the mark";
    Seconds(0.6f);
    EXPECT_EQ(map()->t, clones + 1);
    EXPECT_EQ(game().winCount, 0);
    EXPECT_EQ(game().currentHeart, lives);
    EXPECT_EQ(pondra::PrefInfo::GetHeart(), 4);
    EXPECT_TRUE(quiz()->canTap) << "the fresh clone takes answers again";
}

TEST_F(Level91Test, AWrongAnswerInAnIQPackCostsOneInLevelLife) {
    Start(Quiz(false), pondra::GameMode::iqPack);
    const int lives = game().currentHeart;
    Tap(kWrong);
    EXPECT_EQ(game().currentHeart, lives - 1);
    // The life goes at the tap. Waiting past the replay shows that restarting the level does not
    // take a second one.
    Seconds(2.0f);
    EXPECT_EQ(game().currentHeart, lives - 1);
}

TEST_F(Level91Test, TheAnswersPulseOneAfterAnotherUntilTheRightOneIsFound) {
    Start(Quiz(true));
    // Steps frame by frame until the object's x scale reaches its peak and returns the number of
    // frames stepped, or -1 after 120. The scale is read before stepping, so 0 means it was
    // already there. The threshold sits just under the target of 1.2 to allow for float rounding.
    auto peak = [&](const std::string& path) {
        for (int frame = 0; frame < 120; ++frame) {
            if (ScaleOf(path).x >= 1.199f) return frame;
            Frames(1);
        }
        return -1;
    };
    const int first = peak("Quiz/Answer0");
    ASSERT_GE(first, 0);
    EXPECT_FLOAT_EQ(ScaleOf("Quiz/Answer1").x, 1.0f);
    const int second = peak("Quiz/Answer1");
    // The count starts at the first answer's peak. A wait of 0.6 s and a rise of 0.2 s make 0.8 s,
    // or 48 frames at 60 a second; the margin of 2 covers rounding to whole frames.
    ASSERT_GE(second, 0);
    // 0.2 s up, 0.2 s held, 0.2 s down and 0.6 s until the next one starts.
    EXPECT_NEAR(second, 48, 2);
    EXPECT_FLOAT_EQ(ScaleOf("Quiz/Answer0").x, 1.0f);

    Tap(kRight);
    EXPECT_FALSE(quiz()->isPulsing());
}

TEST_F(Level91Test, TheHintLightsTheRightAnswer) {
    Start(Quiz(false));
    map()->ShowHint();
    Seconds(0.3f);
    // The highlight had this same colour with zero alpha, so the hint shows as the last byte going
    // from 00 to ff.
    EXPECT_EQ(LiveComponent<eng::SpriteRenderer>("Quiz/Answer1/Highlight")->color.ToRgba8(),
              0xffd166ffu);
}

}  // namespace

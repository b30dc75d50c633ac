// The tap and connect levels of the main line: every solution wins, and the tempting wrong
// move of a level loses it (or, where wrong moves cost nothing, leaves it unsolved).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/input/replay_builder.h"
#include "game/level_runner.h"
#include "game/mechanics/mechanics_components.h"

namespace {

// Plays real levels from the content folder from start to end and compares their outcome. Play is
// the common path: it registers the mechanics, picks the input and runs the level up to a frame
// limit. The solution tests use the replay stored for each level, which must win. The wrong-move
// tests build a short replay in code instead and expect either a loss or a level still unsolved
// when the frames run out.
constexpr const char* kContent = PONDRA_SOURCE_DIR "/content";

/// A world point of a level as a pixel of the 1080 × 1920 screen the replays are made on.
eng::Vec2 Px(float x, float y) {
    // One world unit is 192 pixels here, not the 100 of the tap fixture, so the 1920 pixel height
    // shows ten units. Screen y grows downwards, hence the minus: Px(-1.25, 0.6) gives (300,
    // 844.8).
    return {540.0f + 192.0f * x, 960.0f - 192.0f * y};
}

// A null replay means the level's stored solution, read from a file named after the level number;
// otherwise the given replay is played. The components have to be registered before the level is
// run, because its content is built from them.
pondra::LevelRunResult Play(int level, const eng::Replay* replay, int maxFrames) {
    pondra::RegisterTapComponents();
    pondra::RegisterConnectComponents();
    pondra::RegisterDragComponents();
    pondra::LevelRunOptions options;
    options.level = level;
    options.contentRoot = kContent;
    options.maxFrames = maxFrames;
    if (replay) {
        options.replay = *replay;
    } else {
        options.replayPath = std::string(kContent) + "/solutions/VizirIrav/Level " +
                             std::to_string(level) + ".replay";
    }
    return pondra::RunLevel(options);
}

class TapLevelSolution : public ::testing::TestWithParam<int> {};

TEST_P(TapLevelSolution, Wins) {
    pondra::LevelRunResult result = Play(GetParam(), nullptr, 3600);
    // Outcomes are compared by name so that a failure prints a readable word, followed by the
    // runner's own error text.
    EXPECT_EQ(pondra::OutcomeName(result.outcome), "won") << result.error;
}

// The upper bound is not included: this covers levels 26 to 40, and each needs its replay file in
// the solutions folder.
INSTANTIATE_TEST_SUITE_P(TapLevels, TapLevelSolution, ::testing::Range(26, 41),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

struct WrongMove {
    const char* name;
    int level;
    // Adds the wrong input to a replay whose seed and screen are already set; the end frame is set
    // afterwards.
    std::function<void(eng::Replay&)> input;
    // Lost where the move is punished, Timeout where it costs nothing and the level just stays
    // open.
    pondra::LevelOutcome expected;
};

class TapLevelWrongMove : public ::testing::TestWithParam<WrongMove> {};

TEST_P(TapLevelWrongMove, DoesNotWin) {
    eng::Replay replay;
    // A fixed seed gives each run the same start, so a move timed by frame number meets the same
    // level.
    replay.seed = 1;
    replay.screen = eng::Vec2{1080.0f, 1920.0f};
    GetParam().input(replay);
    // The same 420 is the frame limit given to Play. The last input of the cases below starts at
    // frame 90, which leaves the level time to react and to show a loss.
    replay.endFrame = 420;
    pondra::LevelRunResult result = Play(GetParam().level, &replay, 420);
    EXPECT_EQ(pondra::OutcomeName(result.outcome), pondra::OutcomeName(GetParam().expected))
        << result.error;
}

using pondra::LevelOutcome;

INSTANTIATE_TEST_SUITE_P(
    TapLevels, TapLevelWrongMove,
    ::testing::Values(WrongMove{"TomatoIsAFruit", 27,
                                [](eng::Replay& r) { eng::AppendTap(r, 30, Px(-1.25f, 0.6f)); },
                                LevelOutcome::Lost},
                      WrongMove{"CuttingAWire", 30,
                                [](eng::Replay& r) { eng::AppendTap(r, 30, Px(-1.1f, -2.85f)); },
                                LevelOutcome::Lost},
                      WrongMove{"TouchingTheBomb", 30,
                                [](eng::Replay& r) { eng::AppendTap(r, 60, Px(0.0f, -0.4f)); },
                                LevelOutcome::Lost},
                      WrongMove{"ClawDroppedOnTheTeddy", 34,
                                [](eng::Replay& r) { eng::AppendTap(r, 6, Px(0.0f, -4.2f)); },
                                LevelOutcome::Lost},
                      WrongMove{"TheTallerTeapot", 37,
                                [](eng::Replay& r) { eng::AppendTap(r, 30, Px(-1.3f, -1.15f)); },
                                LevelOutcome::Lost},
                      WrongMove{"KnockingOnTheLockedDoor", 29,
                                [](eng::Replay& r) { eng::AppendTap(r, 30, Px(0.9f, -1.6f)); },
                                LevelOutcome::Lost},
                      WrongMove{"LiftingAnEmptyCup", 40,
                                [](eng::Replay& r) {
                                    // The cup is lifted straight up: x stays at -1.75 while y
                                    // rises from -1.45 to 0.9.
                                    eng::AppendDrag(r, 30, Px(-1.75f, -1.45f), Px(-1.75f, 0.9f),
                                                    12);
                                },
                                LevelOutcome::Lost},
                      WrongMove{"SwitchWithoutThePlug", 38,
                                [](eng::Replay& r) {
                                    // The switch is pressed twice, half a second's worth of frames
                                    // apart, to show that repeating it neither wins nor loses
                                    // while the plug is out.
                                    eng::AppendTap(r, 30, Px(1.75f, 0.6f));
                                    eng::AppendTap(r, 60, Px(1.75f, 0.6f));
                                },
                                LevelOutcome::Timeout},
                      WrongMove{"WrongShadowsAreNotPunished", 26,
                                [](eng::Replay& r) {
                                    // Every animal to the shadow in its own row: all linked, all
                                    // wrong.
                                    for (int row = 0; row < 4; ++row) {
                                        // The rows lie 1.45 apart, at y = 1.6, 0.15, -1.3 and
                                        // -2.75.
                                        float y = 1.6f - 1.45f * static_cast<float>(row);
                                        // The drags start at frames 30, 50, 70 and 90, one row
                                        // after another, each going straight across from x = -1.55
                                        // to 1.55.
                                        eng::AppendDrag(r, 30 + 20 * row, Px(-1.55f, y),
                                                        Px(1.55f, y), 8);
                                    }
                                },
                                LevelOutcome::Timeout},
                      WrongMove{"BitingThePictureOfACookie", 32,
                                [](eng::Replay& r) { eng::AppendTap(r, 30, Px(-1.3f, 0.75f)); },
                                LevelOutcome::Lost}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

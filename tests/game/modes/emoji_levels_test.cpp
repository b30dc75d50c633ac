// The emoji mode's levels played headless: every solution wins, and a wrong drop before it
// costs nothing (the same solution still wins, and the wrong drop alone neither wins nor loses).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/replay.h"
#include "engine/input/replay_builder.h"
#include "game/level_runner.h"
#include "game/modes/modes_components.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(PONDRA_SOURCE_DIR) / "content";
constexpr int kLevelCount = 20;

std::filesystem::path SolutionOf(int level) {
    return kContent / "solutions" / "emoji" / ("Level " + std::to_string(level) + ".replay");
}

pondra::LevelRunResult Play(int level, std::optional<eng::Replay> replay, int maxFrames = 3600) {
    pondra::RegisterEmojiModeComponents();
    pondra::LevelRunOptions options;
    options.mode = pondra::GameMode::emoji;
    options.level = level;
    options.contentRoot = kContent;
    options.maxFrames = maxFrames;
    if (replay)
        options.replay = std::move(replay);
    else
        options.replayPath = SolutionOf(level);
    return pondra::RunLevel(options);
}

eng::Replay LoadSolution(int level) {
    eng::Replay replay;
    std::vector<std::string> errors;
    EXPECT_TRUE(eng::LoadReplayFile(SolutionOf(level), replay, errors)) << SolutionOf(level);
    return replay;
}

class EmojiLevel : public ::testing::TestWithParam<int> {};

TEST_P(EmojiLevel, SolutionWins) {
    pondra::LevelRunResult result = Play(GetParam(), std::nullopt);
    EXPECT_EQ(result.outcome, pondra::LevelOutcome::Won)
        << pondra::OutcomeName(result.outcome) << " " << result.error;
}

INSTANTIATE_TEST_SUITE_P(AllLevels, EmojiLevel, ::testing::Range(1, kLevelCount + 1),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

struct WrongDrop {
    int level;
    eng::Vec2 from;  // screen pixels of the 1080 x 1920 replay screen
    eng::Vec2 to;
};

// Level 1: the cow dropped on the sea row. Level 2: the cheese dropped on the lock's zone.
const WrongDrop kWrongDrops[] = {
    {1, {540.0f, 1594.0f}, {646.0f, 849.0f}},
    {2, {415.0f, 1238.0f}, {660.0f, 701.0f}},
};

class EmojiWrongDrop : public ::testing::TestWithParam<WrongDrop> {};

TEST_P(EmojiWrongDrop, AloneItNeitherWinsNorLoses) {
    const WrongDrop& wrong = GetParam();
    eng::Replay replay;
    replay.screen = eng::Vec2{1080.0f, 1920.0f};
    int64_t frame = eng::AppendDrag(replay, 30, wrong.from, wrong.to, 12);
    replay.endFrame = frame + 240;
    pondra::LevelRunResult result = Play(wrong.level, replay, 400);
    EXPECT_EQ(result.outcome, pondra::LevelOutcome::Timeout) << pondra::OutcomeName(result.outcome);
}

TEST_P(EmojiWrongDrop, TheSolutionStillWinsAfterIt) {
    const WrongDrop& wrong = GetParam();
    eng::Replay solution = LoadSolution(wrong.level);
    eng::Replay replay;
    replay.screen = solution.screen;
    constexpr int64_t kShift = 150;  // the wrong drop and its way home are over by then
    eng::AppendDrag(replay, 30, wrong.from, wrong.to, 12);
    for (const eng::ReplayEvent& e : solution.events) replay.Add(e.frame + kShift, e.event);
    for (eng::ReplayGesture g : solution.gestures) {  // a solution in named lines
        g.frame += kShift;
        replay.Add(std::move(g));
    }
    replay.endFrame = solution.LastFrame() + kShift;
    pondra::LevelRunResult result = Play(wrong.level, replay);
    EXPECT_EQ(result.outcome, pondra::LevelOutcome::Won) << pondra::OutcomeName(result.outcome);
}

INSTANTIATE_TEST_SUITE_P(FirstLevels, EmojiWrongDrop, ::testing::ValuesIn(kWrongDrops),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

}  // namespace

// Every level ships the input that wins it and its most tempting wrong try: each solution
// under content/solutions/ is replayed headless and must win its level, each wrong try must
// not, and every level template must have both.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/level_runner.h"
#include "tests/game/levels/content_files.h"

namespace {

namespace fs = std::filesystem;

using level_content::kContent;
using level_content::TestName;
using level_content::Under;
using Solution = level_content::ContentFile;

// Each case is one recorded replay file, whose folder names the mode and whose stem names the
// level.
class SolutionTest : public ::testing::TestWithParam<Solution> {};

pondra::LevelRunResult Play(const Solution& s) {
    pondra::LevelRunOptions options;
    EXPECT_TRUE(pondra::ModeFromName(s.mode, options.mode)) << "unknown mode folder " << s.mode;
    options.level = std::stoi(s.stem.substr(6));
    options.replayPath = s.file;
    options.contentRoot = kContent;
    return pondra::RunLevel(options);
}

TEST_P(SolutionTest, WinsItsLevel) {
    const Solution& s = GetParam();
    pondra::LevelRunResult result = Play(s);
    EXPECT_EQ(std::string(pondra::OutcomeName(result.outcome)), "won")
        << s.file << " after " << result.frames << " frames: " << result.error;
}

INSTANTIATE_TEST_SUITE_P(Content, SolutionTest,
                         ::testing::ValuesIn(Under(kContent / "solutions", ".replay")),
                         [](const auto& info) { return TestName(info.param); });
// With no replay files the suite has no cases, which GoogleTest would otherwise report as a
// failure. The test below still catches levels that lack a solution.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SolutionTest);

class WrongTryTest : public ::testing::TestWithParam<Solution> {};

// The tempting mistake must lose or leave the level unsolved; an error (a wrong try that
// cannot be read, a level that does not start) proves nothing and fails too.
TEST_P(WrongTryTest, DoesNotWinItsLevel) {
    const Solution& s = GetParam();
    pondra::LevelRunResult result = Play(s);
    EXPECT_NE(result.outcome, pondra::LevelOutcome::Won) << s.file << " wins its level";
    EXPECT_NE(result.outcome, pondra::LevelOutcome::Error) << s.file << ": " << result.error;
}

INSTANTIATE_TEST_SUITE_P(Content, WrongTryTest,
                         ::testing::ValuesIn(Under(kContent / "solutions", ".wrong.replay")),
                         [](const auto& info) { return TestName(info.param); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(WrongTryTest);

TEST(Solutions, EveryLevelTemplateHasOneAndAWrongTry) {
    std::vector<std::string> missing;
    for (const Solution& level : Under(kContent / "levels", ".json"))
        for (const char* suffix : {".replay", ".wrong.replay"})
            if (!fs::exists(kContent / "solutions" / level.mode / (level.stem + suffix)))
                missing.push_back(level.mode + "/" + level.stem + suffix);
    EXPECT_TRUE(missing.empty()) << "missing: " << ::testing::PrintToString(missing);
}

}  // namespace

// Every level ships the input that wins it: each solution under content/solutions/ is
// replayed headless and must win its level, and every level template must have one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/levels/level_runner.h"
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

TEST_P(SolutionTest, WinsItsLevel) {
    const Solution& s = GetParam();
    pondra::LevelRunOptions options;
    ASSERT_TRUE(pondra::ModeFromName(s.mode, options.mode)) << "unknown mode folder " << s.mode;
    // The prefix has to be confirmed before the number is cut out: "Level 7" leaves "7" after six
    // characters. A failed ASSERT ends the case before any level is run.
    ASSERT_EQ(s.stem.rfind("Level ", 0), 0u) << s.file;
    options.level = std::stoi(s.stem.substr(6));
    options.replayPath = s.file;
    options.contentRoot = kContent;
    pondra::LevelRunResult result = pondra::RunLevel(options);
    // Comparing names instead of enum values makes a failure readable, with the actual outcome
    // printed beside "won".
    EXPECT_EQ(std::string(pondra::OutcomeName(result.outcome)), "won")
        << s.file << " after " << result.frames << " frames: " << result.error;
}

INSTANTIATE_TEST_SUITE_P(Content, SolutionTest,
                         ::testing::ValuesIn(Under(kContent / "solutions", ".replay")),
                         [](const auto& info) { return TestName(info.param); });
// With no replay files the suite has no cases, which GoogleTest would otherwise report as a
// failure. The test below still catches levels that lack a solution.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SolutionTest);

// Looks for a replay with the same mode folder and stem as the level. Gaps are collected first, so
// a single failure lists them together instead of stopping at the first.
TEST(Solutions, EveryLevelTemplateHasOne) {
    std::vector<std::string> missing;
    for (const Solution& level : Under(kContent / "levels", ".json"))
        if (!fs::exists(kContent / "solutions" / level.mode / (level.stem + ".replay")))
            missing.push_back(level.mode + "/" + level.stem);
    EXPECT_TRUE(missing.empty()) << "levels without a solution: "
                                 << ::testing::PrintToString(missing);
}

}  // namespace

// Every level ships the input that wins it: each solution under content/solutions/ is
// replayed headless and must win its level, and every level template must have one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/levels/level_runner.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(PONDRA_SOURCE_DIR) / "content";

struct Solution {
    fs::path file;
    std::string mode;  // the folder name
    std::string stem;  // "Level 12"
};

void PrintTo(const Solution& s, std::ostream* os) {
    *os << s.file;
}

std::vector<Solution> Under(const fs::path& folder, const std::string& extension) {
    std::vector<Solution> found;
    if (!fs::is_directory(folder)) return found;
    for (const auto& modeDir : fs::directory_iterator(folder)) {
        if (!modeDir.is_directory()) continue;
        for (const auto& entry : fs::directory_iterator(modeDir.path()))
            if (entry.is_regular_file() && entry.path().extension() == extension)
                found.push_back({entry.path(), modeDir.path().filename().string(),
                                 entry.path().stem().string()});
    }
    std::sort(found.begin(), found.end(),
              [](const Solution& a, const Solution& b) { return a.file < b.file; });
    return found;
}

std::string TestName(const Solution& s) {
    std::string name = s.mode + "_" + s.stem;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class SolutionTest : public ::testing::TestWithParam<Solution> {};

TEST_P(SolutionTest, WinsItsLevel) {
    const Solution& s = GetParam();
    pondra::LevelRunOptions options;
    ASSERT_TRUE(pondra::ModeFromName(s.mode, options.mode)) << "unknown mode folder " << s.mode;
    ASSERT_EQ(s.stem.rfind("Level ", 0), 0u) << s.file;
    options.level = std::stoi(s.stem.substr(6));
    options.replayPath = s.file;
    options.contentRoot = kContent;
    pondra::LevelRunResult result = pondra::RunLevel(options);
    EXPECT_EQ(std::string(pondra::OutcomeName(result.outcome)), "won")
        << s.file << " after " << result.frames << " frames: " << result.error;
}

INSTANTIATE_TEST_SUITE_P(Content, SolutionTest,
                         ::testing::ValuesIn(Under(kContent / "solutions", ".replay")),
                         [](const auto& info) { return TestName(info.param); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SolutionTest);

TEST(Solutions, EveryLevelTemplateHasOne) {
    std::vector<std::string> missing;
    for (const Solution& level : Under(kContent / "levels", ".json"))
        if (!fs::exists(kContent / "solutions" / level.mode / (level.stem + ".replay")))
            missing.push_back(level.mode + "/" + level.stem);
    EXPECT_TRUE(missing.empty()) << "levels without a solution: "
                                 << ::testing::PrintToString(missing);
}

}  // namespace

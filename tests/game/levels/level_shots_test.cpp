// The contact sheet of a mode plays each level: a level without a solution is still shown,
// and said to be without one.
#include "game/level_runner_shots.h"

#include <gtest/gtest.h>

#include "engine/text/font_library.h"
#include "tests/game/levels/content_copy.h"

namespace {

TEST(LevelShots, EachLevelIsShownAndOneWithoutASolutionIsNamed) {
    level_content::ContentCopy content;
    std::filesystem::remove(content.root() / "solutions/VizirIrav/Level 2.replay");
    pondra::ShotsOptions options;
    options.contentRoot = content.root();
    options.width = 540;  // a small screen keeps the test quick
    options.height = 960;
    eng::FontLibrary fonts;
    std::vector<std::string> problems;
    eng::PixelImage sheet =
        pondra::LevelContactSheet(pondra::GameMode::VizirIrav, {1, 2}, options, fonts, problems);
    EXPECT_EQ(problems, std::vector<std::string>{"VizirIrav/2: no solution"});
    EXPECT_GT(sheet.width, 3 * 120);
    EXPECT_GT(sheet.height, 213);
    EXPECT_EQ(pondra::LevelsOf(content.root(), pondra::GameMode::VizirIrav).front(), 1);
}

}  // namespace

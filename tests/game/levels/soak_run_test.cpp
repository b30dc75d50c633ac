// The monkey soak: its random input is the same for a seed and holds every kind of gesture,
// and a run over a real level reaches other levels and screens and comes back clean.
#include "game/soak_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(MonkeyInput, IsTheSameForASeedAndHoldsEveryKindOfInput) {
    const std::string a = eng::WriteReplay(pondra::MonkeyInput(5, 6000, 1080, 1920));
    const std::string again = eng::WriteReplay(pondra::MonkeyInput(5, 6000, 1080, 1920));
    const std::string other = eng::WriteReplay(pondra::MonkeyInput(6, 6000, 1080, 1920));
    EXPECT_EQ(a, again);
    EXPECT_NE(a, other);
    for (const char* kind : {" down 0 ", " move 0 ", " up 0 ", " down 1 ", " accel ",
                             " key down Escape", " focus lost", " focus gained", "6000 end"})
        EXPECT_NE(a.find(kind), std::string::npos) << kind;
}

TEST(SoakRun, AShortRunOverARealLevelIsCleanAndGetsSomewhere) {
    pondra::SoakOptions options;
    options.mode = pondra::GameMode::VizirIrav;
    options.level = 2;
    options.frames = 3000;
    options.seed = 3;
    options.contentRoot = std::filesystem::path(PONDRA_SOURCE_DIR) / "content";
    const pondra::SoakResult result = pondra::RunSoak(options);
    for (const std::string& problem : result.problems) ADD_FAILURE() << problem;
    EXPECT_EQ(result.frames, 3000);
    EXPECT_GE(result.levelsPlayed, 1);
}

}  // namespace

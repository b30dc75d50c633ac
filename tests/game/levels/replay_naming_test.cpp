// A recording of a level played by hand comes back as the named lines that make it: the
// named replay is played and recorded in pixels, as F5 would, and naming that recording
// against the level must give the same lines and end the level the same way.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/level_runner_naming.h"

namespace {

struct NamingCase {
    int level;
    const char* lines;  // after the header
    pondra::LevelOutcome outcome;
    friend void PrintTo(const NamingCase& c, std::ostream* os) { *os << c.lines; }
};

pondra::LevelRunOptions Level(int number) {
    pondra::LevelRunOptions options;
    options.mode = pondra::GameMode::VizirIrav;
    options.level = number;
    options.contentRoot = std::filesystem::path(PONDRA_SOURCE_DIR) / "content";
    return options;
}

eng::Replay Read(const std::string& text) {
    eng::Replay replay;
    std::vector<std::string> errors;
    EXPECT_TRUE(eng::ParseReplay(text, replay, errors)) << errors.front();
    return replay;
}

/// What the input system took in while `replay` played on the level: a recording in pixels.
eng::Replay RecordPlaying(pondra::LevelRunOptions options, const eng::Replay& replay) {
    options.replay = replay;
    options.record = true;
    return pondra::RunLevel(options).recording;
}

class ReplayNamingTest : public ::testing::TestWithParam<NamingCase> {};

TEST_P(ReplayNamingTest, ARecordingComesBackAsTheNamedLinesThatMadeIt) {
    const NamingCase& c = GetParam();
    const std::string header = "pondra-replay/1\nseed 1\nscreen 1080 1920\n";
    eng::Replay recording = RecordPlaying(Level(c.level), Read(header + c.lines));
    ASSERT_FALSE(recording.events.empty());
    ASSERT_TRUE(recording.gestures.empty());

    pondra::ReplayNaming naming = pondra::NameReplay(Level(c.level), recording);
    EXPECT_TRUE(naming.faithful()) << naming.error;
    EXPECT_EQ(naming.recorded, c.outcome);
    EXPECT_EQ(naming.replayed, c.outcome);
    EXPECT_EQ(naming.keptPresses, 0u);
    eng::Replay named = naming.named;
    named.endFrame.reset();  // the recording ends where the run stopped
    EXPECT_EQ(eng::WriteReplay(named), header + c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ReplayNamingTest,
    ::testing::Values(
        NamingCase{1, "wait 0.5\ntap Dynamic/Quiz/Answer2\n", pondra::LevelOutcome::Won},
        NamingCase{1, "wait 0.2\ntap Dynamic/Quiz/Answer0\n", pondra::LevelOutcome::Lost},
        NamingCase{3, "wait 0.5\nhold Dynamic/Egg 2.5\n", pondra::LevelOutcome::Won},
        NamingCase{18,
                   "wait 0.5\ndrag Dynamic/Barrier -> Dynamic/HoleArea\n"
                   "wait 0.5\ndrag Dynamic/Rock -> 100,1700\n"
                   "wait 0.5\ndrag Dynamic/Box -> 980,1700\n",
                   pondra::LevelOutcome::Won}));

}  // namespace

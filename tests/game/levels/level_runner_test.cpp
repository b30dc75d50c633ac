// The headless level runner reports what became of a level: won, lost, neither in time, or
// that it could not even start.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/input/replay_builder.h"
#include "engine/render/pixel_image.h"
#include "game/level_runner.h"

namespace {

namespace fs = std::filesystem;

// Runs the first shipped level through RunLevel and checks the outcome, the error text and the
// pictures it writes. FirstLevel gives the common options, and each test changes only what it is
// about: a frame limit, a replay, a screen size or a screenshot path. Replays are built either
// from a screen point by TapAt or from replay text by Lines, whose taps name an object of the
// level.
pondra::LevelRunOptions FirstLevel() {
    pondra::LevelRunOptions options;
    options.mode = pondra::GameMode::VizirIrav;
    options.level = 1;
    options.contentRoot = fs::path(PONDRA_SOURCE_DIR) / "content";
    return options;
}

/// A tap at a point of the 1080 × 1920 screen, half a second into the level.
eng::Replay TapAt(eng::Vec2 screen) {
    eng::Replay replay;
    replay.screen = eng::Vec2{1080, 1920};
    // Frame 30 is half a second at 60 frames per second.
    eng::AppendTap(replay, 30, screen);
    return replay;
}

TEST(LevelRunner, ALevelLeftAloneTimesOut) {
    pondra::LevelRunOptions options = FirstLevel();
    options.maxFrames = 90;
    pondra::LevelRunResult result = pondra::RunLevel(options);
    EXPECT_EQ(result.outcome, pondra::LevelOutcome::Timeout) << result.error;
    // The frames spent on starting are reported apart in startFrames and do not use up the limit,
    // so `frames` is exactly 90.
    EXPECT_EQ(result.frames, 90);
    EXPECT_GT(result.startFrames, 0);
}

TEST(LevelRunner, AWrongAnswerIsALoss) {
    pondra::LevelRunOptions options = FirstLevel();
    options.replay = TapAt({290, 874});  // the eagle: it flies
    pondra::LevelRunResult result = pondra::RunLevel(options);
    EXPECT_EQ(result.outcome, pondra::LevelOutcome::Lost) << result.error;
}

TEST(LevelRunner, TheScreenshotIsWrittenAtTheFrameAskedFor) {
    pondra::LevelRunOptions options = FirstLevel();
    options.maxFrames = 20;
    // Frame 10 lies inside the 20 frames of the run, so the picture is taken before the time runs
    // out.
    options.screenshotFrame = 10;
    // A folder of its own: suites running side by side must not remove each other's picture.
    const fs::path folder = fs::temp_directory_path() /
                            ("pondra_level_runner_test_" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    options.screenshotPath = folder / "shot.png";
    pondra::LevelRunResult result = pondra::RunLevel(options);
    // These checks do not end the test when they fail, so the folder is still removed below.
    EXPECT_TRUE(result.error.empty()) << result.error;
    EXPECT_TRUE(fs::exists(options.screenshotPath));
    fs::remove_all(folder);
}

/// Replay text after the format line, read as if from "named.replay".
eng::Replay Lines(const std::string& lines) {
    eng::Replay replay;
    std::vector<std::string> errors;
    EXPECT_TRUE(eng::ParseReplay("pondra-replay/1\n" + lines, replay, errors, "named.replay"))
        << errors.front();
    return replay;
}

TEST(LevelRunner, ANamedTapAimsAtTheLevelsObject) {
    pondra::LevelRunOptions options = FirstLevel();
    options.replay = Lines("wait 0.5\ntap Dynamic/Quiz/Answer2\n");  // the penguin
    pondra::LevelRunResult result = pondra::RunLevel(options);
    EXPECT_EQ(result.outcome, pondra::LevelOutcome::Won) << result.error;
    // Only the replay is replaced. The second run starts the level anew with the same options, so
    // the earlier win has no part in its outcome.
    options.replay = Lines("wait 0.5\ntap Dynamic/Quiz/Answer0\n");  // the eagle
    EXPECT_EQ(pondra::RunLevel(options).outcome, pondra::LevelOutcome::Lost);
}

TEST(LevelRunner, ANameThatFindsNothingIsAnErrorWithItsLine) {
    pondra::LevelRunOptions options = FirstLevel();
    options.replay = Lines("wait 0.5\ntap Dynamic/Quiz/Answer9\n");
    pondra::LevelRunResult result = pondra::RunLevel(options);
    EXPECT_EQ(result.outcome, pondra::LevelOutcome::Error);
    EXPECT_EQ(result.error,
              "named.replay:3: tap Dynamic/Quiz/Answer9: no \"Answer9\" in \"Dynamic/Quiz\" (it "
              "holds Answer0, Answer1, Answer2, Answer3, WinParticle)");
}

TEST(LevelRunner, TheScreenHasTheSizeAskedForAndTheBannerWhenAdsAreOn) {
    const fs::path picture = fs::temp_directory_path() / "pondra_level_runner_banner.png";
    // Runs the level with or without ads and returns the colour of one pixel near the bottom edge
    // of its screenshot.
    auto bottom = [&](bool ads) {
        pondra::LevelRunOptions options = FirstLevel();
        options.width = 1080;
        options.height = 2340;
        options.ads = ads;
        options.maxFrames = 150;  // the banner loads in a moment
        options.screenshotPath = picture;
        // Both runs use the same path, so an old picture is removed first; otherwise a run that
        // wrote nothing could be judged by it.
        fs::remove(picture);
        pondra::LevelRunResult result = pondra::RunLevel(options);
        EXPECT_TRUE(result.error.empty()) << result.error;
        eng::PixelImage image = eng::PixelImage::Load(picture.string());
        fs::remove(picture);
        EXPECT_EQ(image.width, 1080);
        EXPECT_EQ(image.height, 2340);
        // The point is in the middle of the width and 40 rows above the bottom of 2340. An image
        // without width has no pixel to read, so a default colour is returned.
        return image.width > 0 ? image.At(540, 2300) : eng::Color{};
    };
    // The level's light sky reaches the bottom edge without a banner; the banner is dark.
    const eng::Color sky = bottom(false), banner = bottom(true);
    // The two limits lie apart, so the checks cannot both pass if the bottom looks the same with
    // and without ads.
    EXPECT_GT(sky.r + sky.g + sky.b, 2.0f);
    EXPECT_LT(banner.r + banner.g + banner.b, 1.0f);
}

TEST(LevelRunner, AnUnreadableReplayIsAnError) {
    pondra::LevelRunOptions options = FirstLevel();
    // The replay is given as a path here, so reading the file is left to RunLevel, which must
    // report the failure in its result.
    options.replayPath = fs::temp_directory_path() / "pondra_no_such_solution.replay";
    pondra::LevelRunResult result = pondra::RunLevel(options);
    EXPECT_EQ(result.outcome, pondra::LevelOutcome::Error);
    EXPECT_FALSE(result.error.empty());
}

TEST(LevelRunner, ALevelPastTheModesEndIsAnError) {
    pondra::LevelRunOptions options = FirstLevel();
    // One past 275, the highest level number a catalogue entry may have.
    options.level = 276;
    pondra::LevelRunResult result = pondra::RunLevel(options);
    EXPECT_EQ(result.outcome, pondra::LevelOutcome::Error);
    EXPECT_FALSE(result.error.empty());
}

}  // namespace

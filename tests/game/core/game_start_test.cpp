// Starting the game the way the desktop app does: the loader, the main scene, the home
// screen, and the level asked for on the command line.
#include "game/game_start.h"

#include <gtest/gtest.h>

#include "game/core/controller.h"
#include "game/core/game_controller.h"
#include "game/core/pref_info.h"
#include "game/ui/home/home.h"
#include "game/ui/settings/quit_panel.h"
#include "game/core/level_manager.h"
#include "tests/game/core/game_test_world.h"

namespace {

using pondra::GameMode;

TEST(LevelArgument, NamesAModeAndALevelWithinIt) {
    struct Case {
        const char* text;
        bool ok;
        int level;
        GameMode mode;
    };
    // The name must match in case, the level must lie in the mode's range (emoji ends at 70, and 0
    // is too low), and the number must be bare digits, so a trailing space is refused. The mode in
    // failing rows is a filler that is not compared.
    for (Case c : {Case{"VizirIrav/3", true, 3, GameMode::VizirIrav},
                   Case{"emoji/70", true, 70, GameMode::emoji}, Case{"emoji/71", false, 0, {}},
                   Case{"vizirirav/3", false, 0, {}}, Case{"Special/0", false, 0, {}},
                   Case{"iqPack/x", false, 0, {}}, Case{"3", false, 0, {}},
                   Case{"question/4 ", false, 0, {}}}) {
        int level = 0;
        GameMode mode = GameMode::VizirIrav;
        std::string error;
        EXPECT_EQ(pondra::ParseLevelArgument(c.text, level, mode, error), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(level, c.level) << c.text;
            EXPECT_EQ(mode, c.mode) << c.text;
        } else {
            EXPECT_FALSE(error.empty()) << c.text;
        }
    }
}

// Unlike GameWorld, this fixture creates just the host and its content. Binding the store,
// services and texts is left to StartGame, which is what these tests exercise.
class GameStartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Level 2 alone stands for the whole game.
        pondra::LevelManager::readTotalsFromContent = false;
        for (const char* file : {"scenes/Loader.json", "i18n/en.json"})
            content.CopyFromCheckout(file);
        content.CopyMainSceneFromCheckout();
        content.Level(GameMode::VizirIrav, 2);
        eng::HostOptions options;
        options.offscreen = true;
        options.audio = false;
        options.contentRoot = content.root();
        std::string error;
        host = eng::Host::Create(options, error);
        ASSERT_TRUE(host) << error;
    }
    void TearDown() override {
        // The host goes first, while the setting it ran with still holds. The flag is static, so
        // leaving it false would leak into later tests in the same process.
        host.reset();
        pondra::LevelManager::readTotalsFromContent = true;
    }
    /// Frames until `done` or `seconds` of play.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        // The time limit becomes a frame count, so 8 seconds is at most 480 frames. Evaluating
        // done again afterwards tells success from running out of frames.
        host->RunHeadless(static_cast<int>(seconds * 60), done);
        return done();
    }

    // Declared before the host so that it is destroyed after it; the folder must outlive the host
    // reading from it.
    gametest::TempContent content;
    std::unique_ptr<eng::Host> host;
};

TEST_F(GameStartTest, TheLoaderBringsUpTheMainSceneAndItsHomeScreen) {
    pondra::GameStartOptions options;
    // Gives the run fresh progress, which the "Level 1" text and the IQTest value below depend on.
    options.memoryStore = true;
    options.desktopServices = false;
    // Fixes the language, because the test compares displayed text.
    options.lang = "en";
    std::string error;
    ASSERT_TRUE(pondra::StartGame(*host, options, error)) << error;
    ASSERT_TRUE(RunUntil(
        [] { return pondra::Home::Instance && pondra::Home::Instance->isActive(); }, 8.0f));
    // The loader has to be gone once the home screen is up, not just hidden behind it.
    EXPECT_EQ(host->world().Find("Loader"), nullptr);
    EXPECT_EQ(pondra::Home::Instance->levelText->displayedText(), "Level 1");
    EXPECT_EQ(pondra::PrefInfo::Store().GetInt("IQTest", 0), 1);
}

TEST_F(GameStartTest, QuittingFromTheQuitScreenEndsTheRunAfterThatFrame) {
    pondra::GameStartOptions options;
    options.memoryStore = true;
    options.desktopServices = false;
    std::string error;
    ASSERT_TRUE(pondra::StartGame(*host, options, error)) << error;
    ASSERT_TRUE(RunUntil(
        [] { return pondra::Home::Instance && pondra::Home::Instance->isActive(); }, 8.0f));
    ASSERT_TRUE(pondra::QuitPanel::Instance);
    pondra::QuitPanel::Instance->SetUp();
    host->RunHeadless(1);
    // Showing the quit screen for a frame must not end the run by itself; the request comes from
    // Quit().
    EXPECT_FALSE(host->quitRequested());
    pondra::QuitPanel::Instance->Quit();
    EXPECT_TRUE(host->quitRequested());
    // Up to 600 frames are allowed but one is run: the frame in progress is completed and then the
    // loop stops.
    EXPECT_EQ(host->RunHeadless(600), 1);
}

TEST_F(GameStartTest, TheLevelOfTheCommandLineStartsOnceTheHomeScreenIsUp) {
    pondra::GameStartOptions options;
    options.memoryStore = true;
    options.desktopServices = false;
    // Names the one level template the fixture writes. It starts even though the store is fresh
    // and progress is still at level 1.
    options.level = "VizirIrav/2";
    std::string error;
    ASSERT_TRUE(pondra::StartGame(*host, options, error)) << error;
    auto playing = [] {
        // Instance is null until the main scene is up, and the map is null until the level has
        // loaded, so both are tested before the level number.
        auto* game = pondra::GameController::Instance.get();
        return game && game->currentLevelMap() && game->currentLevel == 2;
    };
    ASSERT_TRUE(RunUntil(playing, 8.0f));
    EXPECT_TRUE(pondra::GameController::Instance->canTap);
    EXPECT_FALSE(pondra::Home::Instance->isActive());
}

TEST_F(GameStartTest, ABadLevelArgumentOrAMissingLoaderIsAnError) {
    pondra::GameStartOptions options;
    options.memoryStore = true;
    options.level = "Bonus/1";
    std::string error;
    EXPECT_FALSE(pondra::StartGame(*host, options, error));
    // The message has to repeat the rejected mode name, so the user can see what was wrong.
    EXPECT_NE(error.find("Bonus"), std::string::npos);

    std::filesystem::remove(content.root() / "scenes/Loader.json");
    // With the bad level cleared, the second failure can only come from the deleted loader scene.
    // Clearing the error as well keeps old text from satisfying the search.
    options.level.clear();
    error.clear();
    EXPECT_FALSE(pondra::StartGame(*host, options, error));
    EXPECT_NE(error.find("loader"), std::string::npos) << error;
}

TEST_F(GameStartTest, ProgressIsKeptInTheStoreFileAcrossRuns) {
    // Kept inside the temporary content folder, so it is removed together with it.
    const std::string file = (content.root() / "progress.db").string();
    pondra::GameStartOptions options;
    options.storePath = file;
    options.desktopServices = false;
    std::string error;
    ASSERT_TRUE(pondra::StartGame(*host, options, error)) << error;
    pondra::PrefInfo::SetCoin(123);
    // Destroying the host ends the first run; by then the progress must be on disk, not just in
    // memory.
    host.reset();
    EXPECT_TRUE(std::filesystem::exists(file));

    eng::HostOptions hostOptions;
    hostOptions.offscreen = true;
    hostOptions.audio = false;
    hostOptions.contentRoot = content.root();
    host = eng::Host::Create(hostOptions, error);
    ASSERT_TRUE(host) << error;
    // Reuses the same options and so the same store path. The 123 coins can then only come from
    // the file, as the second host is new.
    ASSERT_TRUE(pondra::StartGame(*host, options, error)) << error;
    EXPECT_EQ(pondra::PrefInfo::GetCoin(), 123);
}

}  // namespace

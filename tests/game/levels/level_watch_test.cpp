// `--watch`: saving the level's template plays it again with the change; a broken save
// shows its errors over the level, which stays as it was, and the fix takes them away.
#include "game/levels/level_watch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/load_error_panel.h"
#include "engine/ui/text.h"
#include "game/core/game_controller.h"
#include "game/core/level_manager.h"
#include "game/core/level_map.h"
#include "game/game_start.h"

namespace {

namespace fs = std::filesystem;

class LevelWatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The level is edited, so the game runs on a copy of the content.
        base = fs::temp_directory_path() / ("pondra-watch-" + std::to_string(::getpid()));
        fs::remove_all(base);
        fs::create_directories(base);
        fs::copy(fs::path(PONDRA_SOURCE_DIR) / "content", base / "content",
                 fs::copy_options::recursive);
        level = base / "content/levels/VizirIrav/Level 1.json";
        std::ifstream in(level);
        std::ostringstream text;
        text << in.rdbuf();
        original = text.str();

        eng::HostOptions options;
        options.offscreen = true;
        options.audio = false;
        options.contentRoot = base / "content";
        std::string error;
        host = eng::Host::Create(options, error);
        ASSERT_TRUE(host) << error;
        pondra::GameStartOptions start;
        start.memoryStore = true;
        start.desktopServices = false;
        start.level = "VizirIrav/1";
        ASSERT_TRUE(pondra::StartGame(*host, start, error)) << error;
        pondra::WatchLevel(host->world(), 1, pondra::GameMode::VizirIrav);
        ASSERT_TRUE(RunUntilLive(1800));
    }
    void TearDown() override {
        host.reset();
        fs::remove_all(base);
    }

    bool RunUntilLive(int frames) {
        host->RunHeadless(frames, [] { return Live() != nullptr; });
        return Live() != nullptr;
    }
    static pondra::LevelMap* Live() {
        pondra::GameController* game = pondra::GameController::Instance.get();
        pondra::LevelMap* map = game ? game->currentLevelMap() : nullptr;
        return map && map->content && game->canTap ? map : nullptr;
    }
    /// Saves the level with `from` replaced by `to`, a moment after the last save.
    void Save(const std::string& text) {
        std::ofstream(level, std::ios::trunc) << text;
        fs::last_write_time(level, fs::last_write_time(level) + std::chrono::seconds(++saves));
    }
    std::string Edited(const std::string& from, const std::string& to) {
        std::string text = original;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    }
    float EagleX() {
        return Live()->content->transform().Find("Dynamic/Quiz/Answer0")->localPosition().x;
    }
    int Loads() { return pondra::LevelManager::Instance->loadCount(); }
    bool PanelShown() {
        eng::GameObject* panel = eng::LoadErrorPanel::Find(host->world());
        return panel && panel->activeSelf();
    }

    fs::path base, level;
    std::string original;
    std::unique_ptr<eng::Host> host;
    int saves = 0;
};

TEST_F(LevelWatchTest, ASaveReplaysTheLevelWithTheChange) {
    const int loads = Loads();
    EXPECT_FLOAT_EQ(EagleX(), -1.3f);
    Save(Edited("[-1.3, 0.45]", "[-1.0, 0.45]"));
    host->RunHeadless(30);
    ASSERT_TRUE(RunUntilLive(600));
    EXPECT_EQ(Loads(), loads + 1);
    EXPECT_FLOAT_EQ(EagleX(), -1.0f);
    EXPECT_FALSE(PanelShown());
}

TEST_F(LevelWatchTest, ABrokenSaveShowsWhyAndKeepsTheLastGoodLevel) {
    const int loads = Loads();
    Save(Edited("\"type\": \"SubmitLevel91\"", "\"type\": \"SubmitLevel9\""));
    host->RunHeadless(30);
    ASSERT_TRUE(PanelShown());
    const std::string shown =
        eng::LoadErrorPanel::Find(host->world())->GetComponentInChildren<eng::Text>()->text;
    // Named from the content folder, the first of the four answers first.
    EXPECT_EQ(shown.rfind("levels/VizirIrav/Level 1.json:/root/children/0/children/0/children/0/"
                          "children/0/components/2/type: unknown component type \"SubmitLevel9\"",
                          0),
              0u)
        << shown;
    EXPECT_NE(Live(), nullptr) << "the level plays on as it was";
    EXPECT_EQ(Loads(), loads);

    Save(original);
    host->RunHeadless(30);
    EXPECT_TRUE(RunUntilLive(600));
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Loads(), loads + 1);
}

}  // namespace

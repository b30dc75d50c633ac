// `--watch`: saving the level's template plays it again with the change; a broken save
// shows its errors over the level, which stays as it was, and the fix takes them away.
#include "game/level_watch.h"

#include <gtest/gtest.h>

#include "engine/platform/load_error_panel.h"
#include "engine/ui/text.h"
#include "game/core/game_controller.h"
#include "game/core/level_manager.h"
#include "game/core/level_map.h"
#include "game/game_start.h"
#include "tests/game/levels/content_copy.h"

namespace {

// Runs the real game offscreen on level 1 with the watcher on. The tests edit the template through
// `content`, let frames pass and look at the live level, the load count and the error panel.
class LevelWatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The level is edited, so the game runs on a copy of the content.
        original = content.Read(kLevel);

        eng::HostOptions options;
        options.offscreen = true;
        options.audio = false;
        options.contentRoot = content.root();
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
    void TearDown() override { host.reset(); }

    // Stops early once the level is live, or gives up after `frames`. If the level is live already
    // it proves nothing about a reload, so let the watcher notice a save first.
    bool RunUntilLive(int frames) {
        host->RunHeadless(frames, [] { return Live() != nullptr; });
        return Live() != nullptr;
    }
    // The current map, but only once its content is there and taps are accepted; null while a
    // level is still loading or no game exists.
    static pondra::LevelMap* Live() {
        pondra::GameController* game = pondra::GameController::Instance.get();
        pondra::LevelMap* map = game ? game->currentLevelMap() : nullptr;
        return map && map->content && game->canTap ? map : nullptr;
    }
    // Call this only while the level is live, since the result of Live() is used unchecked.
    float EagleX() {
        return Live()->content->transform().Find("Dynamic/Quiz/Answer0")->localPosition().x;
    }
    int Loads() { return pondra::LevelManager::Instance->loadCount(); }
    bool PanelShown() {
        eng::GameObject* panel = eng::LoadErrorPanel::Find(host->world());
        return panel && panel->activeSelf();
    }

    static constexpr const char* kLevel = "levels/VizirIrav/Level 1.json";
    level_content::ContentCopy content;
    std::string original;
    std::unique_ptr<eng::Host> host;
};

TEST_F(LevelWatchTest, ASaveReplaysTheLevelWithTheChange) {
    const int loads = Loads();
    const float before = EagleX();
    // MoveObject returns the x from before the move, which must match where the running level
    // shows the object.
    EXPECT_FLOAT_EQ(content.MoveObject(kLevel, "Answer0", 0.3f), before);
    // Time for the watcher to see the save. Without it the old level, still live, would satisfy
    // RunUntilLive at once.
    host->RunHeadless(30);
    ASSERT_TRUE(RunUntilLive(600));
    // One save, one load: a higher count would mean the level was loaded again for the same
    // change.
    EXPECT_EQ(Loads(), loads + 1);
    EXPECT_FLOAT_EQ(EagleX(), before + 0.3f);
    EXPECT_FALSE(PanelShown());
}

TEST_F(LevelWatchTest, ABrokenSaveShowsWhyAndKeepsTheLastGoodLevel) {
    const int loads = Loads();
    // A component type that nothing registers, so the template is still readable JSON but cannot
    // be built.
    content.AddComponent(kLevel, "Answer0", {{"type", "SubmitLevel9"}});
    host->RunHeadless(30);
    ASSERT_TRUE(PanelShown());
    const std::string shown =
        eng::LoadErrorPanel::Find(host->world())->GetComponentInChildren<eng::Text>()->text;
    // Named from the content folder, with the pointer to the component and the reason.
    EXPECT_EQ(shown.rfind("levels/VizirIrav/Level 1.json:/root/children/0/", 0), 0u) << shown;
    EXPECT_NE(shown.find("/type: unknown component type \"SubmitLevel9\""), std::string::npos)
        << shown;
    EXPECT_NE(Live(), nullptr) << "the level plays on as it was";
    // The broken save is turned down before it counts as a load.
    EXPECT_EQ(Loads(), loads);

    content.Save(kLevel, original);
    host->RunHeadless(30);
    EXPECT_TRUE(RunUntilLive(600));
    EXPECT_FALSE(PanelShown());
    // One more than at the start: only the repaired save loaded the level.
    EXPECT_EQ(Loads(), loads + 1);
}

}  // namespace

// The screens of the main scene as a player meets them: the home screen's play and
// challenge buttons, level selection and the win screen.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/core/back_button_controller.h"
#include "game/core/vizir_irav_level_map.h"
#include "game/ui/home/home.h"
#include "game/ui/hud/game_ui.h"
#include "game/ui/result/heart_panel.h"
#include "game/ui/result/result_panel.h"
#include "game/ui/select_level/select_level_panel.h"
#include "tests/game/core/game_test_world.h"

namespace {

using pondra::GameMode;
using pondra::Home;
using pondra::PrefInfo;

// An absent instance counts as closed, because the null test comes first and stops the call on it.
template <typename Screen>
bool IsOpen() {
    return Screen::Instance && Screen::Instance->gameObject().activeSelf();
}

class ScreensTest : public gametest::GameWorld {
  protected:
    Home& home() { return *Home::Instance; }
    std::string Shown(const eng::Ref<eng::Text>& label) {
        return label ? label->displayedText() : "<none>";
    }
};

TEST_F(ScreensTest, PlayStartsTheNextMainLevelWhateverTheHearts) {
    content.Level(GameMode::VizirIrav, 3);
    PrefInfo::SetTotalUnlockedLevel(3, GameMode::VizirIrav);
    // With no hearts stored, the start below shows that the main levels do not ask for one.
    PrefInfo::SetHeart(0);
    StartMainScene();
    EXPECT_EQ(Shown(home().levelText), "Level 3");
    home().PlayNow();
    // This press follows in the same frame, before any game time has run, so it meets a start that
    // is still under way. A play count of 2 would mean that both presses got through.
    home().PlayNow();
    Seconds(0.6f);
    EXPECT_EQ(game().currentLevel, 3);
    EXPECT_EQ(game().playCount, 1) << "a second press while starting does nothing";
    EXPECT_FALSE(home().isActive());
    EXPECT_TRUE(IsOpen<pondra::GameUI>());
}

TEST_F(ScreensTest, AChallengeNeedsAStoredHeart) {
    content.Level(GameMode::emoji, 1);
    PrefInfo::SetTotalUnlockedLevel(20, GameMode::VizirIrav);
    PrefInfo::SetHeart(0);
    // Setting the last loss to the present moment means that no waiting time has built up, so the
    // count of 0 still holds when the challenge is pressed.
    PrefInfo::SetLastDieTime(clock->Now());
    StartMainScene();
    home().PlayChallenge(1);
    Seconds(0.6f);
    EXPECT_EQ(game().currentLevelMap(), nullptr);
    EXPECT_TRUE(IsOpen<pondra::HeartPanel>());

    pondra::HeartPanel::Instance->Deactive();
    clock->Advance(31 * 60);  // a heart has come back meanwhile
    home().PlayChallenge(1);
    Seconds(0.6f);
    ASSERT_NE(game().currentLevelMap(), nullptr);
    EXPECT_EQ(game().currentMode, GameMode::emoji);
    // The one regained heart is still stored after the challenge has loaded, so starting a
    // challenge does not spend it.
    EXPECT_EQ(PrefInfo::GetHeart(), 1);
}

TEST_F(ScreensTest, TheSpecialButtonWaitsForFiveOpenLevels) {
    PrefInfo::SetTotalUnlockedLevel(4, GameMode::VizirIrav);
    StartMainScene();
    EXPECT_FALSE(home().specialBtn->activeSelf());
    PrefInfo::SetTotalUnlockedLevel(5, GameMode::VizirIrav);
    // The scene was built while 4 levels were open. The home screen is shown again so that its
    // button reflects the new count of 5.
    home().Show();
    EXPECT_TRUE(home().specialBtn->activeSelf());
}

// The random caption and level selection are tested in home_test.cpp and
// select_level_test.cpp.

class HudTest : public ScreensTest {
  protected:
    void Play(GameMode mode, const std::string& rootFields = "") {
        content.Level(mode, 1, gametest::LevelTemplate("", rootFields));
        StartMainScene();
        pondra::Controller::Instance->PlayChallenge(1, mode, false);
        Frames(1);
    }
    pondra::GameUI& hud() { return *pondra::GameUI::Instance; }
};

// The HUD and the hint screens are tested in hud_test.cpp and hint_test.cpp.

// The win screen's tests live in result_test.cpp.

TEST(Texts, EveryKeyTheMainSceneShowsHasAnEnglishText) {
    // A missing or malformed file makes the parser throw, which fails the test instead of passing
    // with nothing checked.
    auto load = [](const std::string& relative) {
        std::ifstream in(std::filesystem::path(PONDRA_SOURCE_DIR) / "content" / relative);
        return nlohmann::json::parse(in);
    };
    nlohmann::json english = load("i18n/en.json");
    std::vector<std::string> missing;
    // The walk is a std::function because it calls itself, which a lambda held in an auto variable
    // cannot do by name. Strings, numbers and other plain values end the recursion.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        if (node.is_object()) {
            if (auto key = node.find("key");
                key != node.end() && key->is_string() && !english.contains(*key))
                missing.push_back(*key);
            // The children are visited even when the node has a key of its own, so nested keys are
            // found too.
            for (const auto& item : node.items()) walk(item.value());
        } else if (node.is_array()) {
            for (const auto& item : node) walk(item);
        }
    };
    for (const char* scene : {"scenes/Main.json", "scenes/Loader.json"}) walk(load(scene));
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(PONDRA_SOURCE_DIR) / "content/scenes/screens"))
        walk(load("scenes/screens/" + entry.path().filename().string()));
    // These keys are checked by name, whether or not a scene file mentions them.
    for (const char* key :
         {"/Common/LevelText", "/Common/RandomLevel", "/Common/AvailableNextUpdateText",
          "/Common/MessageText", "/Common/LevelBrokenText", "/Rate/ThankForReviewText",
          "/Hint/NoMoreHintText", "/Heart/NoHeartText", "/Result/YouWinText", "/Hint/SwipeToMove",
          "/Hint/Magnifying", "/Hint/Level21_drag_obj_to_position"})
        if (!english.contains(key)) missing.push_back(key);
    // The message is built only when the check fails, so front() is not called on an empty list.
    // It names just the first missing key.
    EXPECT_TRUE(missing.empty()) << missing.front();
}

}  // namespace

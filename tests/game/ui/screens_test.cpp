// The screens of the main scene as a player meets them: the home screen's play and
// challenge buttons, level selection, the HUD's hint button and hearts, and the win screen.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/core/back_button_controller.h"
#include "game/core/vizir_irav_level_map.h"
#include "game/ui/game_ui.h"
#include "game/ui/hint_panel.h"
#include "game/ui/home.h"
#include "game/ui/message_panel.h"
#include "game/ui/result_panel.h"
#include "game/ui/select_level_panel.h"
#include "tests/game/core/game_test_world.h"

namespace {

using pondra::GameMode;
using pondra::Home;
using pondra::PrefInfo;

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
    PrefInfo::SetHeart(0);
    StartMainScene();
    EXPECT_EQ(Shown(home().levelText), "Level 3");
    home().PlayNow();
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
    PrefInfo::SetLastDieTime(clock->Now());
    StartMainScene();
    home().PlayChallenge(1);
    Seconds(0.6f);
    EXPECT_EQ(game().currentLevelMap(), nullptr);
    EXPECT_TRUE(IsOpen<pondra::MessagePanel>());

    pondra::MessagePanel::Instance->Deactive();
    clock->Advance(31 * 60);  // a heart has come back meanwhile
    home().PlayChallenge(1);
    Seconds(0.6f);
    ASSERT_NE(game().currentLevelMap(), nullptr);
    EXPECT_EQ(game().currentMode, GameMode::emoji);
    EXPECT_EQ(PrefInfo::GetHeart(), 1);
}

TEST_F(ScreensTest, TheHomeCaptionTurnsToRandomPlayOnceEveryLevelIsDone) {
    PrefInfo::SetTotalUnlockedLevel(276, GameMode::VizirIrav);
    StartMainScene();
    EXPECT_TRUE(home().isRandom);
    EXPECT_EQ(Shown(home().levelText), "Random Level");
    EXPECT_EQ(game().randomListLevel.size(), 273u) << "the random order was prepared";
}

TEST_F(ScreensTest, TheSpecialButtonWaitsForFiveOpenLevels) {
    PrefInfo::SetTotalUnlockedLevel(4, GameMode::VizirIrav);
    StartMainScene();
    EXPECT_FALSE(home().specialBtn->activeSelf());
    PrefInfo::SetTotalUnlockedLevel(5, GameMode::VizirIrav);
    home().Show();
    EXPECT_TRUE(home().specialBtn->activeSelf());
}

TEST_F(ScreensTest, LevelSelectionOpensOnThePageOfTheNextLevelAndPlaysOnlyOpenOnes) {
    content.Level(GameMode::VizirIrav, 14);
    PrefInfo::SetTotalUnlockedLevel(14, GameMode::VizirIrav);
    StartMainScene();
    home().OnClickSelectLevel();
    auto& select = *pondra::SelectLevelPanel::Instance;
    EXPECT_TRUE(IsOpen<pondra::SelectLevelPanel>());
    EXPECT_FALSE(home().isActive());
    EXPECT_EQ(select.chapter, 2);
    EXPECT_EQ(select.totalChap, 23);
    ASSERT_EQ(select.levelButtons.size(), 12u);
    EXPECT_TRUE(select.levelButtons[1]->interactable);   // level 14
    EXPECT_FALSE(select.levelButtons[2]->interactable);  // level 15
    select.OnClickLevel(2);
    EXPECT_TRUE(IsOpen<pondra::SelectLevelPanel>());
    select.OnClickLevel(1);
    Seconds(0.6f);
    EXPECT_EQ(game().currentLevel, 14);
    EXPECT_FALSE(IsOpen<pondra::SelectLevelPanel>());
}

TEST_F(ScreensTest, TheLastPageHidesTheButtonsPastTheLastLevel) {
    PrefInfo::SetTotalUnlockedLevel(400, GameMode::VizirIrav);
    StartMainScene();
    auto& select = *pondra::SelectLevelPanel::Instance;
    select.SetUp(GameMode::VizirIrav);
    EXPECT_EQ(select.chapter, 23);
    EXPECT_TRUE(select.levelButtons[10]->gameObject().activeSelf());  // level 274
    EXPECT_TRUE(select.levelButtons[10]->interactable);
    EXPECT_FALSE(select.levelButtons[11]->gameObject().activeSelf());  // there is no 276
}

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

TEST_F(HudTest, TheCaptionGroupFollowsTheMode) {
    Play(GameMode::emoji);
    EXPECT_TRUE(hud().emojiGroup->activeSelf());
    EXPECT_FALSE(hud().vizirIravGroup->activeSelf());
    EXPECT_FALSE(hud().heartGroup->activeSelf());
    EXPECT_EQ(Shown(hud().modeNameText), "Emoji Mode");
    EXPECT_EQ(Shown(hud().levelEmojiText), "Level 1");
}

TEST_F(HudTest, IQPackLevelsShowTheirLives) {
    Play(GameMode::iqPack);
    EXPECT_TRUE(hud().heartGroup->activeSelf());
    auto alphas = [&] {
        std::vector<float> a;
        for (auto& heart : hud().heartImgs) a.push_back(heart->color.a);
        return a;
    };
    EXPECT_EQ(alphas(), (std::vector<float>{1, 1, 1}));
    game().DecreaseHeart();
    EXPECT_EQ(alphas(), (std::vector<float>{1, 1, 0}));
}

TEST_F(HudTest, AHintIsPaidOncePerLevelThenFree) {
    content.Write("i18n/en.json",
                  R"({"/Common/LevelText": "Level", "/Common/MessageText": "Message",
        "/Hint/Level1": "Look up", "/Hint/NoMoreHintText": "No hints"})");
    Play(GameMode::VizirIrav, "\"hintType\": \"Text\"");
    EXPECT_EQ(Shown(hud().totalHintText), "1");
    hud().Hint();
    EXPECT_EQ(PrefInfo::TotalHint(), 0);
    EXPECT_EQ(store.GetInt("HintVizirIrav1", 0), 1);
    EXPECT_FALSE(hud().hintBg->activeSelf()) << "no hint left: no badge";
    EXPECT_EQ(pondra::HintPanel::Instance->shownText(), "Look up");
    pondra::HintPanel::Instance->Deactive();
    hud().Hint();
    EXPECT_TRUE(IsOpen<pondra::HintPanel>()) << "already paid for on this level";
    EXPECT_EQ(PrefInfo::TotalHint(), 0);
}

TEST_F(HudTest, WithoutHintsTheHintButtonSaysSo) {
    PrefInfo::SetHint(-1);
    Play(GameMode::VizirIrav, "\"hintType\": \"Flag\"");
    hud().Hint();
    EXPECT_FALSE(IsOpen<pondra::HintPanel>());
    EXPECT_TRUE(IsOpen<pondra::MessagePanel>());
}

TEST_F(HudTest, ALevelWithoutAHintHidesTheHintButton) {
    Play(GameMode::VizirIrav, "\"hintType\": \"NoHint\"");
    EXPECT_FALSE(hud().hintButton->activeSelf());
}

TEST_F(HudTest, TheWinScreenNamesTheLevelAndGoesHomeOnTheBackKey) {
    Play(GameMode::VizirIrav);
    game().currentLevelMap()->Finish();
    Seconds(1.2f);
    auto& result = *pondra::ResultPanel::Instance;
    ASSERT_TRUE(IsOpen<pondra::ResultPanel>());
    EXPECT_EQ(Shown(result.levelText), "Level 1");
    EXPECT_EQ(Shown(result.coinText), "+30");
    EXPECT_EQ(Shown(result.winText), "You win!");
    EXPECT_FALSE(IsOpen<pondra::GameUI>());
    Seconds(1.1f);
    Key("Escape");
    Frames(1);
    EXPECT_FALSE(IsOpen<pondra::ResultPanel>());
    EXPECT_TRUE(home().isActive());
    EXPECT_EQ(PrefInfo::GetCoin(), 30);
}

TEST(Texts, EveryKeyTheMainSceneShowsHasAnEnglishText) {
    auto load = [](const std::string& relative) {
        std::ifstream in(std::filesystem::path(PONDRA_SOURCE_DIR) / "content" / relative);
        return nlohmann::json::parse(in);
    };
    nlohmann::json english = load("i18n/en.json");
    std::vector<std::string> missing;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        if (node.is_object()) {
            if (auto key = node.find("key");
                key != node.end() && key->is_string() && !english.contains(*key))
                missing.push_back(*key);
            for (const auto& item : node.items()) walk(item.value());
        } else if (node.is_array()) {
            for (const auto& item : node) walk(item);
        }
    };
    for (const char* scene : {"scenes/Main.json", "scenes/Loader.json"}) walk(load(scene));
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(PONDRA_SOURCE_DIR) / "content/scenes/screens"))
        walk(load("scenes/screens/" + entry.path().filename().string()));
    for (const char* key :
         {"/Common/LevelText", "/Common/RandomLevel", "/Common/AvailableNextUpdateText",
          "/Common/MessageText", "/Common/LevelBrokenText", "/Rate/ThankForReviewText",
          "/Hint/NoMoreHintText", "/Heart/NoHeartText", "/Result/YouWinText", "/Hint/SwipeToMove",
          "/Hint/Magnifying", "/Hint/Level21_drag_obj_to_position"})
        if (!english.contains(key)) missing.push_back(key);
    EXPECT_TRUE(missing.empty()) << missing.front();
}

}  // namespace

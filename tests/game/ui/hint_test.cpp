// Hints as a player meets them: one hint spent per level and mode and then free, the hint
// each kind of level shows, the out-of-hints screen with its video and its hint pack, and
// the level held still while a hint screen is open.
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "game/core/game_controller.h"
#include "game/core/level_map.h"
#include "game/core/master_control.h"
#include "game/ui/hint/hint_panel.h"
#include "game/ui/hint/over_hint_panel.h"
#include "game/ui/hud/game_ui.h"
#include "tests/game/core/game_test_world.h"

namespace {

using pondra::GameMode;
using pondra::PrefInfo;

// Here a screen is open when its own object is active. A missing Instance counts as closed.
template <typename Screen>
bool IsOpen() {
    return Screen::Instance && Screen::Instance->gameObject().activeSelf();
}

class HintTest : public gametest::GameWorld {
  protected:
    void SetUp() override {
        GameWorld::SetUp();
        // The test brings its own English texts, so the expected words do not depend on the game's
        // real ones. The key depends on the mode: main, question, IQ and Special levels each look
        // under a different path.
        content.Write("i18n/en.json", R"({"/Common/LevelText": "Level",
            "/Common/MessageText": "Message", "/Message/ThankPurchase": "Thanks",
            "/Hint/Level1": "Look up", "/Hint/Level2": "Look down",
            "/ModeQuestionHint/Level1": "Count the legs", "/ModeIQHint/Level1": "Add them",
            "/Eraser/Level1": "Rub the corner", "/Hint/SwipeToMove": "Swipe to move."})");
    }
    // Both arguments are pieces of JSON placed into the level template, so the quotes belong to
    // them. Levels 1 and 2 of five modes get the same template, and a test changes the hint of all
    // of them at once.
    void Start(const std::string& rootFields = "\"hintType\": \"Text\"",
               const std::string& dynamicChildren = "") {
        for (GameMode mode : {GameMode::VizirIrav, GameMode::emoji, GameMode::question,
                              GameMode::iqPack, GameMode::Special})
            for (int level : {1, 2})
                content.Level(mode, level, gametest::LevelTemplate(dynamicChildren, rootFields));
        StartMainScene();
    }
    void Play(GameMode mode, int level = 1) {
        game().SetUp(level, mode);
        Frames(1);
    }
    // Taps come back only a fifth of a second after the hint closes; waiting 0.3 seconds leaves
    // the level playable for the next step.
    void CloseHint() {
        pondra::HintPanel::Instance->Deactive();
        Seconds(0.3f);
    }
    pondra::GameUI& hud() { return *pondra::GameUI::Instance; }
    pondra::HintPanel& hintPanel() { return *pondra::HintPanel::Instance; }
    pondra::OverHintPanel& offer() { return *pondra::OverHintPanel::Instance; }
    std::string Badge() { return hud().totalHintText->displayedText(); }
};

TEST_F(HintTest, AHintIsPaidOncePerLevelAndModeThenFree) {
    // The stored number is one below the number of hints: 1 means two hints, and the tests for an
    // empty stock store -1.
    PrefInfo::SetHint(1);  // two hints
    Start();
    Play(GameMode::VizirIrav, 1);
    EXPECT_EQ(Badge(), "2");
    hud().Hint();
    EXPECT_EQ(hintPanel().shownText(), "Look up");
    EXPECT_EQ(PrefInfo::TotalHint(), 1);
    EXPECT_EQ(Badge(), "1");
    EXPECT_TRUE(Logged("REWARDAD_HINT_001"));
    EXPECT_TRUE(Logged("REWARD_HINT_MODE_VizirIrav_LV_001"));
    CloseHint();
    hud().Hint();
    EXPECT_TRUE(IsOpen<pondra::HintPanel>()) << "a second look";
    EXPECT_EQ(PrefInfo::TotalHint(), 1) << "costs nothing";
    CloseHint();
    // A retry builds the level anew, so the hint can stay free only if the payment is remembered
    // outside the level.
    hud().Retry();
    Frames(1);
    hud().Hint();
    EXPECT_EQ(PrefInfo::TotalHint(), 1) << "nor after a retry";
    CloseHint();

    Play(GameMode::Special, 1);
    hud().Hint();
    EXPECT_EQ(hintPanel().shownText(), "Rub the corner");
    EXPECT_EQ(PrefInfo::TotalHint(), 0) << "the same level of another mode is another hint";
    // The stock is empty here too, but this level's hint is already paid for. The next test has an
    // unpaid level, where the badge stays and says 0.
    EXPECT_FALSE(hud().hintBg->activeSelf()) << "no hint left: no badge";
}

TEST_F(HintTest, WithNoHintsTheBadgeSaysZeroAndTheOfferOpens) {
    PrefInfo::SetHint(-1);
    Start();
    Play(GameMode::VizirIrav, 2);
    EXPECT_TRUE(hud().hintBg->activeSelf());
    EXPECT_EQ(Badge(), "0");
    hud().Hint();
    EXPECT_TRUE(IsOpen<pondra::OverHintPanel>());
    EXPECT_FALSE(IsOpen<pondra::HintPanel>());
    EXPECT_EQ(PrefInfo::TotalHint(), 0);
    // The key is made of the mode's name and the level number. Zero means not unlocked: opening
    // the offer must not count as a payment.
    EXPECT_EQ(store.GetInt("HintVizirIrav2", 0), 0);
    EXPECT_EQ(world().time().timeScale, 0.0f) << "the level holds still behind the offer";
    EXPECT_FALSE(game().canTap);
}

TEST_F(HintTest, TheVideoUnlocksThisLevelsHintOnlyWhenWatchedToTheEnd) {
    PrefInfo::SetHint(-1);
    // Makes a video available; unlike the fail screen tests, this fixture does not do so for each
    // test.
    ads->fill = true;
    Start();
    Play(GameMode::VizirIrav, 2);
    hud().Hint();
    offer().WatchAds();
    // The answer is given a couple of frames after the request, and AnswerRewarded must then find
    // a video waiting.
    Frames(2);
    ASSERT_TRUE(ads->AnswerRewarded(false));
    Frames(2);
    EXPECT_TRUE(IsOpen<pondra::OverHintPanel>()) << "nothing granted, the offer stays";
    EXPECT_EQ(store.GetInt("HintVizirIrav2", 0), 0);
    EXPECT_FALSE(IsOpen<pondra::HintPanel>());

    offer().WatchAds();
    Frames(2);
    ASSERT_TRUE(ads->AnswerRewarded(true));
    Frames(2);
    EXPECT_FALSE(IsOpen<pondra::OverHintPanel>());
    EXPECT_TRUE(IsOpen<pondra::HintPanel>());
    EXPECT_EQ(hintPanel().shownText(), "Look down");
    EXPECT_EQ(store.GetInt("HintVizirIrav2", 0), 1);
    // The video opens the hint of this one level instead of adding a hint to the stock, so the
    // stock stays at zero.
    EXPECT_EQ(PrefInfo::TotalHint(), 0) << "the count is not touched";
    EXPECT_TRUE(Logged("REWARDAD_SKIP_002"));
    // Longer than the delay with which a closing screen lets taps in again. The offer has just
    // closed, and its late release must not free the level while the hint is still open.
    Seconds(0.5f);
    EXPECT_FALSE(game().canTap) << "the hint now on screen keeps the level still";
    EXPECT_EQ(world().time().timeScale, 0.0f);

    CloseHint();
    EXPECT_TRUE(game().canTap);
    hud().Hint();
    EXPECT_TRUE(IsOpen<pondra::HintPanel>());
    EXPECT_FALSE(IsOpen<pondra::OverHintPanel>()) << "already unlocked: no offer";
}

TEST_F(HintTest, ATextHintNamesTheKeyOfItsMode) {
    Start();
    const std::pair<GameMode, std::string> cases[] = {
        {GameMode::VizirIrav, "Look up"},
        {GameMode::question, "Count the legs"},
        {GameMode::iqPack, "Add them"},
        {GameMode::Special, "Rub the corner"},
        {GameMode::emoji, ""},  // no text hint in this mode: no screen
    };
    for (const auto& [mode, text] : cases) {
        SCOPED_TRACE(pondra::ModeName(mode));
        Play(mode, 1);
        // Refills the stock to two before each mode, so the payments of earlier rounds cannot run
        // it down and bring up the offer instead.
        PrefInfo::SetHint(1);
        hud().Hint();
        EXPECT_EQ(IsOpen<pondra::HintPanel>(), !text.empty());
        if (!text.empty()) {
            EXPECT_EQ(hintPanel().shownText(), text);
        }
        // Checked for emoji as well, where no screen opens: the level is still marked as paid.
        EXPECT_EQ(store.GetInt(PrefInfo::HintKey(mode, 1), 0), 1) << "paid for all the same";
        if (IsOpen<pondra::HintPanel>()) CloseHint();
    }
}

TEST_F(HintTest, AMissingTextStillOpensTheHintEmpty) {
    Start("\"hintType\": \"Draw\"");  // "/Hint/Draw" is not in this test's texts
    Play(GameMode::VizirIrav, 1);
    hud().Hint();
    EXPECT_TRUE(IsOpen<pondra::HintPanel>());
    // The text stays empty rather than showing the key. A missing text is thus not the same as a
    // mode without text hints, where the screen stays shut.
    EXPECT_EQ(hintPanel().shownText(), "");
}

TEST_F(HintTest, TheHintPictureActsOutTheGestureWhileTheLevelIsFrozen) {
    Start("\"hintType\": \"SwipeToMove\"");
    Play(GameMode::VizirIrav, 1);
    hud().Hint();
    EXPECT_EQ(hintPanel().shownText(), "Swipe to move.");
    EXPECT_EQ(hintPanel().shownDisplay().glyph, "👆");
    auto& picture = *hintPanel().kindPicture;
    ASSERT_TRUE(picture.gameObject().activeSelf());
    auto* box = picture.GetComponent<eng::RectTransform>();
    std::vector<float> xs;
    // Four samples, 0.2 seconds apart, compare the first place with the last one. With the time
    // scale at 0, an animation driven by game time would leave them equal.
    for (int i = 0; i < 4; ++i) {
        Seconds(0.2f);
        xs.push_back(box->anchoredPosition.x);
    }
    EXPECT_NE(xs.front(), xs.back()) << "it moves in real time although game time stands";
    EXPECT_EQ(world().time().timeScale, 0.0f);
}

TEST_F(HintTest, ClosingTheHintLetsTapsInAFifthOfASecondLater) {
    Start();
    Play(GameMode::VizirIrav, 1);
    hud().Hint();
    EXPECT_FALSE(game().canTap);
    hintPanel().Deactive();
    // Closing sets time going at once but holds taps back. The two waits check 0.1 and 0.25
    // seconds, on either side of the 0.2 second delay.
    EXPECT_EQ(world().time().timeScale, 1.0f);
    Seconds(0.1f);
    EXPECT_FALSE(game().canTap) << "the closing tap must not reach the level";
    Seconds(0.15f);
    EXPECT_TRUE(game().canTap);
}

TEST_F(HintTest, OtherHintsAreActedOutByTheEnabledHintObjectsOfTheLevel) {
    // Arrow starts hidden and Shown's hint must reveal it. Asleep would hide Shown if it ran, so
    // Shown staying active proves that the disabled one was left out. Targets are paths from the
    // object that carries the hint.
    const std::string objects = R"(
        {"name": "Arrow", "active": false},
        {"name": "Shown", "components": [{"type": "HintObj", "actionHint": [
            {"target": "../Arrow", "call": "GameObject.SetActive", "args": [true]}]}]},
        {"name": "Asleep", "components": [{"type": "HintObj", "enabled": false, "actionHint": [
            {"target": "../Shown", "call": "GameObject.SetActive", "args": [false]}]}]})";
    Start("\"hintType\": \"Other\"", objects);
    Play(GameMode::VizirIrav, 1);
    hud().Hint();
    EXPECT_FALSE(IsOpen<pondra::HintPanel>()) << "no screen: the level shows it";
    eng::GameObject* level = game().currentLevelMap()->dynamicContent.get();
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->transform().Find("Arrow")->gameObject().activeSelf());
    EXPECT_TRUE(level->transform().Find("Shown")->gameObject().activeSelf())
        << "a disabled hint object does nothing";
}

TEST_F(HintTest, AnOtherHintWithNoHintObjectShowsNothing) {
    Start("\"hintType\": \"Other\"");
    Play(GameMode::VizirIrav, 1);
    hud().Hint();
    EXPECT_FALSE(IsOpen<pondra::HintPanel>());
    // The hint is marked as paid even though the level has nothing to act out.
    EXPECT_EQ(store.GetInt("HintVizirIrav1", 0), 1);
}

}  // namespace

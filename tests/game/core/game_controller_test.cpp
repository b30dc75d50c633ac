// One level from set-up to its end in the main scene: wins with their progress, coins, IQ
// and stats, the challenge screens, losses, skips, the next level and the random pool.
#include "game/core/game_controller.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/data/resources.h"
#include "engine/ui/button.h"
#include "game/core/level_map.h"
#include "game/ui/home/home.h"
#include "game/ui/home/iq_pack_panel.h"
#include "game/ui/hud/game_ui.h"
#include "game/ui/panel/message_panel.h"
#include "game/ui/result/continue_panel.h"
#include "game/ui/result/finish_challenge_panel.h"
#include "game/ui/result/finish_endless_panel.h"
#include "game/ui/result/new_challenge_panel.h"
#include "game/ui/result/result_panel.h"
#include "game/ui/settings/rate_panel.h"
#include "tests/game/core/game_test_world.h"

namespace {

using pondra::GameMode;
using pondra::PrefInfo;

// Null-checks Instance first, so a screen that was never created counts as closed. It then reads
// the screen's own active flag, not whether its parents are active.
template <typename Screen>
bool IsOpen() {
    return Screen::Instance && Screen::Instance->gameObject().activeSelf();
}

class GameControllerTest : public gametest::GameWorld {
  protected:
    /// The main scene, with a small template for each level listed.
    void Start(std::initializer_list<std::pair<GameMode, int>> levels) {
        // Templates have to be on disk before StartMainScene, which creates the host over this
        // content folder.
        for (auto [mode, level] : levels) content.Level(mode, level);
        StartMainScene();
    }
    // Sets the level up through the controller and runs one frame before reading lastLoadError. A
    // failed ASSERT returns from Play itself, not from the test that called it, so the caller's
    // next lines still run.
    void Play(int level, GameMode mode = GameMode::VizirIrav) {
        game().SetUp(level, mode);
        Frames(1);
        ASSERT_TRUE(game().lastLoadError.empty()) << game().lastLoadError;
    }
    // Dereferences without a check, so it needs a loaded level. Tests where the map may be null
    // use currentLevelMap() instead.
    pondra::LevelMap& Map() { return *game().currentLevelMap(); }
    // Wins through the map, the way a solved level reports it, rather than by calling FinishLevel
    // on the controller.
    void Win() { Map().Finish(); }
    // The live clone's name carries a running number, map0 and then map1, which lets the replay
    // tests tell a fresh clone from the old one. It is empty when the map has no content.
    std::string LiveName() { return Map().content ? Map().content->name() : ""; }
};

// Level 50 is also the highest unlocked one, which makes this a first win. The earned 30 coins
// stay in currentEarnedCoin while GetCoin() reads 0, and move over when the player leaves the win
// screen.
TEST_F(GameControllerTest, AFirstWinRecordsProgressIQAndStatsAndTheWinScreenCreditsTheCoins) {
    Start({{GameMode::VizirIrav, 50}, {GameMode::VizirIrav, 51}});
    PrefInfo::SetTotalUnlockedLevel(50, GameMode::VizirIrav);
    PrefInfo::SetLevelStats(51, GameMode::VizirIrav, 3, false);  // a star digit already there stays
    Play(50);
    const float iqBefore = PrefInfo::GetIQ();
    Win();

    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::VizirIrav), 51);
    EXPECT_EQ(PrefInfo::GetLevelStats(50, GameMode::VizirIrav), "31");
    // Level 51 was stored with 3 stars and a false flag. Winning 50 turns its second digit to 1
    // and leaves the 3 alone.
    EXPECT_EQ(PrefInfo::GetLevelStats(51, GameMode::VizirIrav), "31");
    // The gain is checked as a range from 0.35 to 0.45, not as one value; 1e-4 on each side
    // absorbs float rounding.
    EXPECT_GE(PrefInfo::GetIQ() - iqBefore, 0.35f - 1e-4f);
    EXPECT_LE(PrefInfo::GetIQ() - iqBefore, 0.45f + 1e-4f);
    EXPECT_EQ(game().currentEarnedCoin, 30);
    EXPECT_TRUE(Logged("LEVEL_WIN_050"));
    EXPECT_TRUE(Logged("LEVEL_WIN_MODE_VizirIrav_LV_050"));

    // 72 frames, enough for the delayed win screen to open.
    Seconds(1.2f);
    ASSERT_TRUE(IsOpen<pondra::ResultPanel>());
    EXPECT_FALSE(game().canTap);
    EXPECT_EQ(PrefInfo::GetCoin(), 0) << "coins are credited from the win screen";
    // Going on: the next button, or the one under the special level's offer.
    auto& result = *pondra::ResultPanel::Instance;
    eng::GameObject* next = result.nextLevelBtn.get();
    // With the special level's offer showing, the usual next button is hidden and SkipSpecial
    // leads on instead. Taking whichever is visible keeps the test independent of which layout
    // came up.
    if (!next->activeInHierarchy())
        next = &result.gameObject().transform().Find("Card/Special/SkipSpecial")->gameObject();
    ASSERT_TRUE(next->activeInHierarchy());
    next->GetComponent<eng::Button>()->Press();
    // Checked before another frame runs: the press itself credits the coins, while the next level
    // is looked for one frame later.
    EXPECT_EQ(PrefInfo::GetCoin(), 30);
    Frames(1);
    EXPECT_EQ(game().currentLevel, 51);
    EXPECT_TRUE(game().canTap);
}

// Progress at 51 means level 50 has been passed before, so this win counts as a replay: 2 coins
// instead of 30, with progress and IQ unchanged.
TEST_F(GameControllerTest, AReplayWinEarnsTwoCoinsAndNothingElse) {
    Start({{GameMode::VizirIrav, 50}});
    PrefInfo::SetTotalUnlockedLevel(51, GameMode::VizirIrav);
    PrefInfo::SetLevelStats(50, GameMode::VizirIrav, 3, true);
    Play(50);
    const float iqBefore = PrefInfo::GetIQ();
    Win();
    EXPECT_EQ(game().currentEarnedCoin, 2);
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::VizirIrav), 51);
    EXPECT_FLOAT_EQ(PrefInfo::GetIQ(), iqBefore);
    Seconds(1.2f);
    // The first call pays the 2 coins. Neither the repeated call nor ToHome may pay again, so the
    // total ends at 2, not 4 or 6.
    pondra::ResultPanel::Instance->SkipEndGame();
    pondra::ResultPanel::Instance->SkipEndGame();  // a second call credits nothing more
    pondra::ResultPanel::Instance->ToHome();
    EXPECT_EQ(PrefInfo::GetCoin(), 2);
}

TEST_F(GameControllerTest, LeavingForTheIQPacksShowsThePackScreenAndItsExitGoesHome) {
    Start({{GameMode::iqPack, 12}});
    // Level 10 closes pack 0, so level 12 lies in a later one; the controller has to be told which
    // pack is being played.
    game().currentIQPack = 1;
    Play(12, GameMode::iqPack);
    game().ToIQPackMenu();
    Frames(2);
    auto* packs = pondra::IQPackPanel::Instance.get();
    ASSERT_NE(packs, nullptr);
    EXPECT_TRUE(packs->isOpen());
    EXPECT_FALSE(pondra::Home::Instance->isActive()) << "the pack screen, not home";
    EXPECT_FALSE(pondra::GameUI::Instance->gameObject().activeInHierarchy());
    // The map may be gone or merely hidden after leaving; both count as put away.
    if (pondra::LevelMap* map = game().currentLevelMap()) {
        EXPECT_FALSE(map->gameObject().activeInHierarchy()) << "the level is put away";
    }
    packs->OnClickExitBtn();
    Frames(2);
    EXPECT_TRUE(pondra::Home::Instance->isActive());
}

TEST_F(GameControllerTest, AChallengeModeFirstWinUnlocksWithoutRaisingIQ) {
    Start({{GameMode::emoji, 3}});
    PrefInfo::SetTotalUnlockedLevel(3, GameMode::emoji);
    // Progress in the main mode decides how many challenge levels are open. With 10 open, winning
    // emoji 3 still has a next level to unlock and does not reach the end of the challenge.
    PrefInfo::SetTotalUnlockedLevel(40, GameMode::VizirIrav);  // emoji has 10 levels open
    Play(3, GameMode::emoji);
    const float iqBefore = PrefInfo::GetIQ();
    Win();
    EXPECT_EQ(game().currentEarnedCoin, 30);
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::emoji), 4);
    EXPECT_FLOAT_EQ(PrefInfo::GetIQ(), iqBefore);
}

// Levels 15 and 25 both add to the emoji challenge, but the new-challenge screen announces it
// after 15 alone. After 25 the ordinary win screen comes up.
TEST_F(GameControllerTest, TheFirstLevelOfAPairOpensTheNewChallengeScreenAndTheSecondTheWinScreen) {
    Start({{GameMode::VizirIrav, 15}, {GameMode::VizirIrav, 25}});
    PrefInfo::SetTotalUnlockedLevel(15, GameMode::VizirIrav);
    Play(15);
    Win();
    Seconds(1.5f);
    EXPECT_TRUE(IsOpen<pondra::NewChallengePanel>());
    EXPECT_EQ(pondra::NewChallengePanel::Instance->currentMode, GameMode::emoji);
    EXPECT_FALSE(IsOpen<pondra::ResultPanel>());

    // Closed before the second half, or the check that it stays shut after level 25 would see the
    // screen left over from level 15.
    pondra::NewChallengePanel::Instance->Close();
    // Moves progress up to 25 so that this too is a first win, not a replay.
    PrefInfo::SetTotalUnlockedLevel(25, GameMode::VizirIrav);
    Play(25);
    Win();
    Seconds(1.5f);
    EXPECT_FALSE(IsOpen<pondra::NewChallengePanel>());
    EXPECT_TRUE(IsOpen<pondra::ResultPanel>());
}

TEST_F(GameControllerTest, PassingTheLastAvailableChallengeLevelOpensTheChallengeFinishedScreen) {
    Start({{GameMode::emoji, 10}});
    PrefInfo::SetTotalUnlockedLevel(26, GameMode::VizirIrav);  // 15 and 25 passed: 10 emoji levels
    // Makes level 10 a first win on the last open emoji level: 10 are available and the 10th is
    // passed, so no further one can follow.
    PrefInfo::SetTotalUnlockedLevel(10, GameMode::emoji);
    Play(10, GameMode::emoji);
    Win();
    Seconds(1.5f);
    EXPECT_TRUE(IsOpen<pondra::FinishChallengePanel>());
    EXPECT_FALSE(IsOpen<pondra::ResultPanel>());
}

TEST_F(GameControllerTest, ALevelIsWonAtMostOnce) {
    Start({{GameMode::VizirIrav, 4}});
    PrefInfo::SetTotalUnlockedLevel(4, GameMode::VizirIrav);
    Play(4);
    Win();
    // Both calls go straight to the controller, past the map. Once the level is won, neither a
    // second finish nor a late game over may change the counters, unlock beyond 5 or log the win
    // again.
    game().FinishLevel();
    game().GameOver();
    EXPECT_EQ(game().winCount, 1);
    EXPECT_EQ(game().loseCount, 0);
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::VizirIrav), 5);
    EXPECT_EQ(std::count(events.begin(), events.end(), "LEVEL_WIN_004"), 1);
}

TEST_F(GameControllerTest, ALossReplaysTheLevelFromAFreshClone) {
    Start({{GameMode::VizirIrav, 3}});
    Play(3);
    EXPECT_EQ(LiveName(), "map0");
    // Two losses in a row must count as one; loseCount is expected to be 1 further down.
    Map().Lose();
    Map().Lose();
    // 54 frames, just short of the one-second delay. The 12 frames that follow bring the total to
    // 66, or 1.1 seconds, and past it.
    Seconds(0.9f);
    EXPECT_EQ(game().loseCount, 0) << "the loss waits a second";
    Seconds(0.2f);
    EXPECT_EQ(game().loseCount, 1);
    EXPECT_TRUE(Logged("LEVEL_FAIL_003"));
    Frames(1);
    EXPECT_EQ(LiveName(), "map1");
    EXPECT_FALSE(game().isLevelDone);
    EXPECT_FALSE(Map().isFinished);
    // A count of 3 would mean the lost clone was left behind next to its replacement.
    EXPECT_EQ(Map().transform().childCount(), 2) << "the template and one live clone";
}

TEST_F(GameControllerTest, AReplayReClonesTheTemplateWithoutLoadingItAgain) {
    Start({{GameMode::VizirIrav, 12}, {GameMode::VizirIrav, 3}, {GameMode::emoji, 3}});
    Play(12);
    pondra::LevelMap* first = &Map();
    EXPECT_EQ(first->gameObject().name(), "Level 12");
    // Taken after level 12 has loaded, so later differences count only what the replay and the
    // next two levels parse.
    const size_t parsed = host().resources().parseCount();
    game().Retry();
    Frames(1);
    // The same LevelMap object stays in use; Retry swaps the clone beneath it, hence map1 with
    // loadCount still at 1.
    EXPECT_EQ(&Map(), first);
    EXPECT_EQ(LiveName(), "map1");
    EXPECT_EQ(game().levelManager->loadCount(), 1);
    EXPECT_EQ(host().resources().parseCount(), parsed);

    Play(3);
    Play(3, GameMode::emoji);
    // Level 12, VizirIrav 3 and emoji 3 make three loads. The last two also account for the two
    // extra parses.
    EXPECT_EQ(game().levelManager->loadCount(), 3) << "same number, other mode: another template";
    EXPECT_EQ(game().levelManager->currentMode, 1);
    EXPECT_EQ(host().resources().parseCount(), parsed + 2);
}

TEST_F(GameControllerTest, ABrokenLevelIsRefusedAndThePlayerIsBackHomeWithAMessage) {
    // The JSON breaks off after the root's name with its braces still open, so parsing has to
    // fail. It is written by hand because Start would write a valid template.
    content.Write("levels/VizirIrav/Level 7.json",
                  R"({"format": "pondra-scene/1", "root": {"name": "x",)");
    Start({});
    // Calls SetUp directly, since Play asserts that the load succeeded.
    game().SetUp(7, GameMode::VizirIrav);
    Frames(1);
    EXPECT_FALSE(game().lastLoadError.empty());
    EXPECT_EQ(game().currentLevelMap(), nullptr);
    EXPECT_TRUE(IsOpen<pondra::MessagePanel>());
    EXPECT_TRUE(IsOpen<pondra::Home>());
    EXPECT_FALSE(game().canTap);
}

TEST_F(GameControllerTest, TheRatePromptFollowsTheConfiguredLevel) {
    struct Case {
        int showRate;
        bool rated;
        bool expectPrompt;
    };
    // The prompt needs both the configured level to match and no earlier rating: 12 unrated shows
    // it, 20 unrated and 12 already rated go straight on to level 13.
    for (Case c : {Case{12, false, true}, Case{20, false, false}, Case{12, true, false}}) {
        SCOPED_TRACE("level_show_rate " + std::to_string(c.showRate) + (c.rated ? " rated" : ""));
        // Each case gets a new host by running the fixture's own teardown and set-up. The store
        // and the event list are fixture members that outlive this, so they are cleared by hand.
        TearDown();
        store.DeleteAll();
        events.clear();
        SetUp();
        Start({{GameMode::VizirIrav, 12}, {GameMode::VizirIrav, 13}});
        store.SetInt("level_show_rate", c.showRate);
        store.SetInt("Rate", c.rated ? 1 : 0);
        PrefInfo::SetTotalUnlockedLevel(13, GameMode::VizirIrav);
        Play(12);
        game().NextLevel();
        Frames(2);
        EXPECT_EQ(IsOpen<pondra::RatePanel>(), c.expectPrompt);
        // While the prompt is up the level stays at 12; Later() lets the delayed move to 13 happen
        // within the next 18 frames.
        if (c.expectPrompt) {
            EXPECT_EQ(game().currentLevel, 12);
            pondra::RatePanel::Instance->Later();
            Seconds(0.3f);
        }
        EXPECT_EQ(game().currentLevel, 13);
    }
}

TEST_F(GameControllerTest, RatingThanksThePlayerBeforeTheNextLevel) {
    Start({{GameMode::VizirIrav, 12}, {GameMode::VizirIrav, 13}});
    PrefInfo::SetTotalUnlockedLevel(13, GameMode::VizirIrav);
    Play(12);
    game().NextLevel();
    Frames(2);
    // Stars are indexed from 0, so 4 is the fifth.
    pondra::RatePanel::Instance->SetStar(4);  // five stars: the store page opens
    pondra::RatePanel::Instance->RateNow();
    Seconds(0.3f);
    EXPECT_EQ(store.GetInt("Rate", 0), 1);
    ASSERT_EQ(links->opened.size(), 1u);
    EXPECT_TRUE(IsOpen<pondra::MessagePanel>());
    // The thank-you message holds the game on level 12; closing it is what releases the move to
    // 13.
    EXPECT_EQ(game().currentLevel, 12);
    pondra::MessagePanel::Instance->Deactive();
    Frames(2);
    EXPECT_EQ(game().currentLevel, 13);
}

TEST_F(GameControllerTest, AfterTheLastLevelTheEndOfContentPanelOpensAndPlayReturnsHome) {
    Start({{GameMode::VizirIrav, 275}});
    PrefInfo::SetTotalUnlockedLevel(275, GameMode::VizirIrav);
    // 275 is the last level by the game's own total. The fixture turns off reading totals from
    // content, where this one template would otherwise be the whole game.
    Play(275);
    game().NextLevel();
    Frames(1);
    EXPECT_TRUE(IsOpen<pondra::FinishEndlessPanel>());
    EXPECT_TRUE(IsOpen<pondra::Home>());
    // The map still exists here and is merely hidden, so Map() can be dereferenced.
    EXPECT_FALSE(Map().gameObject().activeSelf());
    EXPECT_EQ(game().currentLevel, 275);
}

TEST_F(GameControllerTest, RandomPlayDrawsEveryPlayedLevelOnceBeforeStartingOver) {
    Start({});
    PrefInfo::SetTotalUnlockedLevel(276, GameMode::VizirIrav);
    std::set<int> drawn;
    // 274 draws giving 274 different values, with 1 the lowest and 274 the highest, prove that
    // each level from 1 to 274 came up exactly once.
    for (int i = 0; i < 274; ++i) drawn.insert(game().RandomLevelIndex());
    EXPECT_EQ(drawn.size(), 274u);
    EXPECT_EQ(*drawn.begin(), 1);
    EXPECT_EQ(*drawn.rbegin(), 274);
    int again = game().RandomLevelIndex();
    EXPECT_GE(again, 1);
    EXPECT_LE(again, 274);
    // The 275th draw refills the pool with 274 levels and takes one, leaving 273.
    EXPECT_EQ(game().randomListLevel.size(), 273u) << "a new pool after the first was used up";
}

TEST_F(GameControllerTest, AnAlmostEmptyRandomPoolStillGivesLevelOne) {
    Start({});
    for (int unlocked : {1, 2}) {
        // Drops the pool state of the previous round so that each progress value starts afresh.
        game().randomArray.clear();
        PrefInfo::SetTotalUnlockedLevel(unlocked, GameMode::VizirIrav);
        EXPECT_EQ(game().RandomLevelIndex(), 1) << unlocked;
        // Drawn twice because the second call meets whatever pool the first one left; it must
        // still answer 1.
        EXPECT_EQ(game().RandomLevelIndex(), 1) << unlocked;
    }
}

TEST_F(GameControllerTest, HeartsCatchUpOnePerHalfHourUpToTheCap) {
    Start({});
    struct Case {
        int minutesAgo;
        int hearts;
        int expected;
    };
    // Whole half hours are added and the result is capped at 5. 95 minutes give 3, so 2 becomes 5;
    // 61 give 2, so 1 becomes 3; 29 give none. A last loss 100 minutes in the future adds nothing,
    // and 7 hearts are cut down to 5.
    for (Case c :
         {Case{95, 2, 5}, Case{29, 2, 2}, Case{61, 1, 3}, Case{-100, 2, 2}, Case{95, 7, 5}}) {
        PrefInfo::SetHeart(c.hearts);
        PrefInfo::SetLastDieTime(clock->Now().AddMinutes(-c.minutesAgo));
        game().CheckHeart();
        EXPECT_EQ(PrefInfo::GetHeart(), c.expected)
            << c.minutesAgo << " minutes, " << c.hearts << " hearts";
        EXPECT_EQ(PrefInfo::GetLastDieTime(), clock->Now().AddMinutes(-c.minutesAgo))
            << "not moved";
    }
}

TEST_F(GameControllerTest, ASkipRecordsTheWinPaysAtOnceAndGoesOn) {
    Start({{GameMode::VizirIrav, 8}, {GameMode::VizirIrav, 9}});
    PrefInfo::SetTotalUnlockedLevel(8, GameMode::VizirIrav);
    Play(8);
    const float iqBefore = PrefInfo::GetIQ();
    game().QuickSkip();
    Frames(1);
    // Unlike a win, a skip pays its 30 coins without a win screen in between. It unlocks the next
    // level too, but leaves IQ as it was.
    EXPECT_EQ(PrefInfo::GetCoin(), 30);
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::VizirIrav), 9);
    EXPECT_FLOAT_EQ(PrefInfo::GetIQ(), iqBefore);
    EXPECT_TRUE(Logged("LEVEL_SKIP_008"));
    EXPECT_TRUE(Logged("LEVEL_SKIP_MODE_VizirIrav_LV_008"));
    EXPECT_EQ(game().currentLevel, 9);
}

TEST_F(GameControllerTest, SkippingInIQPacksAndSpecialLevels) {
    Start({{GameMode::iqPack, 10}, {GameMode::Special, 2}, {GameMode::VizirIrav, 6}});
    Play(10, GameMode::iqPack);
    game().QuickSkip();
    Frames(1);
    EXPECT_EQ(store.GetInt("CompletePack0", 0), 1) << "the pack's last level completes the pack";
    EXPECT_TRUE(IsOpen<pondra::Home>());

    // Sets where play resumes: after special level 2 is skipped, the game returns to the main mode
    // at its highest unlocked level, 6, which is why that template is written as well.
    PrefInfo::SetTotalUnlockedLevel(6, GameMode::VizirIrav);
    Play(2, GameMode::Special);
    game().QuickSkip();
    Frames(1);
    EXPECT_TRUE(PrefInfo::IsLevelSpecialPassed(2));
    EXPECT_EQ(game().currentMode, GameMode::VizirIrav);
    EXPECT_EQ(game().currentLevel, 6);
}

TEST_F(GameControllerTest, ATimedLevelReportsItsWinTime) {
    // Written directly because Start can only produce default templates, and this one needs an
    // extra field on its root component. It must come before Start creates the host.
    content.Level(GameMode::VizirIrav, 5, gametest::LevelTemplate("", "\"isHousePaint\": true"));
    Start({});
    Play(5);
    Seconds(2.0f);
    Win();
    bool timed = std::any_of(events.begin(), events.end(), [](const std::string& e) {
        // A starts-with test: rfind limited to position 0. The time only has to begin with 2, so
        // the digits after it may vary by a few frames.
        return e.rfind("TIME_WIN_LEVEL_005_2", 0) == 0;
    });
    EXPECT_TRUE(timed);
}

TEST_F(GameControllerTest, LosingTheLastIQPackLifeOpensTheContinueOffer) {
    Start({{GameMode::iqPack, 1}});
    game().currentHeart = 2;
    Play(1, GameMode::iqPack);
    game().DecreaseHeart();
    EXPECT_EQ(game().currentHeart, 1);
    EXPECT_FALSE(IsOpen<pondra::ContinuePanel>());
    game().DecreaseHeart();
    // One call more than there are lives: 2 goes to 1, then 0, and the extra call must not take it
    // below 0.
    game().DecreaseHeart();
    EXPECT_EQ(game().currentHeart, 0);
    EXPECT_TRUE(IsOpen<pondra::ContinuePanel>());
}

}  // namespace

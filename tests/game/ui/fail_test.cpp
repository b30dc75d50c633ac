// The screens after a lost level as a player meets them: the fail screen's hearts and ways
// on, the hearts panel, the IQ pack's continue offer and its rewind, each with its back key.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/core/level_map.h"
#include "game/core/vizir_irav_level_map.h"
#include "game/ui/home/home.h"
#include "game/ui/hud/game_ui.h"
#include "game/ui/panel/message_panel.h"
#include "game/ui/result/continue_panel.h"
#include "game/ui/result/heart_panel.h"
#include "game/ui/result/result_panel_fail.h"
#include "game/ui/result/scroll_back_panel.h"
#include "tests/game/core/game_test_world.h"

namespace {

using pondra::GameMode;
using pondra::PrefInfo;
using pondra::ResultPanelFail;

// Instance is tested before it is used, so a screen that does not exist counts as closed and the
// check fails or passes without a null access.
template <typename Screen>
bool IsOpen() {
    return Screen::Instance && Screen::Instance->isOpen();
}

// Asks for activity in the whole hierarchy: a button that is itself switched on under a hidden
// parent is not visible. An empty reference also counts as not visible.
bool Visible(const eng::Ref<eng::GameObject>& object) {
    return object && object->activeInHierarchy();
}

// A missing label gives a marker text instead of a crash, so a failed comparison says that the
// label itself was absent.
std::string Shown(const eng::Ref<eng::Text>& label) {
    return label ? label->displayedText() : "<none>";
}

class FailTest : public gametest::GameWorld {
  protected:
    void SetUp() override {
        GameWorld::SetUp();
        ads->fill = true;  // a video is always there to be watched
    }
    /// Plays `level` of `mode` and opens the fail screen over it, as the HUD does.
    void Fail(GameMode mode, int level) {
        // No lost level is acted out: the level is set up, gets one frame, and the fail screen is
        // opened straight over it. Tests that compare playCount must read it after this call,
        // because the level set-up here belongs to the failure.
        game().SetUp(level, mode);
        Frames(1);
        ResultPanelFail::Instance->SetUp(level);
    }
    // Level files are written before the scene starts. Tests store their hearts and progress
    // before calling this too, so that start-up already sees them.
    void Start(GameMode mode, std::initializer_list<int> levels) {
        for (int level : levels) content.Level(mode, level);
        StartMainScene();
    }
    ResultPanelFail& fail() { return *ResultPanelFail::Instance; }
    // Hearts on the fail screen appear by fading in, so they are counted by alpha. One that is
    // still halfway through its fade does not count yet.
    int HeartsShown() {
        int shown = 0;
        for (const auto& heart : fail().heartImgs) shown += heart->color.a > 0.99f ? 1 : 0;
        return shown;
    }
    // Costs at least 1.1 seconds and two frames of running time. A test that presses the key
    // during a countdown has to add that to its own waiting.
    void BackKey() {
        Seconds(1.1f);             // the back key rests for a second after a screen opens
        ads->CloseInterstitial();  // an advertisement on top holds the back key
        Frames(1);
        Key("Escape");
        Frames(1);
    }
};

/// Hearts before a failure, and what the fail screen shows after it.
struct HeartCase {
    int before;
    bool unlimited;
    // What the heart count must read after the failure. With unlimited hearts it reads 5, whatever
    // number was stored.
    int after;
    bool waysOn;  // continue and skip
    // The offer to get a heart, the opposite of waysOn in each row of the table: the player sees
    // either the ways on or the way to a heart.
    bool getHeart;
};

class FailHeartsTest : public FailTest, public ::testing::WithParamInterface<HeartCase> {};

TEST_P(FailHeartsTest, AFailureCostsOneHeartAndShowsWhatIsLeft) {
    const HeartCase c = GetParam();
    PrefInfo::SetHeart(c.before);
    PrefInfo::SetUnlimited(c.unlimited);
    // Ten minutes since the last loss is too short for a refill, so the change in the count comes
    // from the failure alone: 3 must become 2 and not go back to 3.
    PrefInfo::SetLastDieTime(clock->Now().AddSeconds(-600));
    Start(GameMode::emoji, {1});
    Fail(GameMode::emoji, 1);
    EXPECT_TRUE(IsOpen<ResultPanelFail>());
    // The level still lies behind the fail screen and must not take taps meant for the screen.
    EXPECT_FALSE(game().canTap);
    EXPECT_EQ(PrefInfo::GetHeart(), c.after);
    EXPECT_EQ(Visible(fail().heartObj), !c.unlimited);
    EXPECT_EQ(Visible(fail().continueBtn), c.waysOn);
    EXPECT_EQ(Visible(fail().skipObj), c.waysOn);
    EXPECT_EQ(Visible(fail().liveBtn), c.getHeart);
    EXPECT_EQ(Visible(fail().heartBtnObj), c.getHeart);
    // With unlimited hearts the whole heart row is hidden, so its number and its icons have
    // nothing to show.
    if (c.unlimited) return;
    EXPECT_EQ(Shown(fail().currentLiveText), "x" + std::to_string(c.after));
    // The hearts come in one by one after a first delay, so the icons are counted only once the
    // longest row here, four hearts, has had time to appear.
    Seconds(1.5f);
    EXPECT_EQ(HeartsShown(), c.after);
}

// The rows stand on the edges: 5 is a full row, 1 is the last heart and flips the buttons, 0 must
// stay 0 instead of going negative, and the unlimited row stores 2 but must read 5.
INSTANTIATE_TEST_SUITE_P(Hearts, FailHeartsTest,
                         ::testing::Values(HeartCase{5, false, 4, true, false},
                                           HeartCase{3, false, 2, true, false},
                                           HeartCase{1, false, 0, false, true},
                                           HeartCase{0, false, 0, false, true},
                                           HeartCase{2, true, 5, true, false}));

TEST_F(FailTest, LosingTheFirstOfFullHeartsStartsTheRefillClock) {
    PrefInfo::SetHeart(5);
    // An hour-old time makes the difference visible. If the loss kept it, that hour would count as
    // waiting already done and the lost heart could come back at once.
    PrefInfo::SetLastDieTime(clock->Now().AddSeconds(-3600));
    Start(GameMode::emoji, {1});
    Fail(GameMode::emoji, 1);
    EXPECT_EQ(PrefInfo::GetLastDieTime().seconds, clock->Now().seconds);
}

TEST_F(FailTest, HeartsPopInOneAfterAnother) {
    PrefInfo::SetHeart(3);
    Start(GameMode::emoji, {1});
    Fail(GameMode::emoji, 1);  // two left
    // Still inside the first heart's delay. The next wait brings the total to 0.9 seconds, by
    // which time both remaining hearts must be fully in.
    Seconds(0.3f);
    EXPECT_EQ(HeartsShown(), 0) << "the first waits 0.4 s";
    Seconds(0.6f);
    EXPECT_EQ(HeartsShown(), 2);
    // Of the three hearts before the failure the last icon stands for the lost one. It must be
    // exactly transparent, not merely below the limit HeartsShown uses.
    EXPECT_FLOAT_EQ(fail().heartImgs[2]->color.a, 0.0f);
}

TEST_F(FailTest, RetryWithoutAHeartExplainsAndStays) {
    PrefInfo::SetHeart(1);
    Start(GameMode::emoji, {1});
    Fail(GameMode::emoji, 1);
    // playCount tells whether a level was started again, which the level number cannot, since a
    // retry keeps the same number.
    const int played = game().playCount;
    fail().Retry();
    EXPECT_TRUE(IsOpen<ResultPanelFail>());
    EXPECT_TRUE(IsOpen<pondra::MessagePanel>());
    EXPECT_EQ(game().playCount, played);
    pondra::MessagePanel::Instance->Close();

    // Only the stored count changes here and the fail screen is not set up again, so Retry has to
    // look at the hearts at the moment it is pressed.
    PrefInfo::SetHeart(1);  // a heart came back
    fail().Retry();
    Frames(1);
    EXPECT_FALSE(IsOpen<ResultPanelFail>());
    EXPECT_EQ(game().playCount, played + 1);
    EXPECT_EQ(game().currentLevel, 1);
}

TEST_F(FailTest, TheBackKeyRetriesOnlyWithAHeart) {
    PrefInfo::SetHeart(1);
    Start(GameMode::emoji, {1});
    Fail(GameMode::emoji, 1);
    const int played = game().playCount;
    // The failure took the last heart, so the key meets an empty row. Unlike the retry button, it
    // must stay silent and open no message.
    BackKey();
    EXPECT_TRUE(IsOpen<ResultPanelFail>()) << "no heart: the back key does nothing";
    EXPECT_FALSE(IsOpen<pondra::MessagePanel>());
    PrefInfo::SetHeart(1);
    BackKey();
    Frames(1);
    EXPECT_FALSE(IsOpen<ResultPanelFail>());
    EXPECT_EQ(game().playCount, played + 1);
}

TEST_F(FailTest, SkipAndContinueNeedAWatchedVideo) {
    PrefInfo::SetHeart(3);
    // Level 2 is needed as well, because skipping level 1 goes straight on to it.
    Start(GameMode::VizirIrav, {1, 2});
    Fail(GameMode::VizirIrav, 1);
    fail().FreeGift();
    // False stands for a video that was not watched to its end. The assertion stops the test if no
    // video was asked for, since the checks after it would then prove nothing.
    ASSERT_TRUE(AnswerVideo(false));
    EXPECT_TRUE(IsOpen<ResultPanelFail>());
    fail().FreeGift();
    ASSERT_TRUE(AnswerVideo(true));
    Frames(1);
    EXPECT_FALSE(IsOpen<ResultPanelFail>());
    EXPECT_EQ(game().currentLevel, 2) << "a skip counts the level as passed";
    // This is the whole purse after the skip, not a difference: the test stores no coins of its
    // own.
    EXPECT_EQ(PrefInfo::GetCoin(), 30);
    EXPECT_TRUE(Logged("REWARDAD_SKIP_ENDGAME_001"));

    Fail(GameMode::VizirIrav, 2);
    // Read after the second failure, whose own level set-up must not be mistaken for the continue.
    // Continuing then plays level 2 again, where the skip moved on.
    const int played = game().playCount;
    fail().OnContinue();
    ASSERT_TRUE(AnswerVideo(true));
    Frames(1);
    EXPECT_EQ(game().currentLevel, 2);
    EXPECT_EQ(game().playCount, played + 1);
}

TEST_F(FailTest, WithoutHeartsAVideoStillLetsThePlayerRetry) {
    PrefInfo::SetHeart(0);
    Start(GameMode::emoji, {1});
    Fail(GameMode::emoji, 1);
    const int played = game().playCount;
    fail().WatchAdToRetry();
    ASSERT_TRUE(AnswerVideo(true));
    Frames(1);
    EXPECT_FALSE(IsOpen<ResultPanelFail>());
    EXPECT_EQ(game().playCount, played + 1);
    // The video pays for this one try and does not add a heart. The hearts panel works
    // differently: there a watched video raises the stored count.
    EXPECT_EQ(PrefInfo::GetHeart(), 0);
}

TEST_F(FailTest, TheFailCaptionsNameModeAndLevel) {
    PrefInfo::SetTotalUnlockedLevel(8, GameMode::VizirIrav);
    Start(GameMode::question, {7});
    Fail(GameMode::question, 7);
    // The caption with the mode's name pads the level to three digits, while the challenge caption
    // below writes the same 7 plainly.
    EXPECT_EQ(Shown(fail().levelText), "Question 007");
    EXPECT_EQ(Shown(fail().challengeLevelText), "Level 7");
    EXPECT_EQ(Shown(fail().levelText2), "Level 8");
}

// Adds nothing to FailTest; it gives the hearts panel tests a suite name of their own while they
// share the same helpers.
class HeartPanelTest : public FailTest {};

TEST_F(HeartPanelTest, ZeroHeartsOpenTheHeartsPanelFromTheFailScreen) {
    PrefInfo::SetHeart(1);
    Start(GameMode::emoji, {1});
    Fail(GameMode::emoji, 1);
    ASSERT_TRUE(Visible(fail().heartBtnObj));
    // Pressing the button itself, not calling a method of the screen, also tests that the button
    // is wired to the hearts panel. It was checked to be visible first, as a player could not
    // press a hidden one.
    fail().heartBtnObj->GetComponent<eng::Button>()->Press();
    ASSERT_TRUE(IsOpen<pondra::HeartPanel>());
    // This panel switches its heart icons on and off, so they are read by activity and not by
    // alpha as on the fail screen.
    for (const auto& heart : pondra::HeartPanel::Instance->hearts)
        EXPECT_FALSE(heart->activeSelf());
}

TEST_F(HeartPanelTest, AWatchedVideoGivesAHeartEvenOverAFullRowThenThePanelCloses) {
    PrefInfo::SetHeart(5);
    // With the refill clock starting now no heart can come from waiting, so a change in the count
    // can only come from the video.
    PrefInfo::SetLastDieTime(clock->Now());
    StartMainScene();
    auto& panel = *pondra::HeartPanel::Instance;
    panel.SetUp();
    panel.GetHeart();
    ASSERT_TRUE(AnswerVideo(false));
    EXPECT_EQ(PrefInfo::GetHeart(), 5);
    panel.GetHeart();
    ASSERT_TRUE(AnswerVideo(true));
    // One more than the capacity of 5: a reward is added on top and not cut to a full row.
    EXPECT_EQ(PrefInfo::GetHeart(), 6);
    EXPECT_TRUE(IsOpen<pondra::MessagePanel>());
    EXPECT_TRUE(IsOpen<pondra::HeartPanel>());
    // The panel stays open for a moment under the message and closes by itself, so the check
    // before this wait and the one after it belong together.
    Seconds(0.6f);
    EXPECT_FALSE(IsOpen<pondra::HeartPanel>());
    EXPECT_TRUE(Logged("HEARTPANEL_REWARD_GETHEART"));
}

TEST_F(HeartPanelTest, TheRefillButtonFillsToTheCapacityForNothing) {
    PrefInfo::SetHeart(0);
    // Some coins are stored so that a charge would show up as a smaller number.
    PrefInfo::SetCoin(150);
    PrefInfo::SetLastDieTime(clock->Now());
    StartMainScene();
    auto& panel = *pondra::HeartPanel::Instance;
    panel.SetUp();
    // The button is looked up by its path in the panel, so renaming or moving Box or Refill breaks
    // this test.
    eng::Transform* refill = panel.gameObject().transform().Find("Box/Refill");
    ASSERT_NE(refill, nullptr);
    refill->gameObject().GetComponent<eng::Button>()->Press();
    Frames(1);
    EXPECT_EQ(PrefInfo::GetHeart(), 5);
    EXPECT_EQ(PrefInfo::GetCoin(), 150) << "coins are spent on skins only";
    EXPECT_FALSE(IsOpen<pondra::HeartPanel>());
}

TEST_F(HeartPanelTest, OpeningCatchesUpTheHeartsOfTheTimeAway) {
    StartMainScene();
    // Written after start-up, so the refill clock has not counted them yet.
    PrefInfo::SetHeart(1);
    // Sixty-five minutes are worth two hearts and a remainder that gives none, so 1 becomes 3.
    // Opening the panel has to do this counting itself.
    PrefInfo::SetLastDieTime(clock->Now().AddMinutes(-65));
    pondra::HeartPanel::Instance->SetUp();
    EXPECT_EQ(PrefInfo::GetHeart(), 3);
    int shown = 0;
    for (const auto& heart : pondra::HeartPanel::Instance->hearts) shown += heart->activeSelf();
    EXPECT_EQ(shown, 3);
    BackKey();
    EXPECT_FALSE(IsOpen<pondra::HeartPanel>());
}

class ContinueTest : public FailTest {
  protected:
    /// Plays step `step` of IQ pack `pack` and loses its three lives.
    void LoseAllLives(int pack, int step) {
        // Levels of all packs share one numbering of ten per pack: step 3 of pack 0 is level 3,
        // step 7 of pack 1 is level 17.
        const int level = pack * 10 + step;
        game().currentIQPack = pack;
        // These are the lives of an IQ run, kept in the game controller apart from the stored
        // hearts. Set to 3 here, the three losses below bring them to exactly zero, which opens
        // the offer.
        game().currentHeart = 3;
        game().SetUp(level, GameMode::iqPack);
        Frames(1);
        for (int i = 0; i < 3; ++i) game().DecreaseHeart();
    }
    pondra::ContinuePanel& offer() { return *pondra::ContinuePanel::Instance; }
};

TEST_F(ContinueTest, TheOfferCountsDownAndShowsTheRefuseButtonAfterFiveSeconds) {
    Start(GameMode::iqPack, {3});
    LoseAllLives(0, 3);
    ASSERT_TRUE(IsOpen<pondra::ContinuePanel>());
    std::vector<std::string> seen;
    // At 60 frames a second the countdown lasts 300 frames. The loop stops at 298 and the four
    // frames after it reach 302, so the refuse button must appear between those two points.
    for (int frame = 0; frame < 5 * 60 - 2; ++frame) {
        Frames(1);
        const std::string now = Shown(offer().timeText);
        // Keeps a text only when it differs from the last one, so 298 readings shrink to the order
        // in which the numbers changed.
        if (seen.empty() || seen.back() != now) seen.push_back(now);
        ASSERT_FALSE(Visible(offer().noTksBtn)) << "frame " << frame;
    }
    Frames(4);
    // There is no 5: the first reading is taken after a frame, when less than five seconds are
    // left and only four whole ones.
    EXPECT_EQ(seen, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
    EXPECT_TRUE(Visible(offer().noTksBtn));
    EXPECT_FLOAT_EQ(offer().fillImg->fillAmount, 0.0f);
    Seconds(3.0f);
    EXPECT_TRUE(IsOpen<pondra::ContinuePanel>()) << "no time-out: the player chooses";
}

TEST_F(ContinueTest, AWatchedVideoGivesThreeLivesAndTheLevelAgain) {
    Start(GameMode::iqPack, {5});
    LoseAllLives(0, 5);
    const int played = game().playCount;
    offer().OnClickContinueBtn();
    ASSERT_TRUE(AnswerVideo(false));
    EXPECT_TRUE(IsOpen<pondra::ContinuePanel>());
    offer().OnClickContinueBtn();
    ASSERT_TRUE(AnswerVideo(true));
    Frames(1);
    EXPECT_FALSE(IsOpen<pondra::ContinuePanel>());
    EXPECT_EQ(game().currentHeart, 3);
    EXPECT_EQ(game().currentLevel, 5);
    EXPECT_EQ(game().playCount, played + 1);
    EXPECT_TRUE(Logged("CONTINUE_IQPACK_0_001"));
}

TEST_F(ContinueTest, RefusingOnThePacksFirstStepAfterLosingInTheLevelPlaysOn) {
    Start(GameMode::iqPack, {1});
    // The set-up of LoseAllLives is repeated without its direct heart losses, because here the
    // lives have to be lost through the level map.
    game().currentIQPack = 0;
    game().currentHeart = 3;
    game().SetUp(1, GameMode::iqPack);
    Frames(1);
    for (int life = 0; life < 3; ++life) {
        // The map is fetched again for each life, as a loss can put a new map in place of the old
        // one.
        ASSERT_NE(game().currentLevelMap(), nullptr);
        auto* root = dynamic_cast<pondra::VizirIravLevelMap*>(game().currentLevelMap());
        ASSERT_NE(root, nullptr);
        root->IQPackLose();
        // Gives the loss time to run its course, then clears an advertisement that could lie on
        // top before the next life is played.
        Seconds(1.2f);
        ads->CloseInterstitial();
        Frames(1);
    }
    ASSERT_TRUE(IsOpen<pondra::ContinuePanel>());
    EXPECT_FALSE(game().canTap) << "the offer holds the level behind it";
    // The refuse button appears after five seconds, so the test waits just past that before using
    // it.
    Seconds(5.1f);
    offer().OnClickNoTksBtn();
    Frames(1);
    EXPECT_EQ(game().currentHeart, 3);
    EXPECT_TRUE(game().canTap);
    pondra::LevelMap* map = game().currentLevelMap();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->isFinished) << "a live level, not the lost one";
    // Winning the map is the proof that play really goes on: a map left over from the lost try
    // would not finish the level.
    map->Finish();
    Frames(1);
    EXPECT_TRUE(game().isLevelDone) << "and it can be won";
}

/// Refusing on a step of a pack, and where play goes on.
struct RewindCase {
    int pack;
    int step;
    // Three steps back but at least step 1: 7 gives 4, while 2 and 3 both give 1.
    int landsOnStep;
};

class RewindTest : public ContinueTest, public ::testing::WithParamInterface<RewindCase> {};

TEST_P(RewindTest, RefusingRewindsUpToThreeStepsButNotPastThePacksStart) {
    const RewindCase c = GetParam();
    // Both the lost level and the one the rewind lands on need a file. On the first step they are
    // the same level.
    Start(GameMode::iqPack, {c.pack * 10 + c.step, c.pack * 10 + c.landsOnStep});
    LoseAllLives(c.pack, c.step);
    const int played = game().playCount;
    Seconds(5.1f);
    offer().OnClickNoTksBtn();
    EXPECT_FALSE(IsOpen<pondra::ContinuePanel>());
    // The first step has nowhere to go back to, so no rewind screen opens and the level is not
    // counted as played again.
    const bool rewinds = c.step != 1;
    EXPECT_EQ(IsOpen<pondra::ScrollBackPanel>(), rewinds);
    if (rewinds) {
        // Allows a second to begin, half a second for each step and 1.2 seconds to close: going
        // from 7 to 4 waits 1 + 1.5 + 1.2 = 3.7 seconds.
        Seconds(1.0f + 0.5f * static_cast<float>(c.step - c.landsOnStep) + 1.2f);
        EXPECT_FALSE(IsOpen<pondra::ScrollBackPanel>());
        // The rewind screen counts steps inside the pack, the game counts levels over all packs:
        // for pack 1 the same place is 4 here and 14 there.
        EXPECT_EQ(pondra::ScrollBackPanel::Instance->currentLevel, c.landsOnStep);
        EXPECT_EQ(game().playCount, played + 1);
    } else {
        EXPECT_EQ(game().playCount, played) << "the first step plays on in place";
        EXPECT_TRUE(game().canTap);
    }
    EXPECT_EQ(game().currentLevel, c.pack * 10 + c.landsOnStep);
    EXPECT_EQ(game().currentHeart, 3);
}

// The rows of pack 1 guard the pack's start: from level 13 three steps back would be level 10,
// which belongs to pack 0, so play must land on 11.
INSTANTIATE_TEST_SUITE_P(Steps, RewindTest,
                         ::testing::Values(RewindCase{0, 1, 1}, RewindCase{0, 2, 1},
                                           RewindCase{0, 7, 4}, RewindCase{1, 7, 4},
                                           RewindCase{1, 3, 1}));

TEST_F(ContinueTest, TheBackKeyWaitsForTheCountdownThenRefuses) {
    // Step 5 rewinds to step 2, so these are the two levels the test needs.
    Start(GameMode::iqPack, {5, 2});
    LoseAllLives(0, 5);
    BackKey();
    EXPECT_TRUE(IsOpen<pondra::ContinuePanel>()) << "the countdown is still running";
    // The first key press already used 1.1 seconds, so this wait ends just past the five of the
    // countdown and the second press must be accepted.
    Seconds(4.0f);
    BackKey();
    EXPECT_FALSE(IsOpen<pondra::ContinuePanel>());
    EXPECT_TRUE(IsOpen<pondra::ScrollBackPanel>());
    // A rewind over three steps lasts longer than the time this press takes, so the screen must
    // still be there for a reason other than having just opened.
    BackKey();
    EXPECT_TRUE(IsOpen<pondra::ScrollBackPanel>()) << "the rewind cannot be cut short";
}

}  // namespace

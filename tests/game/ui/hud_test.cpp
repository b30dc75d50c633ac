// The in-game HUD as a player meets it: the caption of each mode, the IQ pack's hearts and
// step markers, skip, retry and the result screens, the heart refill clock, and the
// level progress bar with its finish box.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/text/text_mesh.h"
#include "game/core/game_controller.h"
#include "game/core/level_map.h"
#include "game/core/master_control.h"
#include "game/ui/hint/hint_panel.h"
#include "game/mechanics/ball/ball_finish_source.h"
#include "game/ui/hud/game_ui.h"
#include "game/mechanics/ball/health_progress.h"
#include "game/ui/hud/heart_controller.h"
#include "game/mechanics/ball/trigger_finish_box.h"
#include "game/ui/result/result_panel_fail.h"
#include "game/ui/settings/pause_panel.h"
#include "tests/game/core/game_test_world.h"

namespace {

using pondra::GameMode;
using pondra::PrefInfo;

// A null Instance counts as closed, so a screen that was never created reads the same as one that
// was hidden. The check uses the screen's own active flag and ignores whether a parent is
// inactive.
template <typename Screen>
bool IsOpen() {
    return Screen::Instance && Screen::Instance->gameObject().activeSelf();
}

std::string Shown(const eng::Ref<eng::Text>& label) {
    return label ? label->displayedText() : "<none>";
}

// Shared set-up for the HUD tests. The level files have to exist before the main scene starts, so
// a test calls StartWith first and then Play or game().SetUp. hud() dereferences the instance
// unchecked and may only be used after the scene has started.
class GameUiTest : public gametest::GameWorld {
  protected:
    /// The main scene with one plain level per (mode, level) given.
    void StartWith(std::initializer_list<std::pair<GameMode, int>> levels,
                   const std::string& rootFields = "") {
        // Every level listed gets the same rootFields, so one call cannot mix levels with
        // different root settings.
        for (const auto& [mode, level] : levels)
            content.Level(mode, level, gametest::LevelTemplate("", rootFields));
        StartMainScene();
    }
    void Play(GameMode mode, int level = 1) {
        // SetUp takes the level first and the mode second, the reverse of Play. Play also spends
        // one frame, so tests that measure time from the set-up itself call game().SetUp directly.
        game().SetUp(level, mode);
        Frames(1);
    }
    pondra::GameUI& hud() { return *pondra::GameUI::Instance; }
    // One alpha per heart, in the order of heartImgs: 0 is hidden, 1 is fully shown. Callers
    // compare exact floats, which works only before a pop-in starts or after it has settled.
    std::vector<float> HeartAlphas() {
        std::vector<float> alphas;
        for (auto& heart : hud().heartImgs) alphas.push_back(heart->color.a);
        return alphas;
    }
    /// What each step marker shows: 'x' done, 'o' playing, '-' locked.
    std::string Markers() {
        // Markers are recognised by which of the HUD's three sprites they hold, one character each
        // and in order. Any other sprite, or none of the three, becomes '?', which no expected
        // string contains, so it fails the comparison.
        std::string out;
        for (auto& marker : hud().levelSprites) {
            const auto& sprite = marker->sprite;
            out += sprite == hud().levelComplete  ? 'x'
                   : sprite == hud().levelPlaying ? 'o'
                   : sprite == hud().levelLock    ? '-'
                                                  : '?';
        }
        return out;
    }
};

// All cases run through the same HUD one after another, so each also proves that the group shown
// by the case before it was hidden again.
TEST_F(GameUiTest, EachModeShowsItsOwnCaption) {
    StartWith({{GameMode::VizirIrav, 7},
               {GameMode::Special, 7},
               {GameMode::emoji, 7},
               {GameMode::question, 7},
               {GameMode::iqPack, 13},
               {GameMode::iqPack, 20}});
    struct Case {
        GameMode mode;
        int level;
        const char* group;
        std::string caption;
        std::string markers;
    };
    // An IQ caption counts within its pack of ten. Level 13 in pack 1 is 13 - 10 = 3, so two
    // markers are done, the third is playing and seven are locked. Level 20 is the tenth: nine
    // done and the last one playing.
    const Case cases[] = {
        {GameMode::VizirIrav, 7, "VizirIrav", "Level 7", ""},
        {GameMode::Special, 7, "VizirIrav", "Level 7", ""},
        {GameMode::emoji, 7, "Emoji Mode", "Level 7", ""},
        {GameMode::question, 7, "Question Mode", "Level 7", ""},
        {GameMode::iqPack, 13, "IQPack", "Level 3", "xxo-------"},
        {GameMode::iqPack, 20, "IQPack", "Level 10", "xxxxxxxxxo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(pondra::ModeName(c.mode)) + " " + std::to_string(c.level));
        // The pack index has to be set before Play, because SetUp receives only the level and the
        // mode. Levels above 10 belong to pack 1 here, and everything else uses pack 0.
        game().currentIQPack = c.level > 10 ? 1 : 0;
        Play(c.mode, c.level);
        const std::string group = c.group;
        const bool main = group == "VizirIrav";
        const bool iq = group == "IQPack";
        // Emoji and question share one group object, so only modeNameText tells them apart.
        const bool challenge = !main && !iq;
        // The groups are checked in both directions for every case, the wrong ones hidden as well
        // as the right one shown. The hearts must appear together with the IQ group and with no
        // other.
        EXPECT_EQ(hud().vizirIravGroup->activeSelf(), main);
        EXPECT_EQ(hud().emojiGroup->activeSelf(), challenge);
        EXPECT_EQ(hud().iqPackGroup->activeSelf(), iq);
        EXPECT_EQ(hud().heartGroup->activeSelf(), iq);
        if (main) {
            EXPECT_EQ(Shown(hud().challengeLevelText), c.caption);
        }
        if (challenge) {
            EXPECT_EQ(Shown(hud().modeNameText), group);
            EXPECT_EQ(Shown(hud().levelEmojiText), c.caption);
        }
        if (iq) {
            EXPECT_EQ(Shown(hud().levelIQText), c.caption);
            EXPECT_EQ(Markers(), c.markers);
        }
    }
}

TEST_F(GameUiTest, TheCaptionFollowsTheLanguage) {
    content.CopyFromCheckout("i18n/fr.json");
    StartWith({{GameMode::VizirIrav, 4}});
    Play(GameMode::VizirIrav, 4);
    // No frame runs between the switch and the check, so the caption has to be rebuilt within the
    // SetLanguage call.
    pondra::LocalizationSource::Of(world())->SetLanguage("fr");
    EXPECT_EQ(Shown(hud().challengeLevelText), "Niveau 4");
}

TEST_F(GameUiTest, HeartsPopInOneAfterAnotherAndVanishAtOnce) {
    StartWith({{GameMode::iqPack, 1}});
    game().SetUp(1, GameMode::iqPack);  // three lives, all hidden at set-up
    // The hearts start at 0.4, 0.55 and 0.7 s, 0.15 s apart. The waits add up to 0.38, 0.43 and
    // 0.58 s, so each check falls just before one start or just after another. Changing one wait
    // shifts all the later checks.
    Seconds(0.38f);
    EXPECT_EQ(HeartAlphas(), (std::vector<float>{0, 0, 0})) << "nothing before 0.4 s";
    Seconds(0.05f);  // 0.43 s
    EXPECT_GT(hud().heartImgs[0]->color.a, 0.0f);
    EXPECT_EQ(hud().heartImgs[1]->color.a, 0.0f) << "the second waits for 0.55 s";
    Seconds(0.15f);  // 0.58 s
    EXPECT_GT(hud().heartImgs[1]->color.a, 0.0f);
    EXPECT_EQ(hud().heartImgs[2]->color.a, 0.0f) << "the third waits for 0.7 s";
    Seconds(1.5f);
    EXPECT_EQ(HeartAlphas(), (std::vector<float>{1, 1, 1}));
    for (auto& heart : hud().heartImgs) {
        EXPECT_EQ(heart->transform().localScale().x, 1.0f) << "settled at full size";
    }

    // There is no frame before the next check: losing a heart must hide it inside the call,
    // without a fade.
    game().DecreaseHeart();
    EXPECT_EQ(HeartAlphas(), (std::vector<float>{1, 1, 0})) << "a lost heart goes at once";
    // The odd scale is a marker. A pop-in ends at scale 1, so finding 0.9 still there after 60
    // frames proves that no animation touched the heart.
    hud().heartImgs[0]->transform().SetLocalScale({0.9f, 0.9f, 1.0f});
    hud().UpdateHeart(2);
    Frames(60);
    EXPECT_EQ(hud().heartImgs[0]->transform().localScale().x, 0.9f)
        << "a heart already shown is not animated again";
    EXPECT_EQ(hud().heartImgs[2]->color.a, 0.0f);
}

// At 0.2 s none of the hearts has begun its pop-in, since the first starts at 0.4 s. The third
// one's pending start must be dropped, while the repeated request for two hearts must neither
// cancel nor spoil the first two. By 2.2 s every start time is long past.
TEST_F(GameUiTest, AHeartLostWhileItPopsInStaysHidden) {
    StartWith({{GameMode::iqPack, 1}});
    game().SetUp(1, GameMode::iqPack);
    Seconds(0.2f);
    game().DecreaseHeart();  // before the third heart's pop-in began
    hud().UpdateHeart(2);    // asked again while the first two still wait
    Seconds(2.0f);
    EXPECT_EQ(HeartAlphas(), (std::vector<float>{1, 1, 0}));
    EXPECT_EQ(hud().heartImgs[1]->transform().localScale().x, 1.0f);
}

TEST_F(GameUiTest, TheAdvertisingButtonShowsOnlyWithAdsAndNeverInIQPacks) {
    StartWith({{GameMode::VizirIrav, 1}, {GameMode::iqPack, 1}});
    PrefInfo::SetAd(true);
    Play(GameMode::VizirIrav);
    EXPECT_TRUE(hud().adsBtnObj->activeSelf());
    Play(GameMode::iqPack);
    EXPECT_FALSE(hud().adsBtnObj->activeSelf());
    // The button has to be visible again before the purchase. In an IQ pack it is hidden anyway,
    // and the last check would pass without the purchase doing anything.
    Play(GameMode::VizirIrav);
    pondra::MasterControl::Instance->OnPurchased("pondra_remove_ads");
    EXPECT_FALSE(hud().adsBtnObj->activeSelf()) << "the purchase rechecks the HUD at once";
}

// The same level is tried twice: first with the video answered as not watched, which must change
// nothing, then with it watched. AnswerRewarded is asserted both times, so the test stops if no
// video was waiting for an answer.
TEST_F(GameUiTest, SkipWinsTheLevelOnlyAfterAWatchedVideo) {
    ads->fill = true;
    StartWith({{GameMode::VizirIrav, 3}});
    Play(GameMode::VizirIrav, 3);
    const int wins = game().winCount;
    hud().Skip();
    Frames(2);
    ASSERT_TRUE(ads->AnswerRewarded(false));
    Frames(2);
    EXPECT_EQ(game().winCount, wins);
    EXPECT_FALSE(game().currentLevelMap()->isFinished);

    // A second press has to ask for a video again; the refused one must not use up the skip.
    hud().Skip();
    Frames(2);
    ASSERT_TRUE(ads->AnswerRewarded(true));
    Frames(2);
    EXPECT_TRUE(game().currentLevelMap()->isFinished);
    // The level number is padded to three digits in the event names, so level 3 is logged as 003,
    // once without and once with the mode.
    EXPECT_TRUE(Logged("REWARDAD_SKIP_003"));
    EXPECT_TRUE(Logged("REWARDAD_SKIP_MODE_VizirIrav_LV_003"));
    // The level is marked finished within two frames, but the win is only counted on the way to
    // the result, so the count is read two seconds later. It must rise by exactly one.
    Seconds(2.0f);
    EXPECT_EQ(game().winCount, wins + 1) << "the normal win path";
}

TEST_F(GameUiTest, RetryReplaysButNotOnceTheLevelIsWon) {
    StartWith({{GameMode::VizirIrav, 2}});
    Play(GameMode::VizirIrav, 2);
    const int plays = game().playCount;
    hud().Retry();
    EXPECT_EQ(game().playCount, plays + 1);
    EXPECT_TRUE(Logged("LEVEL_REPLAY_INGAME_002"));
    EXPECT_TRUE(Logged("LEVEL_REPLAY_INGAME_MODE_VizirIrav_LV_002"));
    Frames(1);
    // The level map is fetched again here instead of being kept from before Retry. The second
    // Retry follows Finish without a frame in between, so the won level must refuse it from that
    // moment.
    game().currentLevelMap()->Finish();
    hud().Retry();
    EXPECT_EQ(game().playCount, plays + 1) << "a late press cannot restart a won level";
}

TEST_F(GameUiTest, TheFailScreenOpensHalfASecondLaterInPlaceOfTheHud) {
    StartWith({{GameMode::VizirIrav, 5}});
    Play(GameMode::VizirIrav, 5);
    // Starting from 30 coins makes the final zero meaningful: it shows that the earned coins were
    // cleared, not that there were none.
    game().currentEarnedCoin = 30;
    hud().ShowResultFail(5, 30);
    EXPECT_FALSE(hud().canBack);
    // The two waits bracket the half second: still closed at 0.4 s, open at 0.6 s. Going back is
    // already blocked from the call itself, before the fail screen is up.
    Seconds(0.4f);
    EXPECT_FALSE(IsOpen<pondra::ResultPanelFail>());
    Seconds(0.2f);
    EXPECT_TRUE(IsOpen<pondra::ResultPanelFail>());
    EXPECT_FALSE(IsOpen<pondra::GameUI>());
    EXPECT_EQ(game().currentEarnedCoin, 0);
}

TEST_F(GameUiTest, ThePauseButtonOpensThePauseScreen) {
    StartWith({{GameMode::VizirIrav, 1}});
    Play(GameMode::VizirIrav);
    hud().OpenPause();
    Frames(1);
    EXPECT_TRUE(IsOpen<pondra::PausePanel>());
}

TEST_F(GameUiTest, TheHintButtonAsksForAttentionAfterFifteenQuietSeconds) {
    StartWith({{GameMode::VizirIrav, 1}});
    Play(GameMode::VizirIrav);
    // Just under and just over the limit: 14.5 s leaves the animation off and one more second,
    // 15.5 s in all, turns it on.
    Seconds(14.5f);
    EXPECT_FALSE(hud().hintAnim->enabled());
    Seconds(1.0f);
    EXPECT_TRUE(hud().hintAnim->enabled());

    game().SetUp(1, GameMode::VizirIrav);  // a new play starts quiet again
    EXPECT_FALSE(hud().hintAnim->enabled());
    // Pressing hint opens its panel, which is closed again at once so that the 16 s pass in normal
    // play. The animation would be due after 15, so its staying off is the effect of the press
    // alone.
    hud().Hint();
    pondra::HintPanel::Instance->Deactive();
    Seconds(16.0f);
    EXPECT_FALSE(hud().hintAnim->enabled()) << "never once the player pressed hint";
}

// The level's hintType hides the button, and the quiet timer must respect it too: 16 s is past the
// 15 s at which another level would start the animation.
TEST_F(GameUiTest, ALevelWithoutAHintNeverAsksForAttention) {
    StartWith({{GameMode::VizirIrav, 1}}, "\"hintType\": \"NoHint\"");
    Play(GameMode::VizirIrav);
    EXPECT_FALSE(hud().hintButton->activeSelf());
    Seconds(16.0f);
    EXPECT_FALSE(hud().hintAnim->enabled());
}

// The refill clock over the real main scene: the stored hearts and interval start are what
// the player keeps; the clock only turns them into hearts.
class HeartClockTest : public GameUiTest {
  protected:
    pondra::HeartController& clockCtl() { return *pondra::HeartController::Instance; }
    // Models the player leaving the game: focus goes, the wall clock jumps, focus returns, with
    // one frame after each change of focus. Only two frames of game time pass however long the
    // absence. A negative number sets the clock back.
    void Absent(int64_t seconds) {
        world().SetApplicationFocus(false);
        Frames(1);
        clock->Advance(seconds);
        world().SetApplicationFocus(true);
        Frames(1);
    }
};

TEST_F(HeartClockTest, AHeartComesBackAfterThirtyMinutesAndTheNextIntervalStarts) {
    PrefInfo::SetHeart(3);
    // An interval is 30 minutes, 1800 s. Starting it 1790 s ago leaves 10 s, more than the 2.5 s
    // or so that pass before the first check, so the count is still 3 there.
    PrefInfo::SetLastDieTime(clock->Now().AddSeconds(-(30 * 60 - 10)));
    StartMainScene();  // about 1.5 s
    Seconds(1.0f);
    EXPECT_EQ(PrefInfo::GetHeart(), 3);
    ASSERT_TRUE(pondra::HeartPanel::Instance);
    EXPECT_NE(Shown(pondra::HeartPanel::Instance->liveText), "") << "counting down";
    clock->Advance(10);
    Seconds(10.0f);
    EXPECT_EQ(PrefInfo::GetHeart(), 4);
    // The old interval had at most 10 s to run. More than 1790 s left can only mean that a new one
    // began.
    EXPECT_GT(clockCtl().span, 30 * 60 - 10);
    EXPECT_FALSE(clockCtl().isStopped());
}

TEST_F(HeartClockTest, AtCapacityTheClockStopsAndAddsNothingMore) {
    PrefInfo::SetHeart(4);
    // 1799 of the 1800 s are gone, so the fifth heart falls due almost at once and brings the
    // count to the capacity.
    PrefInfo::SetLastDieTime(clock->Now().AddSeconds(-(30 * 60 - 1)));
    StartMainScene();
    Seconds(3.0f);
    EXPECT_EQ(PrefInfo::GetHeart(), 5);
    EXPECT_TRUE(clockCtl().isStopped());
    ASSERT_TRUE(pondra::HeartPanel::Instance);
    EXPECT_EQ(Shown(pondra::HeartPanel::Instance->liveText), "") << "no countdown when full";
    // Five hours would be worth ten more hearts if the clock were still counting.
    clock->Advance(5 * 3600);
    Seconds(5.0f);
    EXPECT_EQ(PrefInfo::GetHeart(), 5) << "hours later, still the capacity";
}

// An hour is two whole intervals, yet six hearts must neither grow nor be cut down to the capacity
// of five.
TEST_F(HeartClockTest, HeartsAboveTheCapacityAreKept) {
    PrefInfo::SetHeart(6);  // a video gave one past the capacity
    PrefInfo::SetLastDieTime(clock->Now().AddSeconds(-3600));
    StartMainScene();
    Seconds(3.0f);
    EXPECT_EQ(PrefInfo::GetHeart(), 6);
    EXPECT_TRUE(clockCtl().isStopped());
}

TEST_F(HeartClockTest, ALongAbsenceIsCaughtUpKeepingThePartInterval) {
    PrefInfo::SetHeart(1);
    PrefInfo::SetLastDieTime(clock->Now());
    StartMainScene();
    // The start is read back after the scene is up, so the difference below measures only what the
    // absence changed.
    const eng::DateTime start = PrefInfo::GetLastDieTime();
    // 95 minutes is 3 x 30 + 5. Three hearts take the count from 1 to 4, the stored start moves on
    // by 90 minutes, and the five left over leave 25 minutes to go. The tolerance of 10 s covers
    // the time the test itself runs.
    Absent(95 * 60);  // three whole intervals and five minutes
    Seconds(4.0f);
    EXPECT_EQ(PrefInfo::GetHeart(), 4);
    EXPECT_NEAR(static_cast<double>(PrefInfo::GetLastDieTime().seconds - start.seconds), 90.0 * 60,
                10.0)
        << "the interval in progress started 90 minutes after the first";
    EXPECT_NEAR(static_cast<double>(clockCtl().span), 25.0 * 60, 10.0);
    // Ten hours hold twenty intervals, but only one heart is missing, so the count ends at 5 and
    // the clock stops.
    Absent(10 * 3600);
    Seconds(3.0f);
    EXPECT_EQ(PrefInfo::GetHeart(), 5) << "capped";
    EXPECT_TRUE(clockCtl().isStopped());
}

TEST_F(HeartClockTest, ASpentHeartStartsTheStoppedClockAgain) {
    StartMainScene();  // five hearts: stopped
    Seconds(2.0f);
    ASSERT_TRUE(clockCtl().isStopped());
    // Only the stored values change and no controller method is called: the stopped clock has to
    // notice the missing heart by itself and start a whole interval of 1800 s.
    PrefInfo::SetHeart(4);
    PrefInfo::SetLastDieTime(clock->Now());
    Seconds(2.0f);
    EXPECT_FALSE(clockCtl().isStopped());
    EXPECT_NEAR(static_cast<double>(clockCtl().span), 30.0 * 60, 3.0);
}

TEST_F(HeartClockTest, AClockSetBackAndPutRightGivesNothingExtraAndLosesNothing) {
    PrefInfo::SetHeart(2);
    // Ten minutes of the interval are used, so twenty remain. With the clock set back, now lies
    // before the start; the start must not be moved to match, or the ten minutes would be lost
    // once the clock is right again.
    const eng::DateTime start = clock->Now().AddMinutes(-10);
    PrefInfo::SetLastDieTime(start);
    StartMainScene();
    Absent(-3 * 24 * 3600);  // the clock is set three days back
    Seconds(2.0f);
    EXPECT_EQ(PrefInfo::GetHeart(), 2);
    EXPECT_EQ(PrefInfo::GetLastDieTime(), start) << "the interval start stays where it was";
    Absent(3 * 24 * 3600);  // and put right again
    Seconds(2.0f);
    EXPECT_EQ(PrefInfo::GetHeart(), 2) << "no heart for the round trip";
    EXPECT_NEAR(static_cast<double>(clockCtl().span), 20.0 * 60, 5.0)
        << "the next heart comes when it would have come";
    // The twenty minutes left are now spent, which completes the original interval and gives the
    // third heart.
    Absent(20 * 60);
    Seconds(2.0f);
    EXPECT_EQ(PrefInfo::GetHeart(), 3);
}

// Minutes and seconds always have two digits, hours are not padded, and a negative time shows as
// zero. 3600 + 61 s is one hour, one minute and one second.
TEST(HeartCountdown, ShowsMinutesAndSecondsAndHoursOnlyWhenThereAreSome) {
    EXPECT_EQ(pondra::HeartController::CountdownText(29 * 60 + 5), "29:05");
    EXPECT_EQ(pondra::HeartController::CountdownText(0), "00:00");
    EXPECT_EQ(pondra::HeartController::CountdownText(-4), "00:00");
    EXPECT_EQ(pondra::HeartController::CountdownText(3600 + 61), "1:01:01");
}

// The progress bar and the finish box over a stand-in cannon.
class FakeCannon : public eng::Component, public pondra::BallFinishSource {
  public:
    int finished = 0;
    int toWin = 10;
    pondra::Multicast<> changed;
    int FinishedBalls() const override { return finished; }
    int BallsToWin() const override { return toWin; }
    pondra::Multicast<>& FinishedChanged() override { return changed; }
    // The count goes up before the event fires, so a listener that reads FinishedBalls in its
    // handler sees the new value.
    void Arrive() {
        ++finished;
        changed.Invoke();
    }
    static void Reflect(eng::TypeBuilder<FakeCannon>&) {}
};

// These tests need no main scene, only a bare world with a cannon, a bar and a label. The
// component types are registered before any of them is added to an object.
class ProgressTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pondra::RegisterGameComponents();
        eng::Registry::Global().Register<FakeCannon>();
        cannon = world.CreateObject("Cannon")->AddComponent<FakeCannon>();
        bar = world.CreateObject("Bar");
        label = world.CreateObject("Label")->AddComponent<eng::TextMesh>();
    }
    pondra::HealthProgress* MakeProgress(bool down) {
        auto* holder = world.CreateObject("Progress");
        // The holder stays inactive until pool, bar, label and direction are all set, so the
        // component becomes active with its fields complete. Activating it earlier would start it
        // without a source.
        holder->SetActive(false);
        auto* progress = holder->AddComponent<pondra::HealthProgress>();
        progress->pool = cannon;
        progress->hpProgress = bar;
        progress->currentText = label;
        progress->down = down;
        holder->SetActive(true);
        return progress;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(gametest::kFrame);
    }
    eng::World world;
    FakeCannon* cannon = nullptr;
    eng::GameObject* bar = nullptr;
    eng::TextMesh* label = nullptr;
};

// Three balls had arrived before the progress existed, so the label must be right from activation,
// without waiting for an event: 10 - 3 = 7. One more arrival gives 6/10 and a bar scale of 0.6.
TEST_F(ProgressTest, CountingDownShowsTheBallsStillMissing) {
    cannon->finished = 3;
    MakeProgress(true);
    EXPECT_EQ(label->text, "7/10");
    cannon->Arrive();
    // The bar is given 15 frames to reach its new scale before it is compared.
    Frames(15);
    EXPECT_EQ(label->text, "6/10");
    EXPECT_FLOAT_EQ(bar->transform().localScale().x, 0.6f);
}

TEST_F(ProgressTest, CountingUpFillsTheBarAndStopsFollowingWhenDisabled) {
    auto* progress = MakeProgress(false);
    cannon->Arrive();
    cannon->Arrive();
    Frames(15);
    EXPECT_EQ(label->text, "2/10");
    EXPECT_FLOAT_EQ(bar->transform().localScale().x, 0.2f);
    // Once it is inactive the component must no longer react to the event. The cannon goes on to
    // 3, but the label keeps 2/10.
    progress->gameObject().SetActive(false);
    cannon->Arrive();
    Frames(15);
    EXPECT_EQ(label->text, "2/10");
}

TEST_F(ProgressTest, TheFinishBoxTakesHalfTheTargetThenTurnsIntoAWall) {
    // An odd number shows the rounding: half of 5 balls gives the box a target of 2.
    cannon->toWin = 5;
    auto* holder = world.CreateObject("FinishBox");
    holder->SetTag("FinishBox");
    holder->SetActive(false);
    auto* box = holder->AddComponent<pondra::TriggerFinishBox>();
    box->ballPool = cannon;
    holder->SetActive(true);
    EXPECT_EQ(box->target, 2);
    auto* progress = MakeProgress(false);
    // MakeProgress wired the cannon in. Swapping the source on an active component needs the off
    // and on below, so that it starts afresh with the box as what it follows.
    progress->pool = nullptr;
    progress->triggerFinishBox = box;
    progress->gameObject().SetActive(false);
    progress->gameObject().SetActive(true);

    auto* ball = world.CreateObject("Ball");
    ball->SetTag("Ball");
    auto* other = world.CreateObject("Leaf");
    box->Receive(*other);
    EXPECT_EQ(box->current, 0) << "only balls count";
    box->Receive(*ball);
    box->Receive(*ball);
    // The second ball reaches the target and changes the tag from FinishBox to Wall. From then on
    // the box takes no more, so a third ball leaves the count at 2.
    EXPECT_EQ(holder->tag(), "Wall");
    box->Receive(*ball);
    EXPECT_EQ(box->current, 2) << "the third ball meets a wall";
    Frames(15);
    // The numbers must come from the box: the cannon stands at 0 of 5. Two of two gives a full
    // bar.
    EXPECT_EQ(label->text, "2/2");
    EXPECT_FLOAT_EQ(bar->transform().localScale().x, 1.0f);
}

}  // namespace

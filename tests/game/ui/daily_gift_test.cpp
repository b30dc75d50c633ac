// The daily gift as a player meets it: one claim per calendar day, missed days that keep the
// cycle, the seventh gift and the new week after it, the doubled claim, the countdown to the
// next gift, and a clock turned back that gives nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/core/pref_info.h"
#include "game/ui/daily_gift/daily_reward_manager.h"
#include "game/ui/daily_gift/ui_daily_btn_group.h"
#include "game/ui/daily_gift/ui_daily_gift_panel.h"
#include "tests/game/core/game_test_world.h"

namespace {

using pondra::DailyRewardManager;
using pondra::PrefInfo;
using pondra::UIDailyGiftPanel;
using Look = pondra::UIDailyBtnGroup::Look;

// The shipped week: hints per day.
const std::vector<int> kGifts{1, 2, 2, 3, 3, 4, 5};

// These tests play the daily gift through the main scene, with a clock the test sets and videos it
// answers itself. Stored and SetHints write the preferences before StartMainScene reads them, and
// Open then shows the panel. Claims go through the buttons or straight to the manager; the results
// are read back as tile looks, hint totals, the stored day index and the countdown text. Clock and
// frames move separately, so after moving the clock a test runs frames or calls Refresh before it
// looks.
class DailyGiftTest : public gametest::GameWorld {
  protected:
    void SetUp() override {
        GameWorld::SetUp();
        ads->fill = true;  // a video is always there to be watched
    }
    /// Waits for the video the screen asked for and ends it; false when none came.
    bool AnswerVideo(bool earned) {
        // The request may take some frames to reach the ads service, so this waits up to 30 before
        // it tries to answer.
        for (int i = 0; i < 30 && ads->waitingRewarded() == 0; ++i) Frames(1);
        const bool answered = ads->AnswerRewarded(earned);
        Frames(2);
        return answered;
    }
    // The instance belongs to the running scene, so this is for use after StartMainScene().
    DailyRewardManager& daily() { return *DailyRewardManager::Instance; }
    UIDailyGiftPanel& panel() { return *UIDailyGiftPanel::Instance; }
    /// The stored state of a player whose last claim was `daysAgo` days before the test's
    /// clock (negative: a date ahead of the clock, as after turning the clock back).
    void Stored(int index, bool weekDone, std::optional<int> daysAgo) {
        PrefInfo::Store().SetInt(PrefInfo::CurrentDailyIndexStr, index);
        if (weekDone) PrefInfo::SetComplete7Day();
        // With daysAgo 1 the last claim is yesterday; with -1 the sign turns and it is tomorrow.
        // Without a value no date is written, as for a player who never claimed.
        if (daysAgo) PrefInfo::SaveTimeLastLogin(clock->Now().AddDays(-*daysAgo));
    }
    // SetHint takes a change and not a total, so the current count is subtracted first.
    void SetHints(int hints) { PrefInfo::SetHint(hints - PrefInfo::TotalHint()); }
    void Open() {
        panel().SetUp();
        Frames(2);
    }
    std::vector<Look> Tiles() {
        std::vector<Look> looks;
        for (const auto& tile : daily().groupRewardList) looks.push_back(tile->look());
        return looks;
    }
    bool ClaimEnabled() { return daily().clampBtn->interactable; }
    bool DoubleShown() { return daily().x2RewardBtn->activeSelf(); }
    void PressClaim() {
        daily().clampBtn->Press();
        Frames(1);
    }
    std::string Countdown() {
        // A hidden countdown gets its own word, so text left in it cannot pass for a running one.
        return panel().countdownText->gameObject().activeSelf()
                   ? panel().countdownText->displayedText()
                   : "<hidden>";
    }
};

/// Seven looks: `claimed` ticked tiles, then the claimable one (or none), then future ones.
std::vector<Look> Week(int claimed, bool claimable) {
    // Week(2, true) gives two Claimed, then one Claimable, then four Future; Week(7, false) gives
    // seven Claimed.
    std::vector<Look> looks(7, Look::Future);
    for (int i = 0; i < claimed && i < 7; ++i) looks[static_cast<size_t>(i)] = Look::Claimed;
    // When a tile is claimable, `claimed` must be at most 6, as it is also the index of that tile.
    if (claimable) looks[static_cast<size_t>(claimed)] = Look::Claimable;
    return looks;
}

struct StartCase {
    const char* name;
    // The next day to claim, counted from 0. It returns to 0 after the seventh gift, and weekDone
    // then tells a finished week from a new player.
    int index;
    bool weekDone;
    std::optional<int> daysAgo;
    bool claimable;
    int claimedTiles;
};

class DailyStartTest : public DailyGiftTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(DailyStartTest, TheScreenShowsTheDayAsStored) {
    const StartCase& c = GetParam();
    // Has to come before the scene starts, since the scene works out the day from what is stored.
    Stored(c.index, c.weekDone, c.daysAgo);
    StartMainScene();
    Open();
    EXPECT_EQ(daily().canClaim(), c.claimable);
    EXPECT_EQ(ClaimEnabled(), c.claimable);
    EXPECT_EQ(DoubleShown(), c.claimable);
    EXPECT_EQ(Tiles(), Week(c.claimedTiles, c.claimable));
    EXPECT_EQ(daily().haveGift->activeSelf(), c.claimable) << "the gift badge";
    // The countdown shows exactly when there is nothing to claim.
    EXPECT_EQ(Countdown() != "<hidden>", !c.claimable);
}

// Missed days do not move the index: with two gifts taken and three days gone, day 3 is offered.
// Index 0 with the week done shows seven ticks on the same day and none the day after. Index 9
// lies outside 0 to 6 and is treated as 0. A last claim ahead of the clock offers nothing but
// keeps its ticks.
INSTANTIATE_TEST_SUITE_P(
    Days, DailyStartTest,
    ::testing::Values(StartCase{"FirstRun", 0, false, std::nullopt, true, 0},
                      StartCase{"DayOneTakenToday", 1, false, 0, false, 1},
                      StartCase{"DayTwoTheNextDay", 1, false, 1, true, 1},
                      StartCase{"ThreeDaysMissedAfterDayTwo", 2, false, 3, true, 2},
                      StartCase{"SeventhTakenToday", 0, true, 0, false, 7},
                      StartCase{"TheDayAfterTheSeventh", 0, true, 1, true, 0},
                      StartCase{"ClockBehindTheLastClaim", 3, false, -1, false, 3},
                      StartCase{"ClockBehindTheSeventh", 0, true, -2, false, 7},
                      StartCase{"DamagedIndexStartsANewWeek", 9, false, 1, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyGiftTest, TheSameDayGivesOneGiftAndCountsDownToMidnight) {
    SetHints(1);
    StartMainScene();
    Open();
    EXPECT_EQ(panel().totalHintText->displayedText(), "x1");
    EXPECT_EQ(daily().groupRewardList[0]->dayText->displayedText(), "Day 1");
    EXPECT_EQ(daily().groupRewardList[6]->rewardText->displayedText(), "x5");

    PressClaim();
    // The first press has already taken the gift, so this one must add nothing: 1 + 1 stays 2.
    PressClaim();
    daily().OnClickClaimBtn();  // even past the disabled button
    EXPECT_EQ(PrefInfo::TotalHint(), 1 + kGifts[0]);
    EXPECT_EQ(panel().totalHintText->displayedText(), "x2");
    EXPECT_EQ(PrefInfo::CurrentDailyIndex(), 1);
    EXPECT_EQ(PrefInfo::TimeLastDayLogin(), clock->Now().ToDateString());
    EXPECT_EQ(Tiles(), Week(1, false));
    EXPECT_FALSE(ClaimEnabled());
    EXPECT_FALSE(DoubleShown());
    EXPECT_EQ(Countdown(), "12:00:00") << "the test clock reads noon";
    EXPECT_FALSE(panel().claimText->gameObject().activeSelf());

    // Noon plus 3:25:07 leaves 12:00:00 - 3:25:07 = 08:34:53 until midnight. The frames after it
    // only give the text time to refresh; they do not move this clock.
    clock->Advance(3 * 3600 + 25 * 60 + 7);
    Seconds(1.1f);
    EXPECT_EQ(Countdown(), "08:34:53");
}

TEST_F(DailyGiftTest, MidnightOpensTheNextDayWhileTheScreenIsOpen) {
    Stored(1, false, 1);
    SetHints(0);
    StartMainScene();
    Open();
    PressClaim();
    EXPECT_EQ(PrefInfo::TotalHint(), kGifts[1]);
    // From noon this reaches 23:59:59, one second before the next gift; the 2 seconds added later
    // cross midnight.
    clock->Advance(12 * 3600 - 1);
    Seconds(1.1f);
    EXPECT_EQ(Countdown(), "00:00:01");
    EXPECT_FALSE(daily().canClaim());
    clock->Advance(2);
    Seconds(1.1f);
    // The day changes without reopening the panel or calling Refresh().
    EXPECT_TRUE(daily().canClaim());
    EXPECT_EQ(Tiles(), Week(2, true));
    EXPECT_EQ(Countdown(), "<hidden>");
    PressClaim();
    EXPECT_EQ(PrefInfo::TotalHint(), kGifts[1] + kGifts[2]);
}

TEST_F(DailyGiftTest, TheSeventhGiftEndsTheWeekAndTheNextDayStartsANewOne) {
    // Index 6 is the seventh day, with six gifts already taken.
    Stored(6, false, 1);
    SetHints(0);
    StartMainScene();
    Open();
    EXPECT_EQ(Tiles(), Week(6, true));
    PressClaim();
    EXPECT_EQ(PrefInfo::TotalHint(), kGifts[6]);
    // The index is back at 0 right after the claim; the completed-week flag is what keeps all
    // seven tiles ticked for the rest of the day.
    EXPECT_EQ(PrefInfo::CurrentDailyIndex(), 0);
    EXPECT_TRUE(PrefInfo::Complete7Day());
    EXPECT_EQ(Tiles(), Week(7, false));

    daily().Refresh();  // what a new start the same day works out
    EXPECT_FALSE(daily().canClaim());
    EXPECT_EQ(Tiles(), Week(7, false));

    // Five seconds past midnight: the ticks clear and day 1 is offered again.
    clock->Advance(12 * 3600 + 5);
    Seconds(1.1f);
    EXPECT_TRUE(daily().canClaim());
    EXPECT_EQ(Tiles(), Week(0, true)) << "day 1 of a new week";
    PressClaim();
    // The seventh gift and the first of the new week: 5 + 1 = 6.
    EXPECT_EQ(PrefInfo::TotalHint(), kGifts[6] + kGifts[0]);
    EXPECT_EQ(PrefInfo::CurrentDailyIndex(), 1);
}

TEST_F(DailyGiftTest, AClockTurnedBackGivesNothingUntilTheDayAfterTheLastClaim) {
    SetHints(0);
    StartMainScene();
    Open();
    PressClaim();
    ASSERT_EQ(PrefInfo::TotalHint(), kGifts[0]);
    const eng::DateTime claimedAt = clock->Now();

    clock->Set(claimedAt.AddDays(-3));
    daily().Refresh();
    Seconds(1.1f);
    EXPECT_FALSE(daily().canClaim());
    // Both claims are called directly, so the manager itself has to refuse them, not just a
    // disabled button.
    daily().OnClickClaimBtn();
    daily().OnX2Reward();
    EXPECT_EQ(PrefInfo::TotalHint(), kGifts[0]);
    // From noon three days before the claim to the midnight after it is three and a half days, or
    // 84 hours; the hours run past 24.
    EXPECT_EQ(Countdown(), "84:00:00") << "the next gift still comes the day after the claim";
    EXPECT_EQ(PrefInfo::TimeLastDayLogin(), claimedAt.ToDateString()) << "nothing is rewritten";

    clock->Set(claimedAt);
    daily().Refresh();
    EXPECT_FALSE(daily().canClaim());
    // Exactly midnight after the day of the claim, the first moment that counts as the next day.
    clock->Set(claimedAt.Date().AddDays(1));
    Seconds(1.1f);
    EXPECT_TRUE(daily().canClaim());
    EXPECT_EQ(Tiles(), Week(1, true));
}

TEST_F(DailyGiftTest, TheDoubledClaimNeedsACompletedVideoAndIsTakenOnce) {
    Stored(1, false, 1);  // day 2, worth 2 hints
    SetHints(0);
    StartMainScene();
    Open();
    eng::Button& twice = *daily().x2RewardBtn->GetComponent<eng::Button>();

    twice.Press();
    // A video that was not watched to the end gives nothing and leaves the gift open for another
    // try.
    ASSERT_TRUE(AnswerVideo(false));
    EXPECT_EQ(PrefInfo::TotalHint(), 0);
    EXPECT_TRUE(daily().canClaim());

    twice.Press();
    twice.Press();  // a second request before the first video ends
    ASSERT_TRUE(AnswerVideo(true));
    // Answers any further video until none comes, so a second one queued by the double press would
    // also be rewarded and show in the total.
    while (AnswerVideo(true)) {
    }
    // Twice the 2 hints of day 2; a second reward would have raised it further.
    EXPECT_EQ(PrefInfo::TotalHint(), 4);
    EXPECT_FALSE(ClaimEnabled());
    EXPECT_FALSE(DoubleShown());
    EXPECT_EQ(PrefInfo::CurrentDailyIndex(), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "ADS_REWARD_DAILY"), 1);
    // The plain claim is used up by the doubled one as well.
    PressClaim();
    EXPECT_EQ(PrefInfo::TotalHint(), 4);
}

TEST_F(DailyGiftTest, AVideoEndingAfterThePlainClaimGivesNothing) {
    Stored(1, false, 1);
    SetHints(0);
    StartMainScene();
    Open();
    daily().x2RewardBtn->GetComponent<eng::Button>()->Press();
    // Waits until the video is actually running, so that the plain claim falls between its start
    // and its end.
    for (int i = 0; i < 30 && ads->waitingRewarded() == 0; ++i) Frames(1);
    daily().OnClickClaimBtn();
    ASSERT_TRUE(AnswerVideo(true));
    // Only the plain 2 hints: by the time the video ends the day is already taken, and no reward
    // event is logged either.
    EXPECT_EQ(PrefInfo::TotalHint(), kGifts[1]);
    EXPECT_FALSE(Logged("ADS_REWARD_DAILY"));
}

}  // namespace

// When an interstitial may appear: the pacing table over completed main-mode levels,
// level starts since the last one, the time since the pacing reference, a rewarded video
// just before, a paying player, and broken settings.
#include <gtest/gtest.h>

#include <optional>

#include "game/core/game_mode.h"
#include "tests/game/services/ads_test_world.h"

namespace {

using adstest::HubWorld;
using pondra::PrefInfo;

// The tests ask the controller's isAllowShowInter for a decision after putting the player into an
// exact state. Given sets the completed levels, the starts since the last interstitial and the age
// of the time reference, which it dates back from the manual clock. Store, clock and controller
// are shared within a test, so each case sets again whatever the one before it changed. Tests that
// change the stored settings call LoadRule before they ask.
class InterstitialPacingTest : public HubWorld {
  protected:
    void SetUp() override {
        HubWorld::SetUp();
        BuildHub();
        Frames(2);
    }
    /// `played` main-mode levels completed; the reference `secondsAgo` (none: absent).
    void Given(int played, int countGame, std::optional<int> secondsAgo) {
        // The store keeps the highest unlocked level, one above the completed ones: ten played is
        // written as 11.
        PrefInfo::SetTotalUnlockedLevel(played + 1, pondra::GameMode::VizirIrav);
        controller->countGame = countGame;
        // This asks whether a value is present, not whether it is zero: 0 writes a reference of
        // this moment, with the whole pause ahead, while nullopt removes the key.
        if (secondsAgo)
            store.SetString(pondra::MasterAdsController::kTimeToShowAdsKey,
                            clock->Now().AddSeconds(-*secondsAgo).ToString());
        else
            store.DeleteKey(pondra::MasterAdsController::kTimeToShowAdsKey);
    }
};

TEST_F(InterstitialPacingTest, TheDefaultRulesAcrossTheTiers) {
    struct Case {
        const char* name;
        int played;
        int countGame;
        std::optional<int> secondsAgo;
        bool isReward;
        bool isIAP;
        bool allowed;
    };
    // From three completed levels on, enough starts or enough time will do. With ten done, three
    // starts pass at 0 s, while two starts fail at 44 s and pass at 45 s. A rewarded video adds 15
    // s, so 59 s fails and 60 s passes. A paying player with 40 done waits 55 s instead of 50 s
    // and gets no such addition.
    const Case cases[] = {
        {"a new player, whatever countGame says", 0, 100, std::nullopt, false, false, false},
        {"two levels done: still too early", 2, 10, std::nullopt, false, false, false},
        {"three done, three starts", 3, 3, 0, false, false, true},
        {"ten done, three starts: at once", 10, 3, 0, false, false, true},
        {"ten done, two starts, 44 s", 10, 2, 44, false, false, false},
        {"ten done, two starts, 45 s", 10, 2, 45, false, false, true},
        {"ten done, no reference yet", 10, 0, std::nullopt, false, false, true},
        {"fifteen done: two starts are enough", 15, 2, 0, false, false, true},
        {"fifteen done, one start, 44 s", 15, 1, 44, false, false, false},
        {"fifteen done, one start, 45 s", 15, 1, 45, false, false, true},
        {"35 done, 49 s", 35, 1, 49, false, false, false},
        {"35 done, 50 s", 35, 1, 50, false, false, true},
        {"60 done, 54 s", 60, 1, 54, false, false, false},
        {"60 done, 55 s", 60, 1, 55, false, false, true},
        {"500 done: the last tier, level[4] unused", 500, 1, 55, false, false, true},
        {"after a video: 45 + 15 s, 59 s", 10, 0, 59, true, false, false},
        {"after a video: 45 + 15 s, 60 s", 10, 0, 60, true, false, true},
        {"paying, 40 done: 55 s, not 50", 40, 1, 54, false, true, false},
        {"paying, 40 done, 55 s", 40, 1, 55, false, true, true},
        {"paying after a video: no reward pause", 40, 1, 55, true, true, true},
        {"not paying, 40 done, 50 s", 40, 1, 50, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Given(c.played, c.countGame, c.secondsAgo);
        // Both flags are written for each case because the controller is shared, and a flag left
        // from an earlier row would change the pause.
        controller->isReward = c.isReward;
        controller->isIAP = c.isIAP;
        EXPECT_EQ(controller->isAllowShowInter(false), c.allowed);
    }
}

TEST_F(InterstitialPacingTest, OverwriteSkipsThePacingButNeverRemovedAds) {
    // No levels, no starts and a reference of this moment fail the pacing in every respect, so
    // only the overwrite can let this through.
    Given(0, 0, 0);
    EXPECT_TRUE(controller->isAllowShowInter(true));
    PrefInfo::SetAd(false);
    // This state would pass the pacing easily, which leaves the removed advertising as the one
    // reason to refuse.
    Given(100, 100, std::nullopt);
    EXPECT_FALSE(controller->isAllowShowInter(true));
    EXPECT_FALSE(controller->isAllowShowInter(false));
}

TEST_F(InterstitialPacingTest, BrokenSettingsRefuse) {
    struct Case {
        const char* key;
        const char* value;
    };
    // The cases cover an entry that is not a number, a list that is too short, an empty list and a
    // time that cannot be parsed.
    for (const Case& c : {Case{"AdSetting_level", "3,x,35"}, Case{"AdSetting_play", "3"},
                          Case{"AdSetting_time_normal", ""}, Case{"TimeToShowAds", "yesterday"}}) {
        SCOPED_TRACE(c.key);
        store.DeleteAll();
        Given(20, 0, 1000);
        // The broken value goes in after Given, which writes TimeToShowAds itself and would
        // otherwise replace "yesterday".
        store.SetString(c.key, c.value);
        controller->LoadRule(false);
        EXPECT_FALSE(controller->isAllowShowInter(false));
    }
    store.DeleteAll();
    // This is the same state as in the loop but without a broken value, which shows that the
    // refusals above came from the settings.
    Given(20, 0, 1000);
    controller->LoadRule(false);
    EXPECT_TRUE(controller->isAllowShowInter(false)) << "good settings allow again";
}

TEST_F(InterstitialPacingTest, TheRewardPauseCountsFromFifteenSecondsAfterTheVideoStarted) {
    Given(10, 0, std::nullopt);
    controller->SetRewardUser();  // the video starts now
    // The reference lies 15 s after the start of the video and the pause is 45 + 15 = 60 s, so 74
    // s is still too early and 75 s is enough.
    clock->Advance(74);
    EXPECT_FALSE(controller->isAllowShowInter(false));
    clock->Advance(1);
    EXPECT_TRUE(controller->isAllowShowInter(false));
}

TEST_F(InterstitialPacingTest, FetchedSettingsReplaceTheDefaults) {
    store.SetString("AdSetting_level", "1,15,35,60,100");
    store.SetString("AdSetting_play", "1,2,2,2,2");
    controller->LoadRule(true);
    // The reference is this moment, so time cannot help. One level and one start pass only under
    // the new first tier, since the defaults refuse even two completed levels.
    Given(1, 1, 0);
    EXPECT_TRUE(controller->isAllowShowInter(false));
}

}  // namespace

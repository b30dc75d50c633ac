// An interstitial from request to end: shown when allowed, the waiting screen told on the
// frame after it closed, the pacing reset, reminders held while it is open, refusals.
#include <gtest/gtest.h>

#include "game/services/local_notification_manager.h"
#include "game/ui/panel/panel.h"
#include "tests/game/services/ads_test_world.h"

namespace {

using adstest::HubWorld;
using pondra::MasterAdsController;
using pondra::PrefInfo;

// Follows an interstitial through the hub, the ads controller and a fake provider, with a panel
// that notes how often and in which frame it hears of the end. Each test builds the hub, sets the
// controller's game count, requests the ad and steps frames. An accepted request raises the
// reminders' isAd flag at once, and the end of the ad lowers it, tells the panel and resets the
// pacing; a refused one leaves all of these alone.
class WaitingPanel : public pondra::Panel {
  public:
    int afterAd = 0;
    uint64_t frame = 0;
    void ShowAfterAd() override {
        ++afterAd;
        frame = world().time().frameCount;
    }
    // Empty on purpose: this panel has no contents, so the base class's step is replaced with
    // nothing.
    void PostInit() override {}
};

class InterstitialFlowTest : public HubWorld {
  protected:
    void SetUp() override {
        // The base set-up comes first, since the objects below are created in its world.
        HubWorld::SetUp();
        reminders =
            W().CreateObject("Notifications")->AddComponent<pondra::LocalNotificationManager>();
        panel = W().CreateObject("Result")->AddComponent<WaitingPanel>();
        // The stored number is the level now unlocked, one more than the completed ones: 11 means
        // ten completed.
        PrefInfo::SetTotalUnlockedLevel(11, pondra::GameMode::VizirIrav);  // ten completed
    }
    pondra::LocalNotificationManager* reminders = nullptr;
    WaitingPanel* panel = nullptr;
};

TEST_F(InterstitialFlowTest, AnAllowedInterstitialShowsThenTheScreenHearsOfItsEnd) {
    BuildHubWithAdsReady();
    controller->countGame = 3;
    ASSERT_TRUE(hub->ShowInterstitialAd(panel));
    EXPECT_TRUE(reminders->isAd) << "leaving the app for the advertisement schedules nothing";
    // The time of the last ad is written when the ad ends, not when it is requested, so the key
    // must still be absent here.
    EXPECT_FALSE(store.HasKey(MasterAdsController::kTimeToShowAdsKey));
    Frames(2);
    ASSERT_EQ(ads->open, pondra::AdFormat::Interstitial);
    EXPECT_EQ(W().time().timeScale, 0.0f);
    EXPECT_EQ(music->pitch(), 0.0f);

    // Moves the clock while the ad is open. The time stored below must equal the later one, so
    // pacing counts from the close and not from the request.
    clock->Advance(30);
    ads->CloseInterstitial();
    const uint64_t closedAt = W().time().frameCount;
    Frames(3);
    EXPECT_EQ(panel->afterAd, 1);
    EXPECT_GT(panel->frame, closedAt) << "told on a later frame, not inside the close";
    EXPECT_EQ(W().time().timeScale, 1.0f);
    EXPECT_EQ(music->pitch(), 1.0f);
    EXPECT_FALSE(reminders->isAd);
    EXPECT_EQ(controller->countGame, 0);
    EXPECT_EQ(store.GetString(MasterAdsController::kTimeToShowAdsKey), clock->Now().ToString());
    EXPECT_TRUE(Logged("ADS_INTERSTITIAL"));
    EXPECT_FALSE(controller->isAllowShowInter(false)) << "the pause starts again";
}

TEST_F(InterstitialFlowTest, RefusalsShowNothingAndLeaveRemindersOn) {
    struct Case {
        const char* name;
        int completed;
        bool adEnabled;
        bool reachable;
    };
    for (const Case& c :
         {Case{"a new player", 0, true, true}, Case{"advertising removed", 10, false, true},
          Case{"no network", 10, true, false}}) {
        SCOPED_TRACE(c.name);
        // Each case gets a new world, which leaves the pointers from SetUp or the previous case
        // dangling. The reminders and the panel are therefore created again before the hub is
        // built.
        worldPtr = std::make_unique<eng::World>();
        W().SetClock(clock);
        store.DeleteAll();
        reminders =
            W().CreateObject("Notifications")->AddComponent<pondra::LocalNotificationManager>();
        panel = W().CreateObject("Result")->AddComponent<WaitingPanel>();
        ads = std::make_shared<pondra::FakeAdProvider>();
        ads->needsNetwork = true;
        BuildHubWithAdsReady();
        // The refusing condition is set after the ad is ready and with a game count of 10, well
        // above the 3 that suffices elsewhere. Only the condition under test can then cause the
        // refusal.
        PrefInfo::SetTotalUnlockedLevel(c.completed + 1, pondra::GameMode::VizirIrav);
        PrefInfo::SetAd(c.adEnabled);
        network->reachable = c.reachable;
        controller->countGame = 10;
        EXPECT_FALSE(hub->ShowInterstitialAd(panel));
        EXPECT_FALSE(reminders->isAd);
        Frames(3);
        EXPECT_FALSE(ads->open.has_value());
        EXPECT_EQ(panel->afterAd, 0);
    }
}

TEST_F(InterstitialFlowTest, AnInterstitialThatNeverFillsStillReleasesTheWaitingScreen) {
    BuildHub();  // no fill
    Frames(3);
    controller->countGame = 3;
    // The request is accepted although no ad is loaded, so the panel is waiting and must still be
    // told. The count is reset as after a shown ad, but no ad event is logged.
    ASSERT_TRUE(hub->ShowInterstitialAd(panel));
    Frames(3);
    EXPECT_EQ(panel->afterAd, 1);
    EXPECT_EQ(controller->countGame, 0);
    EXPECT_FALSE(Logged("ADS_INTERSTITIAL"));
    EXPECT_FALSE(reminders->isAd);
}

TEST_F(InterstitialFlowTest, TheBannerAppearsFourSecondsAfterStartAndGoesWithRemoveAds) {
    BuildHubWithAdsReady();
    // 3.5 s and then 4.5 s in total enclose the four-second delay.
    Seconds(3.5f);
    EXPECT_FALSE(ads->bannerVisible);
    Seconds(1.0f);
    EXPECT_TRUE(ads->bannerVisible);
    hub->OnPurchased(std::string(pondra::kRemoveAdsId));
    EXPECT_FALSE(ads->bannerVisible);
    hub->ShowBanner();
    // Longer than the four-second delay, so a banner that was merely postponed would show up by
    // now.
    Seconds(5.0f);
    EXPECT_FALSE(ads->bannerVisible) << "removed for good";
}

}  // namespace

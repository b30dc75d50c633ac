// Rewarded videos through the hub: the answer a screen gets in each outcome, the frozen
// game and sound while a video is open, and requests that overtake each other.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/game/services/ads_test_world.h"

namespace {

using adstest::HubWorld;

// Drives the hub's rewarded-video request against a fake ad provider in a world that the tests
// step by hand. A test builds the hub, asks for a video, ends it through the provider, and then
// reads the answers, the time scale and the pitch of the two sound sources. Frames or seconds have
// to pass between these steps before an opening or an answer is looked for. Answers are mostly
// gathered in a vector, so a missing or repeated answer shows up as well as a wrong one.
class RewardedAdTest : public HubWorld {
  protected:
    /// Asks for a video and lets it open; false when it did not open.
    bool OpenVideo(std::vector<bool>& answers) {
        // The callback keeps a reference to the caller's vector, so that vector has to outlive any
        // answer still to come.
        hub->ShowRewardedAd([&answers](bool earned) { answers.push_back(earned); });
        Frames(2);
        return ads->open == pondra::AdFormat::Rewarded;
    }
};

TEST_F(RewardedAdTest, WithoutAVideoWithinHalfASecondTheAnswerIsNo) {
    BuildHub();  // the network never fills
    Frames(3);
    std::optional<bool> earned;
    hub->ShowRewardedAd([&earned](bool e) { earned = e; });
    // The two waits straddle the limit: 0.45 s is still inside the half second, and 0.45 + 0.1 =
    // 0.55 s is past it.
    Seconds(0.45f);
    EXPECT_FALSE(earned.has_value()) << "still waiting for a video";
    Seconds(0.1f);
    ASSERT_TRUE(earned.has_value());
    EXPECT_FALSE(*earned);
    EXPECT_EQ(W().time().timeScale, 1.0f);
}

TEST_F(RewardedAdTest, AVideoWatchedToTheEndPaysOnceAndTheGameStandsStillMeanwhile) {
    BuildHubWithAdsReady();
    std::vector<bool> answers;
    ASSERT_TRUE(OpenVideo(answers));
    EXPECT_EQ(W().time().timeScale, 0.0f);
    EXPECT_EQ(sfx->pitch(), 0.0f);
    EXPECT_EQ(music->pitch(), 0.0f);
    EXPECT_TRUE(controller->isReward);

    ads->FinishRewarded(true);
    Frames(2);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(W().time().timeScale, 1.0f);
    EXPECT_EQ(sfx->pitch(), 1.0f);
    EXPECT_EQ(music->pitch(), 1.0f);
    EXPECT_TRUE(Logged("ADS_REWARDED"));
    EXPECT_TRUE(Logged("ADS_REWARDS"));
    EXPECT_FALSE(hub->rewardCallBack) << "the hub forgets a callback that was paid";
    Frames(2);
    EXPECT_TRUE(ads->IsLoaded(pondra::AdFormat::Rewarded)) << "the next video is loaded";
}

TEST_F(RewardedAdTest, AVideoClosedEarlyAnswersNothing) {
    BuildHubWithAdsReady();
    std::vector<bool> answers;
    ASSERT_TRUE(OpenVideo(answers));
    ads->FinishRewarded(false);
    Seconds(1.0f);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(W().time().timeScale, 1.0f);
    EXPECT_EQ(music->pitch(), 1.0f);
    EXPECT_FALSE(Logged("ADS_REWARDED"));
}

TEST_F(RewardedAdTest, OfTwoRequestsBeforeTheAnswerOnlyTheSecondIsAnswered) {
    struct Case {
        const char* name;
        bool fill;
        bool watched;
        std::vector<bool> second;
    };
    for (const Case& c :
         {Case{"paid", true, true, {true}}, Case{"no video", false, false, {false}}}) {
        SCOPED_TRACE(c.name);
        // Provider and world are both replaced before BuildHub, so a loaded video or a pending
        // request of the previous case cannot decide this one.
        ads = std::make_shared<pondra::FakeAdProvider>();
        ads->fill = c.fill;
        worldPtr = std::make_unique<eng::World>();  // each case in its own world
        W().SetClock(clock);
        BuildHub();
        Frames(3);
        std::vector<bool> first, second;
        hub->ShowRewardedAd([&first](bool e) { first.push_back(e); });
        // No frame runs between the two calls, so the first request is still unanswered when the
        // second replaces it.
        hub->ShowRewardedAd([&second](bool e) { second.push_back(e); });
        Frames(2);
        if (c.fill) ads->FinishRewarded(c.watched);
        // One second outlasts the half-second wait, so the case without a video has its "no" by
        // now.
        Seconds(1.0f);
        EXPECT_TRUE(first.empty());
        EXPECT_EQ(second, c.second);
    }
}

TEST_F(RewardedAdTest, AShowThatFailsAnswersNoAndUnfreezes) {
    BuildHubWithAdsReady();
    std::vector<bool> answers;
    ASSERT_TRUE(OpenVideo(answers));
    ads->FailShow();
    Frames(2);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(sfx->pitch(), 1.0f);
}

TEST_F(RewardedAdTest, WithoutANetworkTheVideoIsRefused) {
    ads->needsNetwork = true;
    BuildHubWithAdsReady();
    // The connection drops after the ads are ready, so the refusal comes from the lost network and
    // not from a video that was never loaded.
    network->reachable = false;
    std::vector<bool> answers;
    EXPECT_FALSE(OpenVideo(answers));
    EXPECT_EQ(answers, std::vector<bool>{false});
}

}  // namespace

// The desktop's house advertisements on their own: loads after the delay or never, the
// interstitial's countdown before it can be closed, and a rewarded video that pays only
// when watched to the end.
#include "game/services/local_ad_provider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pondra::AdFormat;
using pondra::LocalAdProvider;
using pondra::LocalAdSettings;

// The fixture runs the provider on simulated time: `now` is the clock handed to Poll, so seconds
// of advertisement pass without waiting. Each event becomes a line in `log`, which lets the tests
// check the order of events as well as their occurrence.
class LocalAdProviderTest : public ::testing::Test {
  protected:
    // Replaces the provider but leaves `log` and `now` alone. A test that starts it again in a
    // loop has to reset both first: with `now` above zero the closing PollUntil(0.0) would not
    // poll at all.
    void Start(LocalAdSettings settings) {
        provider = std::make_unique<LocalAdProvider>(settings);
        pondra::AdProviderEvents e;
        e.initialized = [this] { log.push_back("initialized"); };
        e.loaded = [this](AdFormat f) { log.push_back(std::string("loaded ") + AdFormatName(f)); };
        e.loadFailed = [this](AdFormat f) {
            log.push_back(std::string("no fill ") + AdFormatName(f));
        };
        e.opened = [this](AdFormat f) { log.push_back(std::string("opened ") + AdFormatName(f)); };
        e.closed = [this](AdFormat f) { log.push_back(std::string("closed ") + AdFormatName(f)); };
        e.rewardEarned = [this] { log.push_back("reward"); };
        provider->Initialize(false, e);
        PollUntil(0.0);
    }
    /// Polls every 1/60 s up to `t` (real time).
    void PollUntil(double t) {
        // The 1e-9 absorbs the rounding that repeated additions of 1/60 build up. The loop leaves
        // `now` one step beyond `t`, so PollUntil(0.0) polls once at 0 and ends at 1/60, and a
        // later PollUntil(now) makes exactly one poll.
        for (; now <= t + 1e-9; now += 1.0 / 60.0) provider->Poll(now);
    }
    void ShowLoaded(AdFormat format) {
        provider->Load(format);
        // Half a second has to cover the load delay, which the callers leave at its default. If it
        // did not, the assertion below would end this helper but not the calling test.
        PollUntil(now + 0.5);
        ASSERT_TRUE(provider->Show(format));
        PollUntil(now);
    }
    std::unique_ptr<LocalAdProvider> provider;
    std::vector<std::string> log;
    double now = 0.0;
};

TEST_F(LocalAdProviderTest, LoadsAnswerAfterTheDelayOrNeverFill) {
    struct Case {
        bool noFill;
        const char* answer;
    };
    for (const Case& c : {Case{false, "loaded Rewarded"}, Case{true, "no fill Rewarded"}}) {
        SCOPED_TRACE(c.answer);
        log.clear();
        now = 0.0;
        Start({.loadDelay = 1.0, .noFill = c.noFill});
        provider->Load(AdFormat::Rewarded);
        // The last poll here is before the 1.0 s delay is over. The next one runs to 1.1, past the
        // delay even when it is counted from the first poll after Load, at 1/60.
        PollUntil(0.9);
        EXPECT_EQ(log, std::vector<std::string>{"initialized"});
        PollUntil(1.1);
        EXPECT_EQ(log, (std::vector<std::string>{"initialized", c.answer}));
        EXPECT_EQ(provider->IsLoaded(AdFormat::Rewarded), !c.noFill);
    }
}

TEST_F(LocalAdProviderTest, AnInterstitialClosesOnlyAfterItsCountdown) {
    Start({.interstitialSeconds = 5.0});
    ShowLoaded(AdFormat::Interstitial);
    ASSERT_TRUE(provider->screen().has_value());
    EXPECT_FALSE(provider->screen()->closable);
    EXPECT_FALSE(provider->Show(AdFormat::Rewarded)) << "one full-screen advertisement at a time";
    // Three of the five seconds have passed when Close is called, so it is ignored. The waits of
    // 0.1 and 2.0 that follow bring the total above 5.1 s, and the screen is then closable but
    // still open: the early Close was not remembered.
    PollUntil(now + 3.0);
    provider->Close();
    PollUntil(now + 0.1);
    EXPECT_TRUE(provider->screen().has_value()) << "the close button does not work yet";
    PollUntil(now + 2.0);
    EXPECT_TRUE(provider->screen()->closable);
    provider->Close();
    PollUntil(now + 0.1);
    EXPECT_FALSE(provider->screen().has_value());
    EXPECT_EQ(log.back(), "closed Interstitial");
    EXPECT_FALSE(provider->IsLoaded(AdFormat::Interstitial)) << "shown means used up";
}

TEST_F(LocalAdProviderTest, ARewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* name;
        double watched;
        bool paid;
    };
    // Both rounds call Close, so the time watched alone decides the reward: 14.0 s falls short of
    // the 15.0 s length and 15.1 s passes it.
    for (const Case& c : {Case{"closed early", 14.0, false}, Case{"watched", 15.1, true}}) {
        SCOPED_TRACE(c.name);
        log.clear();
        now = 0.0;
        Start({.rewardedSeconds = 15.0});
        ShowLoaded(AdFormat::Rewarded);
        EXPECT_TRUE(provider->screen()->closable) << "a video may be closed at any time";
        PollUntil(now + c.watched);
        provider->Close();
        PollUntil(now + 0.1);
        const bool paid = std::find(log.begin(), log.end(), "reward") != log.end();
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(log.back(), "closed Rewarded");
    }
}

TEST_F(LocalAdProviderTest, TheBannerShowsOnceLoadedAndHides) {
    Start({});
    // Nothing has been loaded yet, so Show refuses; the same call succeeds inside ShowLoaded.
    EXPECT_FALSE(provider->Show(AdFormat::Banner));
    ShowLoaded(AdFormat::Banner);
    EXPECT_TRUE(provider->bannerVisible());
    EXPECT_FALSE(provider->screen().has_value()) << "a banner is not full screen";
    provider->HideBanner();
    EXPECT_FALSE(provider->bannerVisible());
}

}  // namespace

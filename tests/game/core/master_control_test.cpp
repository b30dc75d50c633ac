// The service hub: one instance across scene loads, the connectivity probe over a fake
// network, links, and rewarded videos that never pay without a provider.
#include "game/core/master_control.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/services/game_services.h"
#include "game/services/master_ads_controller.h"
#include "game/services/purchaser.h"
#include "tests/game/core/game_test_world.h"

namespace {

using pondra::MasterControl;

// Starts the host without the main scene, so that a test builds its own hub. Set up the fake
// network before calling MakeHub: the hub begins a probe of its own when it starts, and that probe
// uses whatever the network says by then.
class MasterControlTest : public gametest::GameWorld {
  protected:
    void SetUp() override {
        GameWorld::SetUp();
        StartHost();
    }
    // Builds the hub below a scene object, with the advertising and purchase services as its
    // children. The waiting overlay stays outside that tree, and a second call makes `overlay`
    // point to a new one.
    MasterControl* MakeHub(const char* name = "MasterControl") {
        eng::GameObject* scene = world().CreateObject("Scene");
        eng::GameObject* hub = world().CreateObject(name, &scene->transform());
        hub->SetActive(false);  // woken up whole, as a scene wakes it
        auto* control = hub->AddComponent<MasterControl>();
        world().CreateObject("Ads", &hub->transform())->AddComponent<pondra::MasterAdsController>();
        world().CreateObject("Purchaser", &hub->transform())->AddComponent<pondra::Purchaser>();
        overlay = world().CreateObject("Please Wait");
        overlay->SetActive(false);
        control->pleaseWaitPanel = overlay;
        // Activation comes last, when the children and pleaseWaitPanel are in place; activated
        // earlier, the hub would wake without them.
        hub->SetActive(true);
        return control;
    }
    /// Runs a probe to its end (or `seconds`), returning what its callback was given.
    std::optional<bool> Probe(MasterControl& hub, bool useWaitingUI, float seconds = 20.0f) {
        std::optional<bool> answer;
        hub.CheckInternet([&answer](bool connected) { answer = connected; }, useWaitingUI);
        // One step is a sixtieth of a second, so 2.5 s allows 150 frames, and the loop ends early
        // at the first answer. An empty optional means that the callback never came, which a plain
        // false could not tell apart from "not connected".
        for (int i = 0; i < static_cast<int>(seconds * 60) && !answer; ++i) Frames(1);
        return answer;
    }
    eng::GameObject* overlay = nullptr;
};

TEST_F(MasterControlTest, WithoutANetworkTheProbeAnswersNoSoonAndStartUpGoesOn) {
    MasterControl* hub = MakeHub();
    Frames(1);
    auto answer = Probe(*hub, true, 2.5f);
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(*answer);
    EXPECT_FALSE(hub->isConnected);
    EXPECT_EQ(network->pinged.size(), 1u)
        << "the probe stopped before its ping (the best-host probe still waits)";
    EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(MasterControlTest, AnAnsweredPingAndAPageWithBytesMeanConnected) {
    // All three are set because the probe passes through them in turn: a reachable network, a ping
    // that is answered and a page that returns bytes. The other tests take one of them away.
    network->reachable = true;
    network->pingMs = 20;
    network->fetchBytes = 512;
    MasterControl* hub = MakeHub();
    Frames(1);
    auto answer = Probe(*hub, false);
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(*answer);
    EXPECT_TRUE(hub->isConnected);
    ASSERT_FALSE(network->fetched.empty());
    EXPECT_EQ(network->fetched.front(), hub->webChecks.front());
}

TEST_F(MasterControlTest, AnUnansweredPingShowsTheWaitingOverlayAndEndsInNo) {
    network->reachable = true;
    // The network counts as reachable here, so the probe does go on to its ping. The silence must
    // still end in an answer within the 20 s that Probe waits.
    network->pingMs = -1;  // never answers
    MasterControl* hub = MakeHub();
    Frames(1);
    auto answer = Probe(*hub, true);
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(*answer);
    EXPECT_TRUE(overlay->activeSelf()) << "shown while it took long; the caller hides it";
}

TEST_F(MasterControlTest, EveryWebCheckIsTriedBeforeGivingUp) {
    network->reachable = true;
    network->pingMs = 20;
    network->fetchBytes = 0;
    MasterControl* hub = MakeHub();
    Frames(1);
    // The hub's own start-up probe fetches the same pages. It is given up to 600 frames (10 s) to
    // end, and its record is cleared, so that the list checked below holds this test's fetches
    // alone.
    for (int i = 0; i < 600 && hub->isProbing(); ++i) Frames(1);  // the start-up probe
    ASSERT_FALSE(hub->isProbing());
    network->fetched.clear();
    auto answer = Probe(*hub, false);
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(*answer);
    const auto& pages = hub->webChecks;
    // The second address is tried twice, so three addresses without a byte make four fetches, in
    // exactly this order.
    EXPECT_EQ(network->fetched, (std::vector<std::string>{pages[0], pages[1], pages[1], pages[2]}));
}

TEST_F(MasterControlTest, TheFastestResolverBecomesTheBestHost) {
    network->reachable = true;
    // The quickest address is neither the first nor the last here, so position in the list cannot
    // pass for speed.
    network->pingByAddress = {{"1.1.1.1", 30}, {"8.8.8.8", 10}, {"9.9.9.9", 20}};
    MasterControl* hub = MakeHub();
    // Looked at before any frame has run, when no ping can have been measured yet.
    EXPECT_EQ(hub->bestHost, "1.1.1.1") << "the first until measured";
    Frames(5);
    EXPECT_EQ(hub->bestHost, "8.8.8.8");
}

TEST_F(MasterControlTest, ResolversFromTheSettingReplaceTheScenesAndNoneMeansOffline) {
    network->reachable = true;
    network->pingMs = 10;
    network->fetchBytes = 512;
    // Takes a copy of the installed services, changes one setting and installs it again before the
    // hub is made, so the hub starts with the new list.
    pondra::GameServices services = pondra::GameServices::Of(world());
    services.pingHosts = std::vector<std::string>{"10.0.0.53"};
    pondra::GameServices::Install(world(), services);
    MasterControl* hub = MakeHub();
    Frames(5);
    EXPECT_EQ(hub->hosts, std::vector<std::string>{"10.0.0.53"});
    EXPECT_EQ(hub->bestHost, "10.0.0.53");
    EXPECT_EQ(network->pinged, std::vector<std::string>{"10.0.0.53"});
    auto answer = Probe(*hub, false);
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(*answer);

    // Set but empty: the game is offline and pings nothing, however long it runs.
    hub->gameObject().SetActive(false);
    // The first hub has to be gone before the next one is made, because a second copy removes
    // itself while one is alive. The frame lets the destruction take effect.
    world().Destroy(&hub->gameObject());
    Frames(1);
    network->pinged.clear();
    network->fetched.clear();
    services.pingHosts = std::vector<std::string>{};
    pondra::GameServices::Install(world(), services);
    MasterControl* offline = MakeHub("Offline hub");
    ASSERT_EQ(MasterControl::Instance.get(), offline);
    answer = Probe(*offline, false);
    // Ten more seconds of frames after the probe, so that a ping or a fetch made later by the
    // running hub would be caught as well.
    Frames(600);
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(*answer);
    EXPECT_FALSE(offline->isConnected);
    EXPECT_TRUE(network->pinged.empty());
    EXPECT_TRUE(network->fetched.empty());
}

TEST_F(MasterControlTest, OneHubSurvivesSceneLoadsAndASecondCopyGoes) {
    MasterControl* hub = MakeHub();
    Frames(1);
    // A Ref turns false when its object is destroyed, which a raw pointer cannot show. Both hubs
    // are watched this way, since one of them must go and the other must stay.
    eng::Ref<MasterControl> first = hub;
    MasterControl* second = MakeHub("MasterControl copy");
    eng::Ref<MasterControl> copy = second;
    Frames(1);
    EXPECT_FALSE(copy);
    // MakeHub puts the hub below a scene object, so it outlives the unloading only if it has taken
    // itself out of the scene.
    world().UnloadScene();
    Frames(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(MasterControl::Instance.get(), first.get());
    EXPECT_TRUE(first->isInit);
}

TEST_F(MasterControlTest, OnlyWebAndMailLinksAreOpened) {
    MasterControl* hub = MakeHub();
    Frames(1);
    for (const char* link :
         {"https://example.org/pondra", "mailto:team@example.org", "http://example.org"})
        hub->OpenURL(link);
    // Refused here are other schemes, a web address with a space or a quote in it, and an empty
    // string. The exact comparison below proves both halves: the three good links were opened in
    // order and none of these was.
    for (const char* link : {"javascript:alert(1)", "file:///etc/passwd", "http://a b",
                             "https://x\";rm -rf /", "intent://x", ""})
        hub->OpenURL(link);
    EXPECT_EQ(links->opened,
              (std::vector<std::string>{"https://example.org/pondra", "mailto:team@example.org",
                                        "http://example.org"}));
}

TEST_F(MasterControlTest, WithoutAnAdNetworkARewardedVideoAnswersNoAfterHalfASecond) {
    pondra::GameServices::Install(world(), pondra::GameServices::Offline());
    MasterControl* hub = MakeHub();
    Frames(1);
    std::optional<bool> earned;
    hub->ShowRewardedAd([&earned](bool e) { earned = e; });
    // The answer is put off: nothing at 0.4 s, and a plain no by 0.6 s. The optional keeps "not
    // answered yet" apart from "not earned".
    Seconds(0.4f);
    EXPECT_FALSE(earned.has_value());
    Seconds(0.2f);
    ASSERT_TRUE(earned.has_value());
    EXPECT_FALSE(*earned);
}

}  // namespace

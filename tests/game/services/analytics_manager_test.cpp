// The analytics manager in a running world: level tags, the delayed send, the remote
// fetch and the session events.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/store/memory_store.h"
#include "game/core/pref_info.h"
#include "game/services/analytics.h"
#include "game/services/analytics_manager.h"
#include "game/services/reporting_services.h"

namespace pondra {
namespace {
// Drives the analytics manager frame by frame in a real world whose services are a recording
// analytics, a scripted HTTP client and an in-memory store. SetUp binds the store to PrefInfo and
// installs the services, then the test prepares stored values or the remote answer and only then
// calls StartManager. Run moves game time on, so each delay is checked by counting the event
// shortly before and shortly after it is due.
constexpr float kFrame = 1.0f / 60;

TEST(LevelTagTest, ThreeDigitsUpToNinetyNineThenThePlainNumber) {
    // The cases sit on both sides of each change in width: 99 still gets a leading zero, 100 needs
    // none, and 1000 keeps its fourth digit.
    const std::pair<int, const char*> cases[] = {{0, "000"},    {7, "007"},   {45, "045"},
                                                 {99, "099"},   {100, "100"}, {275, "275"},
                                                 {1000, "1000"}};
    for (const auto& [level, tag] : cases)
        EXPECT_EQ(AnalyticsManager::GetLevel(level), tag) << level;
}

class AnalyticsManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Registry::Global().Register<AnalyticsManager>();
        PrefInfo::Bind(&store, &clock);
        http = std::make_shared<ScriptedHttpClient>();
        // The lambda reads remoteAnswer when a request arrives, so a test can replace the answer
        // after SetUp as long as it does so before the fetch.
        http->answer = [this](const ScriptedHttpClient::Request&) { return remoteAnswer; };
        ReportingServices services;
        services.analytics = analytics;
        services.remoteSettings =
            std::make_shared<RemoteSettings>(http, "http://settings.invalid/");
        ReportingServices::Install(world, services);
    }
    void TearDown() override {
        if (managerObject) world.Destroy(managerObject);
        // This frame runs after Destroy while PrefInfo still points at the store and the clock.
        // The binding goes last, because both objects die with the fixture.
        world.Frame(kFrame);
        PrefInfo::Bind(nullptr, nullptr);
    }
    AnalyticsManager& StartManager() {
        managerObject = world.CreateObject("AnalyticsManager");
        auto* manager = managerObject->AddComponent<AnalyticsManager>();
        manager->Init();
        return *manager;
    }
    void Run(float seconds) {
        // Steps whole frames, so 0.5 s is about 30 of them, and float rounding can shift the count
        // by one. Tests therefore keep a margin around a delay instead of hitting it exactly.
        for (float t = 0; t < seconds; t += kFrame) world.Frame(kFrame);
    }
    size_t Count(const std::string& name) const {
        const auto names = analytics->Names();
        return static_cast<size_t>(std::count(names.begin(), names.end(), name));
    }

    eng::MemoryStore store;
    eng::ManualClock clock;
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<ScriptedHttpClient> http;
    // The fetched value is text, "20", yet the tests read it back from the store as the number 20.
    HttpResponse remoteAnswer{200, R"({"level_show_rate": "20"})", ""};
    // Declared after the store, the clock and the analytics, so it is destroyed before them and
    // its components cannot outlive what they use.
    eng::World world;
    eng::GameObject* managerObject = nullptr;
};

TEST_F(AnalyticsManagerTest, GameEventsAreSentASecondAfterTheyAreLogged) {
    StartManager();
    Run(0.5f);
    // Drops whatever the start itself sent, so that back() below is the event logged here.
    analytics->events.clear();
    Analytics::Log("LEVEL_WIN_007");
    // 0.9 s is just short of the one-second delay; the 0.2 s that follow bring the total to 1.1 s.
    Run(0.9f);
    EXPECT_EQ(Count("LEVEL_WIN_007"), 0u);
    Run(0.2f);
    EXPECT_EQ(Count("LEVEL_WIN_007"), 1u);
    EXPECT_TRUE(analytics->events.back().parameters.empty());
}

TEST_F(AnalyticsManagerTest, AnEventLoggedDuringPauseIsSentAfterResume) {
    StartManager();
    Run(0.5f);
    // With the scale at 0 the frames still run but game time stands still, so 3 s of frames do not
    // use up the delay. After the resume it needs its second of game time.
    world.SetTimeScale(0.0f);
    Analytics::Log("Panel_LanguageOpen");
    Run(3.0f);
    EXPECT_EQ(Count("Panel_LanguageOpen"), 0u);
    world.SetTimeScale(1.0f);
    Run(1.1f);
    EXPECT_EQ(Count("Panel_LanguageOpen"), 1u);
}

TEST_F(AnalyticsManagerTest, AServiceThatNeverGetsReadyStillGetsTheEventAfterFiveSeconds) {
    // Set before StartManager, because Init already runs in there.
    analytics->readyAfterInitialize = false;
    auto& manager = StartManager();
    manager.LogEvent("REWARDAD_SHOP");
    // The two runs add up to 5.2 s and so enclose the five-second limit: nothing at 4.8 s, the
    // event by 5.2 s.
    Run(4.8f);
    EXPECT_EQ(Count("REWARDAD_SHOP"), 0u);
    Run(0.4f);
    EXPECT_EQ(Count("REWARDAD_SHOP"), 1u);
    EXPECT_FALSE(manager.check);  // the fetch waits for a ready service
    EXPECT_TRUE(http->requests.empty());
}

TEST_F(AnalyticsManagerTest, TheThirdStartCountsSessionTwoAndStoresTheFetchedValues) {
    // The event carries the count found in the store and the store then moves on by one: 2 gives
    // COUNT_SESSION_002 and leaves 3 behind.
    store.SetInt("CountSession", 2);
    store.SetInt("TotalUnlockedLevel_VizirIrav", 42);
    bool rulesReloaded = false;
    auto& manager = StartManager();
    // Reading the store inside the callback proves the order: the fetched values must already be
    // written when the callback fires.
    manager.onRemoteApplied = [&] { rulesReloaded = store.GetInt("level_show_rate") == 20; };
    Run(0.2f);
    EXPECT_TRUE(manager.check);
    EXPECT_TRUE(manager.isFetchedCompleted);
    EXPECT_TRUE(rulesReloaded);
    EXPECT_EQ(store.GetInt("CountSession"), 3);
    ASSERT_EQ(Count("LEVEL_MAX"), 1u);  // at once
    const auto& levelMax = analytics->events.back();
    EXPECT_EQ(levelMax.parameters, (EventParameters{{"LEVEL_MAX", "042"}}));
    // LEVEL_MAX was there after 0.2 s, while the session event takes the delayed path and needs
    // the extra second.
    Run(1.1f);
    EXPECT_EQ(Count("COUNT_SESSION_002"), 1u);
}

TEST_F(AnalyticsManagerTest, AFailedFetchKeepsTheStoreAndLogsNoSession) {
    // Replaced before the manager starts, so the first fetch already gets the 503. The session
    // count depends on a successful fetch, which is why its key must stay absent.
    remoteAnswer = HttpResponse{503, "", ""};
    store.SetInt("level_show_rate", 12);
    auto& manager = StartManager();
    Run(2.0f);
    EXPECT_EQ(manager.lastFetchStatus, FetchStatus::Failed);
    EXPECT_FALSE(manager.check);
    EXPECT_EQ(store.GetInt("level_show_rate"), 12);
    EXPECT_FALSE(store.HasKey("CountSession"));
    EXPECT_EQ(Count("LEVEL_MAX"), 0u);
}

TEST(AnalyticsManagerWithoutService, LeavesAnotherListenerOfAnalyticsInPlace) {
    eng::Registry::Global().Register<AnalyticsManager>();
    std::vector<std::string> heard;
    Analytics::SetSink([&](const std::string& e) { heard.push_back(e); });
    {
        eng::World world;
        // No services are installed in this world, so the manager has nothing to send to and must
        // not replace the sink set above.
        world.CreateObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
        Analytics::Log("ONCLICK_IQMODE");
    }
    // The sink refers to the local vector, so it is removed before the vector goes out of scope.
    Analytics::SetSink(nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"ONCLICK_IQMODE"}));
}

TEST_F(AnalyticsManagerTest, CohortEventsOncePerInstall) {
    store.SetString("AdSetting_level", "2,15,35,60,100");
    store.SetString("AdSetting_time_normal", "40,40,40,40,40");
    // Only the US value is stored. The Indian one is absent and is reported as 0, hence
    // User_IN_NewLV_0 below.
    store.SetInt("US_NewLV", 3);
    store.SetInt("trackRamadan", 1);
    auto& manager = StartManager();
    manager.LogCohortEvents();
    // The second call must add nothing to the cohort events: the track flags in the store mark
    // them as sent, and a count of 1 after two calls shows it.
    manager.LogCohortEvents();
    Run(1.1f);
    EXPECT_EQ(Count("User_InterAd_Default"), 2u);
    EXPECT_EQ(Count("User_US_NewLV_3"), 1u);
    EXPECT_EQ(Count("User_IN_NewLV_0"), 1u);
    EXPECT_EQ(Count("User_Home_Building_0"), 1u);
    EXPECT_EQ(Count("User_Remote_Ramadan_0"), 0u);  // its flag was already set
    EXPECT_EQ(store.GetInt("trackNewLevel"), 1);
    EXPECT_EQ(store.GetInt("trackNewBuilding"), 1);
}

}  // namespace
}  // namespace pondra

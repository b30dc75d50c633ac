// The analytics manager: delayed sends, remote fetch, session events.
#include "game/services/analytics_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/pref_info.h"
#include "game/services/analytics.h"

namespace pondra {
namespace {
// Collects the game's events into a delayed send and brings fetched remote settings into the store
// once per run. Start launches two sequences that hand over through flags: Update sets isReady
// once the service reports it, which lets FetchWhenReady start the fetch, and a successful fetch
// sets check, which lets ApplyWhenFetched store the values and log the session. Nothing moves
// until Init has been called, and after a failed fetch ApplyWhenFetched keeps waiting, so no
// session is logged. Events take a separate path: each LogEvent starts a sequence of its own,
// while SendEvent goes to the service directly.
constexpr float kSendDelaySeconds = 1.0f;
constexpr float kReadyBudgetSeconds = 4.0f;

const char* StatusText(FetchStatus status) {
    switch (status) {
        case FetchStatus::NotStarted:
            return "NOT STARTED";
        case FetchStatus::Pending:
            return "PENDING";
        case FetchStatus::Succeeded:
            return "SUCCESS";
        case FetchStatus::Failed:
            return "FAIL TO LOAD";
    }
    return "";
}
}  // namespace

void AnalyticsManager::Reflect(eng::TypeBuilder<AnalyticsManager>& t) {
    t.Method("Init", &AnalyticsManager::Init)
        .Method("LogEvent", &AnalyticsManager::LogEvent)
        .Method("LogSession", &AnalyticsManager::LogSession);
}

IAnalyticsService* AnalyticsManager::Service() const {
    return world().GetService<IAnalyticsService>();
}
RemoteSettings* AnalyticsManager::Remote() const {
    return world().GetService<RemoteSettings>();
}

void AnalyticsManager::Awake() {
    // The first manager to wake keeps the Instance slot; a later one leaves here without touching
    // the sink, and its Start launches no sequences.
    if (Instance && Instance.get() != this) return;
    Instance = this;
    // With an analytics service every Analytics::Log of the game takes the delayed send;
    // without one (tests that listen to Analytics themselves) the sink is left alone. The
    // handle keeps a destroyed manager from being called.
    if (!Service()) return;
    installedSink_ = true;
    eng::Ref<AnalyticsManager> self = this;
    Analytics::SetSink([self](const std::string& event) {
        if (self)
            self->LogEvent(event);
        else
            eng::LogDebug("analytics: ", event);
    });
}

void AnalyticsManager::OnDestroy() {
    if (Instance.get() != this) return;
    // The sink is cleared only if this manager installed it, so one set by somebody else survives.
    if (installedSink_) Analytics::SetSink(nullptr);
    Instance = nullptr;
}

void AnalyticsManager::Start() {
    if (Instance.get() != this) return;
    StartSequence(FetchWhenReady());
    StartSequence(ApplyWhenFetched());
}

void AnalyticsManager::Init() {
    isReady = false;
    eng::LogInfo("analytics: starting");
    if (auto* service = Service()) service->Initialize();
}

void AnalyticsManager::Update() {
    auto* service = Service();
    if (service) {
        service->Poll(world().time().unscaledTime);
        // Readiness latches: the service is asked only until it first says yes, and Init clears
        // the flag to start over.
        if (!isReady && service->IsReady()) {
            isReady = true;
            eng::LogInfo("analytics: ready");
        }
    }
    if (auto* remote = Remote()) remote->Poll();
}

eng::Sequence AnalyticsManager::FetchWhenReady() {
    co_await eng::WaitUntil([this] { return isReady; });
    auto* remote = Remote();
    if (!remote) {
        lastFetchStatus = FetchStatus::Failed;
        eng::LogInfo("FAIL TO LOAD");
        co_return;
    }
    remote->StartFetch();
    // The remote settings are looked up again on every check, because the service may disappear
    // while the fetch runs; that ends the wait and counts as a failure.
    co_await eng::WaitUntil([this] {
        auto* r = Remote();
        return !r || r->Status() != FetchStatus::Pending;
    });
    lastFetchStatus = Remote() ? Remote()->Status() : FetchStatus::Failed;
    if (lastFetchStatus == FetchStatus::Succeeded)
        check = true;
    else
        eng::LogInfo(StatusText(lastFetchStatus));
}

eng::Sequence AnalyticsManager::ApplyWhenFetched() {
    co_await eng::WaitUntil([this] { return check; });
    if (auto* remote = Remote()) {
        const int written = remote->ApplyTo(PrefInfo::Store());
        eng::LogInfo("remote settings: ", written, " values stored");
    }
    isFetchedCompleted = true;
    // The order matters: the callback must find the new values already in the store, and the
    // session is logged last.
    if (onRemoteApplied) onRemoteApplied();
    LogSession();
}

void AnalyticsManager::LogEvent(const std::string& eventName) {
    eng::LogDebug("LOG ", eventName);
    StartSequence(DoLogEvent(eventName));
}

// The name is taken by value because the sequence outlives the caller's string. With the constants
// above, an event leaves after 1 second if the service is ready, and after about 5 seconds at the
// latest if it is not.
eng::Sequence AnalyticsManager::DoLogEvent(std::string eventName) {
    co_await eng::Wait(kSendDelaySeconds);
    // A service that never gets ready still receives the event once the budget is spent.
    float budget = kReadyBudgetSeconds;
    while (!isReady && budget > 0.0f) {
        co_await eng::NextFrame();
        budget -= world().time().deltaTime;
    }
    SendEvent(eventName);
}

void AnalyticsManager::SendEvent(const std::string& eventName, const EventParameters& parameters) {
    eng::LogDebug("LOG EVENT:", eventName);
    if (auto* service = Service()) service->Send(eventName, parameters);
}

std::string AnalyticsManager::GetLevel(int level) {
    return Analytics::LevelTag(level);
}

void AnalyticsManager::LogLevel(int level, GameMode mode) {
    // Both names go through the global sink, so they get the delayed send. Level 7 in a mode
    // numbered 1 gives "LEVEL_PLAY_MODE_1_007" and "LEVEL_PLAY_007".
    Analytics::Log("LEVEL_PLAY_MODE_" + std::to_string(ModeNumber(mode)) + "_" + GetLevel(level));
    Analytics::Log("LEVEL_PLAY_" + GetLevel(level));
}

void AnalyticsManager::LogSession() {
    auto& store = PrefInfo::Store();
    // The count is read before it is raised, so the first session is tagged "000" and leaves 1 in
    // the store.
    const int count = store.GetInt("CountSession", 0);
    LogEvent("COUNT_SESSION_" + GetLevel(count));
    store.SetInt("CountSession", count + 1);
    const std::string levelMax = GetLevel(PrefInfo::GetTotalUnlockedLevel(GameMode::VizirIrav));
    SendEvent("LEVEL_MAX", {{"LEVEL_MAX", levelMax}});
    eng::LogInfo("LOG SESSION: ", count, " ", levelMax);
}

void AnalyticsManager::LogCohortEvents() {
    auto& store = PrefInfo::Store();
    const bool defaultRules =
        store.GetString("AdSetting_level", "3,15,35,60,100") == "2,15,35,60,100" &&
        store.GetString("AdSetting_time_normal", "45,45,50,55,55") == "40,40,40,40,40";
    LogEvent(defaultRules ? "User_InterAd_Default" : "User_InterAd_New");
    struct OnceEvent {
        const char* flag;
        std::vector<std::pair<const char*, const char*>> events;  // prefix, group key
    };
    const OnceEvent once[] = {
        {"trackNewLevel", {{"User_US_NewLV_", "US_NewLV"}, {"User_IN_NewLV_", "IN_NewLV"}}},
        {"trackNewBuilding", {{"User_Home_Building_", "Home_Building"}}},
        {"trackRamadan", {{"User_Remote_Ramadan_", "Remote_Ramadan"}}},
    };
    for (const auto& entry : once) {
        // A flag of 1 means the group was already logged on this install. It is set once the
        // events are handed to the delayed send, not when they are delivered. A group key that is
        // not stored gives the suffix 0.
        if (store.GetInt(entry.flag, 0) == 1) continue;
        for (const auto& [prefix, group] : entry.events)
            LogEvent(prefix + std::to_string(store.GetInt(group, 0)));
        store.SetInt(entry.flag, 1);
    }
}

}  // namespace pondra

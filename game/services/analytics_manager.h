// The analytics side of the service hub: names and sends the game's events (every
// Analytics::Log lands here), fetches the remote settings and logs the session.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "game/core/game_mode.h"
#include "game/services/analytics_service.h"
#include "game/services/remote_settings.h"

namespace pondra {

/// Finds the analytics service and the remote settings through the world's services
/// (IAnalyticsService, RemoteSettings), which must be provided before it wakes up. Without
/// a service Analytics::Log keeps whatever sink it had and the manager's own sends reach
/// only the debug log; without remote settings the fetch fails, leaving the stored
/// settings in force.
class AnalyticsManager : public eng::Component {
  public:
    static inline eng::Ref<AnalyticsManager> Instance;

    /// The analytics service is initialised.
    bool isReady = false;
    /// The remote fetch completed successfully.
    bool check = false;
    /// The fetched values were copied into the store.
    bool isFetchedCompleted = false;
    FetchStatus lastFetchStatus = FetchStatus::NotStarted;
    /// Runs after the fetched values are stored, before the session is logged: the
    /// advertising controller's rule reload goes here.
    std::function<void()> onRemoteApplied;

    void Init();
    /// Writes "LOG " + name to the debug log and sends the event after the delayed send.
    void LogEvent(const std::string& eventName);
    /// "LEVEL_PLAY_MODE_" + mode number + "_" + level tag, then "LEVEL_PLAY_" + level tag.
    static void LogLevel(int level, GameMode mode);
    /// The level as three digits with leading zeros ("007"), the plain number from 100.
    static std::string GetLevel(int level);
    /// "COUNT_SESSION_" + tag of the session count (delayed), then "LEVEL_MAX" at once.
    void LogSession();
    /// Sends straight to the service, bypassing the delay (impressions, "LEVEL_MAX").
    void SendEvent(const std::string& eventName, const EventParameters& parameters = {});
    /// The cohort events after a fetch: default or new ad rules, then the once-per-install
    /// group events guarded by their store flags.
    void LogCohortEvents();

    static void Reflect(eng::TypeBuilder<AnalyticsManager>& t);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    eng::Sequence DoLogEvent(std::string eventName);
    eng::Sequence FetchWhenReady();
    eng::Sequence ApplyWhenFetched();
    IAnalyticsService* Service() const;
    RemoteSettings* Remote() const;
    bool installedSink_ = false;
};

}  // namespace pondra

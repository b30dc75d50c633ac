// The analytics, remote-settings and notification services of a run, chosen at start-up
// and handed to the world, where the analytics and notification managers find them.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/clock.h"
#include "game/services/analytics_service.h"
#include "game/services/http_client.h"
#include "game/services/notifications.h"
#include "game/services/remote_settings.h"

namespace eng {
class KeyValueStore;
class World;
}  // namespace eng

namespace pondra {

struct ReportingServices {
    std::shared_ptr<IAnalyticsService> analytics;
    std::shared_ptr<RemoteSettings> remoteSettings;
    std::shared_ptr<INotificationCenter> notifications;

    /// libcurl uploads to $PONDRA_ANALYTICS_URL with the event log beside the progress
    /// store, remote settings from $PONDRA_REMOTE_SETTINGS_URL, libnotify reminders kept
    /// in `store`. `loopbackOnly`: the uploads and fetches reach this machine only.
    /// In the browser: fetch() uploads only when $PONDRA_ANALYTICS_URL is set, remote
    /// settings the same, and no reminders.
    static ReportingServices Desktop(eng::KeyValueStore& store,
                                     const std::filesystem::path& storeFile, eng::DateTime now,
                                     bool loopbackOnly = false);

    /// Provides each service to the world for as long as it lives; the world's end is the
    /// game's quit, when unsent events are flushed or kept on disk.
    static ReportingServices& Install(eng::World& world, ReportingServices services);
};

}  // namespace pondra

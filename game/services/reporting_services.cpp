// Choosing and keeping the reporting services.
#include "game/services/reporting_services.h"

#include "engine/core/world.h"
#include "engine/core/world_system.h"

namespace pondra {
namespace {
// Builds the set of reporting services for the platform and publishes it in a world. Desktop
// creates the services, and Install moves them into a holder that lives in the world as a system,
// then registers each one present under its interface. The world is given raw pointers, so the
// holder is what keeps those services alive while they are registered. A service left null is
// skipped throughout.
class ReportingServicesHolder final : public eng::WorldSystem {
  public:
    explicit ReportingServicesHolder(ReportingServices s) : services(std::move(s)) {}
    // Analytics is shut down explicitly because it is shared: another owner could keep the object
    // alive after the holder is gone.
    ~ReportingServicesHolder() override {
        if (services.analytics) services.analytics->Shutdown();
    }
    ReportingServices services;
};
}  // namespace

ReportingServices ReportingServices::Desktop(eng::KeyValueStore& store,
                                             const std::filesystem::path& storeFile,
                                             eng::DateTime now, bool loopbackOnly) {
    ReportingServices s;
#ifdef __EMSCRIPTEN__
    // The page: analytics only towards a configured server (no event log of its own in the
    // browser's storage), and no reminders, which a page cannot show once it is closed.
    (void)store;
    (void)now;
    (void)storeFile;
    (void)loopbackOnly;  // a page opens no sockets of its own
    // One client serves both analytics and the remote settings.
    auto http = std::make_shared<BrowserHttpClient>();
    AnalyticsUploadSettings analytics = AnalyticsUploadSettings::FromEnvironment({});
    if (!analytics.endpoint.empty())
        s.analytics = std::make_shared<DesktopAnalytics>(std::move(analytics), http);
#else
    auto http = std::make_shared<CurlHttpClient>(loopbackOnly);
    s.analytics = std::make_shared<DesktopAnalytics>(
        AnalyticsUploadSettings::FromEnvironment(storeFile), http);
    // The centre keeps a reference to the store, so the store must outlive these services.
    s.notifications = std::make_shared<DesktopNotificationCenter>(store, now);
#endif
    s.remoteSettings = RemoteSettings::FromEnvironment(http);
    return s;
}

ReportingServices& ReportingServices::Install(eng::World& world, ReportingServices services) {
    // The old services are withdrawn before the assignment below, which may destroy them and would
    // leave the world with dangling pointers.
    if (auto* old = world.GetSystem<ReportingServicesHolder>()) {
        if (old->services.analytics)
            world.WithdrawService<IAnalyticsService>(old->services.analytics.get());
        if (old->services.remoteSettings)
            world.WithdrawService<RemoteSettings>(old->services.remoteSettings.get());
        if (old->services.notifications)
            world.WithdrawService<INotificationCenter>(old->services.notifications.get());
        old->services = std::move(services);
    }
    auto* holder = world.GetSystem<ReportingServicesHolder>();
    // The argument is moved from here only if no holder existed; otherwise it was already moved
    // into the old one above.
    if (!holder) holder = &world.AddSystem<ReportingServicesHolder>(std::move(services));
    // Pointers are taken from the holder, since the argument is empty by now.
    if (holder->services.analytics)
        world.ProvideService<IAnalyticsService>(holder->services.analytics.get());
    if (holder->services.remoteSettings)
        world.ProvideService<RemoteSettings>(holder->services.remoteSettings.get());
    if (holder->services.notifications)
        world.ProvideService<INotificationCenter>(holder->services.notifications.get());
    // This refers to the holder's own set, which a later Install replaces in place.
    return holder->services;
}

}  // namespace pondra

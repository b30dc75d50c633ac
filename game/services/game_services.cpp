// Choosing and keeping the outside services.
#include "game/services/game_services.h"

#include "engine/core/world.h"
#include "engine/core/world_system.h"

namespace pondra {
namespace {
/// Keeps the services alive exactly as long as the world.
class ServicesHolder final : public eng::WorldSystem {
  public:
    explicit ServicesHolder(GameServices s) : services(std::move(s)) {}
    GameServices services;
};
}  // namespace

GameServices GameServices::Desktop() {
    GameServices s;
    s.ads = std::make_shared<DesktopAdProvider>();
    s.connectivity = std::make_shared<DesktopConnectivity>();
    s.urlOpener = std::make_shared<DesktopUrlOpener>();
    s.isAppInstalled = [](const std::string&) { return false; };  // no other apps' packages here
    return s;
}

GameServices GameServices::Offline() {
    GameServices s;
    s.ads = std::make_shared<DesktopAdProvider>();
    s.connectivity = std::make_shared<OfflineConnectivity>();
    s.urlOpener = std::make_shared<LoggingUrlOpener>();
    s.isAppInstalled = [](const std::string&) { return false; };
    return s;
}

GameServices& GameServices::Install(eng::World& world, GameServices services) {
    // Every slot left empty gets its offline stand-in, so callers never meet a null.
    GameServices fallback = Offline();
    if (!services.ads) services.ads = fallback.ads;
    if (!services.connectivity) services.connectivity = fallback.connectivity;
    if (!services.urlOpener) services.urlOpener = fallback.urlOpener;
    if (!services.isAppInstalled) services.isAppInstalled = fallback.isAppInstalled;
    if (auto* holder = world.GetSystem<ServicesHolder>()) {
        holder->services = std::move(services);
        return holder->services;
    }
    auto& holder = world.AddSystem<ServicesHolder>(std::move(services));
    world.ProvideService<GameServices>(&holder.services);
    return holder.services;
}

GameServices& GameServices::Of(eng::World& world) {
    if (auto* services = world.GetService<GameServices>()) return *services;
    return Install(world, Offline());
}

}  // namespace pondra

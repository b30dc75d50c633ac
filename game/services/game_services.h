// The outside services the game talks to (advertising, connectivity, links, installed
// apps), chosen at start-up and handed to the world, so a test can put fakes in their place.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/services/ad_provider.h"
#include "game/services/connectivity.h"
#include "game/services/url_opener.h"

namespace eng {
class World;
}

namespace pondra {

struct GameServices {
    std::shared_ptr<IAdProvider> ads;
    std::shared_ptr<IConnectivity> connectivity;
    std::shared_ptr<IUrlOpener> urlOpener;
    /// Whether an app with that bundle id is installed; empty answers false.
    std::function<bool(const std::string& bundleId)> isAppInstalled;

    /// The real desktop services.
    static GameServices Desktop();
    /// Services that never touch the network or the desktop: what a world without any gets.
    static GameServices Offline();

    /// The world's services (see Install), or the offline ones when none were installed.
    static GameServices& Of(eng::World& world);
    /// Gives the world its services; they live as long as the world.
    static GameServices& Install(eng::World& world, GameServices services);
};

}  // namespace pondra

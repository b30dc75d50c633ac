// The outside services the game talks to (advertising, purchases, consent, connectivity,
// links, installed apps), chosen at start-up and handed to the world, so a test can put
// fakes in their place.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/ad_provider.h"
#include "game/services/connectivity.h"
#include "game/services/consent_service.h"
#include "game/services/local_ad_provider.h"
#include "game/services/purchase_store.h"
#include "game/services/url_opener.h"

namespace eng {
class World;
}

namespace pondra {

/// Which advertising and store a desktop run uses; from the command line or the
/// environment (PONDRA_ADS=local|none, PONDRA_AD_FILL_DELAY=<s>, PONDRA_AD_NO_FILL=1,
/// PONDRA_PURCHASES=local|none, PONDRA_PING_HOSTS=<address>,...).
struct ServiceSettings {
    /// "local": our own house advertisements; "none": no advertising network at all.
    std::string ads = "local";
    LocalAdSettings localAds;
    /// "local": our own store with its confirmation dialog; "none": nothing is for sale.
    std::string purchases = "local";
    /// $PONDRA_PING_HOSTS (comma-separated): the resolvers the connectivity probe pings
    /// instead of the main scene's list; set but empty, the game stays offline and pings
    /// nothing. Unset, the scene's list is used.
    std::optional<std::vector<std::string>> pingHosts;
    /// Reach nothing but this machine (headless runs, tools and tests).
    bool loopbackOnly = false;

    static ServiceSettings FromEnvironment();
    /// Reads one "--ads", "--ad-fill-delay", "--ad-no-fill" or "--purchases" option at
    /// args[i] (advancing i past its value); false when args[i] is none of them. `error`
    /// is set for a bad value.
    bool ParseOption(const std::vector<std::string>& args, size_t& i, std::string& error);
};

struct GameServices {
    std::shared_ptr<IAdProvider> ads;
    std::shared_ptr<IPurchaseStore> purchases;
    std::shared_ptr<IConsentService> consent;
    std::shared_ptr<IConnectivity> connectivity;
    std::shared_ptr<IUrlOpener> urlOpener;
    /// Whether an app with that bundle id is installed; empty answers false.
    std::function<bool(const std::string& bundleId)> isAppInstalled;
    /// The connectivity probe's resolvers, when they replace the scene's (see
    /// ServiceSettings::pingHosts); an empty list means offline.
    std::optional<std::vector<std::string>> pingHosts;

    /// The real desktop services.
    static GameServices Desktop(
        const ServiceSettings& settings = ServiceSettings::FromEnvironment());
    /// Services that never touch the network or the desktop and never ask the player
    /// anything: what a world without any gets.
    static GameServices Offline();

    /// The world's services (see Install), or the offline ones when none were installed.
    static GameServices& Of(eng::World& world);
    /// Gives the world its services; they live as long as the world.
    static GameServices& Install(eng::World& world, GameServices services);
};

}  // namespace pondra

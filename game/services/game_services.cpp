// Choosing and keeping the outside services.
#include "game/services/game_services.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/excerpt.h"
#include "engine/core/float_chars.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/core/world_system.h"
#include "game/services/http_connectivity.h"
#include "game/services/local_purchase_store.h"

namespace pondra {
namespace {
/// Keeps the services alive exactly as long as the world.
class ServicesHolder final : public eng::WorldSystem {
  public:
    // The holder owns the one GameServices object of a world. Install hands out references to this
    // member and registers its address, so the object must stay in place while the holder lives.
    explicit ServicesHolder(GameServices s) : services(std::move(s)) {}
    GameServices services;
};

// A fill delay past this is a slip, not a test of a slow network.
constexpr double kMaxFillDelaySeconds = 3600.0;

/// Seconds in 0..kMaxFillDelaySeconds; "nan", "inf" and the like are refused.
bool ParseSeconds(const std::string& text, double& out) {
    // The value is parsed into a local first, so a refused text leaves `out` as it was and the
    // caller keeps its earlier setting.
    double value = 0.0;
    auto r = eng::FloatFromChars(text.data(), text.data() + text.size(), value);
    // The parse must use up the whole text: for "12s" it stops at the "s", short of the end, and
    // the text is refused. The finite test is needed because NaN compares false with both bounds
    // and would slip past them.
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() ||
        !std::isfinite(value) || value < 0.0 || value > kMaxFillDelaySeconds)
        return false;
    out = value;
    return true;
}
/// "1.1.1.1, 9.9.9.9" → its addresses; blanks between commas are dropped.
std::vector<std::string> SplitHosts(std::string_view text) {
    std::vector<std::string> hosts;
    size_t start = 0;
    // With `<=`, a text ending in a comma gets one more pass with start == size, where substr
    // gives an empty piece that is dropped. The last piece sets comma to size, so start becomes
    // size + 1 and the loop ends. An empty text gives an empty list.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        std::string_view host = text.substr(start, comma - start);
        while (!host.empty() && (host.front() == ' ' || host.front() == '\t'))
            host.remove_prefix(1);
        while (!host.empty() && (host.back() == ' ' || host.back() == '\t')) host.remove_suffix(1);
        if (!host.empty()) hosts.emplace_back(host);
        start = comma + 1;
    }
    return hosts;
}
}  // namespace

ServiceSettings ServiceSettings::FromEnvironment() {
    ServiceSettings s;
    // A variable set to nothing counts as unset and keeps the default. The text is not checked
    // here; Desktop compares it with "local" and takes any other value as none.
    if (const char* ads = std::getenv("PONDRA_ADS"); ads && *ads) s.ads = ads;
    if (const char* store = std::getenv("PONDRA_PURCHASES"); store && *store) s.purchases = store;
    if (const char* delay = std::getenv("PONDRA_AD_FILL_DELAY"); delay && *delay)
        if (!ParseSeconds(delay, s.localAds.loadDelay))
            eng::LogWarning("PONDRA_AD_FILL_DELAY=", eng::QuotedExcerpt(delay),
                            " is not a number of seconds from 0 to 3600; it is ignored");
    // Any text but "0" turns this on, and "0" turns it off.
    if (const char* noFill = std::getenv("PONDRA_AD_NO_FILL"); noFill && *noFill)
        s.localAds.noFill = std::string(noFill) != "0";
    // Unlike the others, this has no test for an empty value: a variable set to nothing must still
    // give a present but empty list, which differs from an unset one.
    if (const char* hosts = std::getenv("PONDRA_PING_HOSTS")) s.pingHosts = SplitHosts(hosts);
    return s;
}

bool ServiceSettings::ParseOption(const std::vector<std::string>& args, size_t& i,
                                  std::string& error) {
    // The reference is bound to the option's own element, so it still names the option in error
    // messages after `value` has moved `i` on.
    const std::string& name = args[i];
    // Moves `i` to the value only if there is one; otherwise it sets `error` and leaves `i` on the
    // option.
    auto value = [&](std::string& out) {
        if (i + 1 >= args.size()) {
            error = name + " needs a value";
            return false;
        }
        out = args[++i];
        return true;
    };
    std::string text;
    if (name == "--ads" || name == "--purchases") {
        // True means the option was recognised, not that it was accepted, so a caller has to look
        // at `error` as well.
        if (!value(text)) return true;
        if (text != "local" && text != "none") {
            error = name + " is local or none (got \"" + text + "\")";
            return true;
        }
        (name == "--ads" ? ads : purchases) = text;
        return true;
    }
    if (name == "--ad-fill-delay") {
        // When the value is missing, the && stops before parsing, so the "needs a value" message
        // is not overwritten.
        if (value(text) && !ParseSeconds(text, localAds.loadDelay))
            error = "--ad-fill-delay needs seconds from 0 to 3600 (got " +
                    eng::QuotedExcerpt(text) + ")";
        return true;
    }
    if (name == "--ad-no-fill") {
        localAds.noFill = true;
        return true;
    }
    return false;
}

GameServices GameServices::Desktop(const ServiceSettings& settings) {
    GameServices s;
    if (settings.ads == "local")
        s.ads = std::make_shared<LocalAdProvider>(settings.localAds);
    else
        s.ads = std::make_shared<UnfilledAdProvider>();
    if (settings.purchases == "local")
        s.purchases = std::make_shared<LocalPurchaseStore>();
    else
        s.purchases = std::make_shared<UnavailablePurchaseStore>();
    s.consent = std::make_shared<LocalConsentService>();
#ifdef __EMSCRIPTEN__
    // The page: no sockets of its own, links in a new tab.
    s.connectivity = MakeBrowserConnectivity(std::make_shared<BrowserHttpClient>());
    s.urlOpener = std::make_shared<BrowserUrlOpener>();
#else
    s.connectivity = std::make_shared<DesktopConnectivity>();
    // The wrapper takes over the desktop connectivity made just above, so this has to come after
    // it.
    if (settings.loopbackOnly)
        s.connectivity = std::make_shared<LoopbackOnlyConnectivity>(std::move(s.connectivity));
    s.urlOpener = std::make_shared<DesktopUrlOpener>();
#endif
    s.pingHosts = settings.pingHosts;
    s.isAppInstalled = [](const std::string&) { return false; };  // no other apps' packages here
    return s;
}

GameServices GameServices::Offline() {
    GameServices s;
    s.ads = std::make_shared<UnfilledAdProvider>();
    s.purchases = std::make_shared<UnavailablePurchaseStore>();
    s.consent = std::make_shared<SilentConsentService>();
    s.connectivity = std::make_shared<OfflineConnectivity>();
    s.urlOpener = std::make_shared<LoggingUrlOpener>();
    s.isAppInstalled = [](const std::string&) { return false; };
    return s;
}

// Can be called again for the same world: the first call creates the holder, later ones replace
// its contents. `pingHosts` gets no fallback, since an unset list has a meaning of its own.
GameServices& GameServices::Install(eng::World& world, GameServices services) {
    // Every slot left empty gets its offline stand-in, so callers never meet a null.
    GameServices fallback = Offline();
    if (!services.ads) services.ads = fallback.ads;
    if (!services.purchases) services.purchases = fallback.purchases;
    if (!services.consent) services.consent = fallback.consent;
    if (!services.connectivity) services.connectivity = fallback.connectivity;
    if (!services.urlOpener) services.urlOpener = fallback.urlOpener;
    if (!services.isAppInstalled) services.isAppInstalled = fallback.isAppInstalled;
    if (auto* holder = world.GetSystem<ServicesHolder>()) {
        // Assigning in place keeps the registered pointer and references returned earlier valid;
        // they now see the new services. A shared_ptr copied out before still points to the old
        // service.
        holder->services = std::move(services);
        return holder->services;
    }
    auto& holder = world.AddSystem<ServicesHolder>(std::move(services));
    // The world is given a pointer into the holder, not a copy, so registering once is enough.
    world.ProvideService<GameServices>(&holder.services);
    return holder.services;
}

// The first call on a world without services installs the offline set, so later calls return that
// same object until Install replaces its contents.
GameServices& GameServices::Of(eng::World& world) {
    if (auto* services = world.GetService<GameServices>()) return *services;
    return Install(world, Offline());
}

}  // namespace pondra

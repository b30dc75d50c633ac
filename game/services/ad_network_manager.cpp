// The ad wrapper over the world's advertising network.
#include "game/services/ad_network_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/back_button_controller.h"
#include "game/core/pref_info.h"
#include "game/presentation/sound_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/game_services.h"
#include "game/services/master_ads_controller.h"

namespace pondra {

// Passes load and show requests to the world's ad provider and turns the provider's events into
// controller callbacks, a frozen game and analytics. Init has to come first, as it stores the
// controller and hands over the handlers; Update then polls the provider, which delivers its
// events from that poll. Loading or showing a banner or interstitial requires that the player
// still uses ads, while rewarded videos skip that test.
void AdNetworkManager::Reflect(eng::TypeBuilder<AdNetworkManager>& t) {
    t.Field("personalised", &AdNetworkManager::personalised);
}

IAdProvider& AdNetworkManager::Network() {
    return *GameServices::Of(world()).ads;
}

bool AdNetworkManager::HasInternet() {
    GameServices& services = GameServices::Of(world());
    // A provider that works offline counts as connected, so connectivity is not consulted.
    if (!services.ads->NeedsNetwork()) return true;
    return services.connectivity->IsNetworkReachable();
}

void AdNetworkManager::Init(MasterAdsController* ctr, std::function<void()> initialized) {
    controller_ = ctr;
    initializedCallback_ = std::move(initialized);
    // Comes last, so the controller and callback are in place whenever the initialized event
    // arrives.
    Network().Initialize(personalised, MakeEvents());
}

AdProviderEvents AdNetworkManager::MakeEvents() {
    // The handlers hold this reference and test it before use, so an event that arrives after the
    // component is gone is dropped.
    eng::Ref<AdNetworkManager> self = this;
    AdProviderEvents e;
    e.initialized = [self] {
        if (!self) return;
        self->initialized_ = true;
        if (self->initializedCallback_) self->initializedCallback_();
    };
    e.loaded = [self](AdFormat f) {
        if (self) self->OnLoaded(f);
    };
    e.loadFailed = [self](AdFormat f) {
        if (self) self->OnLoadFailed(f);
    };
    e.opened = [self](AdFormat f) {
        if (self) self->OnOpened(f);
    };
    e.closed = [self](AdFormat f) {
        if (self) self->OnClosed(f);
    };
    e.showFailed = [self](AdFormat f) {
        if (self) self->OnShowFailed(f);
    };
    e.rewardEarned = [self] {
        if (!self) return;
        // Only notes the reward; Update passes it on. Reported in frame 120, it reaches the
        // controller in frame 121, because the check right after Poll still sees 120 > 120.
        self->rewardPending_ = true;
        self->rewardFrame_ = self->world().time().frameCount;
    };
    e.impression = [self](const AdImpression& i) {
        if (self) self->OnImpression(i);
    };
    return e;
}

void AdNetworkManager::Update() {
    // Needs unscaled time: Freeze sets the time scale to 0, and scaled time would stand still for
    // as long as the ad is open.
    Network().Poll(world().time().unscaledTime);
    // A reward is handed over on the frame after the network reported it.
    if (rewardPending_ && world().time().frameCount > rewardFrame_) {
        // Cleared before the callback, so a reward is handed over once.
        rewardPending_ = false;
        if (MasterAdsController* ctr = controller_.get()) ctr->OnRewarded();
    }
}

void AdNetworkManager::Freeze(bool frozen) {
    // One value drives both sound pitch and time scale. Unfreezing sets the scale to exactly 1,
    // whatever it was before the ad.
    const float value = frozen ? 0.0f : 1.0f;
    if (SoundManager* sound = SoundManager::Instance.get()) sound->ChangePitch(value);
    world().SetTimeScale(value);
    if (BackButtonController* back = BackButtonController::Instance.get())
        back->heldByOverlay = frozen;
}

void AdNetworkManager::LoadBanner() {
    if (PrefInfo::IsUsingAd() && HasInternet()) Network().Load(AdFormat::Banner);
}

bool AdNetworkManager::ShowBanner() {
    if (!PrefInfo::IsUsingAd() || !HasInternet()) return false;
    return Network().Show(AdFormat::Banner);
}

void AdNetworkManager::HideBanner() {
    Network().HideBanner();
}

void AdNetworkManager::LoadInterstitial() {
    if (PrefInfo::IsUsingAd() && HasInternet()) Network().Load(AdFormat::Interstitial);
}

bool AdNetworkManager::IsInterstitialReady() {
    return Network().IsLoaded(AdFormat::Interstitial);
}

bool AdNetworkManager::ShowInterstitial() {
    if (PrefInfo::IsUsingAd() && IsInterstitialReady() && Network().Show(AdFormat::Interstitial))
        return true;
    // Reached when ads are off, none is loaded or the provider refuses. The controller gets its
    // answer within this call, and a new load is requested; after a successful show the answer
    // comes later, from OnClosed or OnShowFailed.
    if (MasterAdsController* ctr = controller_.get()) ctr->InterstitialCallback(false);
    LoadInterstitial();
    return false;
}

void AdNetworkManager::LoadRewardedVideo() {
    if (HasInternet()) Network().Load(AdFormat::Rewarded);
}

bool AdNetworkManager::ShowRewardedVideo() {
    if (HasInternet() && Network().IsLoaded(AdFormat::Rewarded) &&
        Network().Show(AdFormat::Rewarded))
        return true;
    // The failure is answered at once, but unlike ShowInterstitial no new load is requested here.
    if (MasterAdsController* ctr = controller_.get()) ctr->OnFail();
    return false;
}

// Goes straight to the controller, without the one-frame wait that provider rewards get in Update.
void AdNetworkManager::OnRewarded() {
    if (MasterAdsController* ctr = controller_.get()) ctr->OnRewarded();
}

void AdNetworkManager::OnLoaded(AdFormat format) {
    MasterAdsController* ctr = controller_.get();
    if (!ctr) return;
    switch (format) {
        case AdFormat::Interstitial:
            ctr->OnInterstitialLoaded(this);
            break;
        case AdFormat::Rewarded:
            ctr->OnRewardedLoaded(this);
            break;
        case AdFormat::Banner:
            ctr->OnBannerLoaded(this);
            break;
    }
}

void AdNetworkManager::OnLoadFailed(AdFormat format) {
    eng::LogInfo("advertising: no ", AdFormatName(format), " to show");
    if (format != AdFormat::Interstitial) return;
    if (SoundManager* sound = SoundManager::Instance.get()) sound->ChangePitch(1.0f);
    // Only a waiting request hears of it: a background load that fails changes no pacing.
    MasterAdsController* ctr = controller_.get();
    if (ctr && ctr->showInterstitial) {
        // Cleared first, so a later failed load does not answer the same request again.
        ctr->showInterstitial = false;
        ctr->InterstitialCallback(false);
    }
}

void AdNetworkManager::OnOpened(AdFormat format) {
    if (format != AdFormat::Banner) Freeze(true);
}

void AdNetworkManager::OnClosed(AdFormat format) {
    if (format == AdFormat::Banner) return;
    // Unfreezes before the controller is told, so its callback runs with time, sound and the back
    // button restored.
    Freeze(false);
    if (format == AdFormat::Interstitial) {
        if (MasterAdsController* ctr = controller_.get()) ctr->InterstitialCallback(true);
        LoadInterstitial();
    } else {
        // Keeps one video ready, so the next request does not wait for a load.
        LoadRewardedVideo();
    }
}

void AdNetworkManager::OnShowFailed(AdFormat format) {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->ChangePitch(1.0f);
    if (BackButtonController* back = BackButtonController::Instance.get())
        back->heldByOverlay = false;
    MasterAdsController* ctr = controller_.get();
    if (!ctr) return;
    // The waiting screen or rewarded caller still gets its answer.
    if (format == AdFormat::Interstitial) ctr->InterstitialCallback(false);
    if (format == AdFormat::Rewarded) ctr->OnFail();
}

void AdNetworkManager::OnImpression(const AdImpression& impression) {
    AnalyticsManager* analytics = AnalyticsManager::Instance.get();
    if (!analytics) return;
    // Values travel as text; std::to_string writes six decimals, so a revenue of 0.0125 is sent as
    // "0.012500".
    analytics->SendEvent("ad_impression", {{"ad_platform", impression.platform},
                                           {"ad_source", impression.source},
                                           {"ad_unit_name", impression.unitName},
                                           {"ad_format", AdFormatName(impression.format)},
                                           {"value", std::to_string(impression.revenue)},
                                           {"currency", "USD"}});
}

}  // namespace pondra

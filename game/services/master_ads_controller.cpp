// Interstitial and rewarded-video requests.
#include "game/services/master_ads_controller.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/pref_info.h"
#include "game/services/game_services.h"
#include "game/ui/panel.h"

namespace pondra {

void MasterAdsController::Reflect(eng::TypeBuilder<MasterAdsController>& t) {
    t.Field("countGame", &MasterAdsController::countGame);
}

void MasterAdsController::Awake() {
    if (!Instance) Instance = this;
    GameServices::Of(world());  // chosen now, not in the middle of a frame's systems
}

void MasterAdsController::Update() {
    GameServices::Of(world()).ads->Poll(world().time().unscaledTime);
}

void MasterAdsController::ShowInterstitialAd(Panel* panel) {
    ++interstitialRequests_;
    if (!PrefInfo::IsUsingAd()) return;
    eng::Ref<Panel> owner = panel;
    eng::Ref<MasterAdsController> self = this;
    GameServices::Of(world()).ads->ShowInterstitial([owner, self](bool shown) {
        if (shown && self) ++self->interstitialsShown_;
        if (owner) owner->ShowAfterAd();
    });
}

void MasterAdsController::ShowRewardedAd(std::function<void(bool)> callback) {
    GameServices::Of(world()).ads->ShowRewarded([callback = std::move(callback)](bool earned) {
        eng::LogInfo("rewarded video ", earned ? "earned" : "not earned");
        if (callback) callback(earned);
    });
}

}  // namespace pondra

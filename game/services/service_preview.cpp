// Opening a services overlay for a look.
#include "game/services/service_preview.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/controller.h"
#include "game/core/master_control.h"
#include "game/core/pref_info.h"
#include "game/services/consent.h"
#include "game/services/master_ads_controller.h"
#include "game/services/products.h"
#include "game/services/purchaser.h"

namespace pondra {

// Waits frame by frame until the home screen, the hub and the advertising controller are ready,
// then opens the overlay named in `what` and destroys its own game object. An early return from
// Update just means another try on the next frame. A purchase is written as "purchase:" plus a
// product id; IsKnown looks that id up, while Update relies on the name having been checked.
void ServicePreview::Reflect(eng::TypeBuilder<ServicePreview>& t) {
    t.Field("what", &ServicePreview::what);
}

bool ServicePreview::IsKnown(const std::string& what) {
    if (what == "interstitial" || what == "rewarded" || what == "banner" || what == "consent" ||
        what == "restore")
        return true;
    // The prefix is nine characters long, so substr(9) leaves the product id. It runs only after
    // the prefix matched, which keeps the position within the text.
    return what.rfind("purchase:", 0) == 0 && FindProduct(what.substr(9));
}

void ServicePreview::Update() {
    // Comes before the readiness checks so the key goes on the first update. The flag keeps later
    // waiting frames from deleting an answer given meanwhile.
    if (what == "consent" && !consentCleared_) {
        // Asked as on a first start, whatever the store remembers.
        PrefInfo::Store().DeleteKey(ConsentHandler::kConsentKey);
        consentCleared_ = true;
    }
    Controller* controller = Controller::Instance.get();
    MasterControl* hub = MasterControl::Instance.get();
    MasterAdsController* ads = MasterAdsController::Instance.get();
    if (!controller || !controller->isHomeReady() || !hub || !ads) return;
    // Every other overlay is looked at with the first start's consent question answered.
    if (what != "consent")
        if (ConsentDialog* dialog = ConsentDialog::Instance.get(); dialog && dialog->isOpen())
            dialog->Accept();
    // Only a missing purchaser turns this false, which keeps the component for another try.
    bool done = true;
    if (what == "consent") {
        // Nothing more: the consent step opened the dialog at start.
    } else if (what == "interstitial" || what == "rewarded" || what == "banner") {
        if (!ads->isInit || !ads->currentLoadedInterstitialCtr || !ads->currentLoadedRewardCtr)
            return;  // advertising is still starting
        if (what == "interstitial") ads->ShowInterstitial(nullptr, true);
        if (what == "rewarded")
            hub->ShowRewardedAd([](bool earned) {
                eng::LogInfo("preview: rewarded video ", earned ? "earned" : "not earned");
            });
        if (what == "banner") ads->ShowBanner();
    } else if (Purchaser* purchaser = Purchaser::Instance.get()) {
        // Any name not handled above lands here, so everything except "restore" is treated as a
        // purchase.
        if (what == "restore")
            purchaser->CheckRestore();
        else
            purchaser->BuyProduct(what.substr(9), [](bool bought) {
                eng::LogInfo("preview: purchase ", bought ? "granted" : "not granted");
            });
    } else {
        done = false;
    }
    if (done) world().Destroy(&gameObject());
}

}  // namespace pondra

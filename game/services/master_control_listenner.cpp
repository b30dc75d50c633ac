// The shop buttons' listener.
#include "game/services/master_control_listenner.h"

#include "engine/core/log.h"
#include "game/core/master_control.h"
#include "game/services/purchaser.h"

namespace pondra {

// Passes the outcome of the shop buttons to whoever acts on it: completed purchases and links go
// to the service hub, failures and restores to the purchaser. The listener keeps no state and
// looks up the singleton on every call, so with no hub or purchaser present a call does nothing,
// apart from a failure, which is still logged.
void MasterControlListenner::Reflect(eng::TypeBuilder<MasterControlListenner>& t) {
    t.Method("OnPurchased", &MasterControlListenner::OnPurchased)
        .Method("OnFailedToPurchase", &MasterControlListenner::OnFailedToPurchase)
        .Method("Restore", &MasterControlListenner::Restore)
        .Method("OpenURL", &MasterControlListenner::OpenURL);
}

void MasterControlListenner::OnPurchased(const std::string& productId) {
    if (MasterControl* hub = MasterControl::Instance.get()) hub->OnPurchased(productId);
}

void MasterControlListenner::OnFailedToPurchase(const std::string& productId,
                                                const std::string& reason) {
    // The reason arrives as text; a name that matches no enum value reaches the purchaser as
    // PurchasingUnavailable.
    if (Purchaser* purchaser = Purchaser::Instance.get())
        purchaser->OnPurchaseFailed(productId, PurchaseFailureFromName(reason));
    else
        eng::LogInfo("purchase of ", productId, " failed: ", reason);
}

void MasterControlListenner::Restore() {
    if (Purchaser* purchaser = Purchaser::Instance.get()) purchaser->CheckRestore();
}

void MasterControlListenner::OpenURL(const std::string& link) {
    if (MasterControl* hub = MasterControl::Instance.get()) hub->OpenURL(link);
}

}  // namespace pondra

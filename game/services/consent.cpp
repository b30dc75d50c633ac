// The consent step and its dialog.
#include "game/services/consent.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/pref_info.h"
#include "game/services/ad_network_manager.h"
#include "game/services/game_services.h"
#include "game/services/master_ads_controller.h"

namespace pondra {

// Settles whether advertising runs personalised, and holds it back while the player is being
// asked. ConsentHandler checks at start whether a consent string is already stored; if it is not
// and the dialog is needed, the dialog keeps a callback until Accept or Decline runs it, and that
// callback stores the answer before advertising starts. The two components find each other through
// static Instance references, set in Awake and released in OnDestroy only by the object that holds
// them.
void ConsentDialog::Reflect(eng::TypeBuilder<ConsentDialog>& t) {
    t.Field("view", &ConsentDialog::view)
        .Method("Accept", &ConsentDialog::Accept)
        .Method("Decline", &ConsentDialog::Decline);
}

void ConsentDialog::Awake() {
    if (!Instance) Instance = this;
}

void ConsentDialog::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

bool ConsentDialog::isOpen() const {
    return view && view->activeSelf();
}

void ConsentDialog::Open(std::function<void(bool)> answered) {
    answered_ = std::move(answered);
    if (view) view->SetActive(true);
}

void ConsentDialog::Answer(bool accepted) {
    if (view) view->SetActive(false);
    // The callback is moved out and the field cleared before the call, so a second click finds
    // nothing to run and the callback itself may open the dialog again.
    std::function<void(bool)> answered = std::move(answered_);
    answered_ = {};
    if (answered) answered(accepted);
}

void ConsentHandler::Reflect(eng::TypeBuilder<ConsentHandler>& t) {
    t.Method("Check", &ConsentHandler::Check);
}

void ConsentHandler::Awake() {
    if (!Instance) Instance = this;
}

void ConsentHandler::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void ConsentHandler::Start() {
    Check();
}

bool ConsentHandler::HasConsent() {
    // "1~2878" gives true; a refusal ("1~") and the default "NO" both give false, so Check passes
    // the raw string on to tell them apart.
    return PrefInfo::Store().GetString(kConsentKey, "NO").find(kProviderId) != std::string::npos;
}

void ConsentHandler::Check() {
    if (asking_) return;
    if (HasConsent()) {
        StartAdvertising(true);
        return;
    }
    IConsentService& consent = *GameServices::Of(world()).consent;
    consent.Reset();
    const std::string stored = PrefInfo::Store().GetString(kConsentKey, "NO");
    ConsentDialog* dialog = ConsentDialog::Instance.get();
    // With LocalConsentService a stored "1~" needs no form, so a player who declined is not asked
    // again.
    if (!consent.FormRequired(stored) || !dialog) {
        StartAdvertising(false);
        return;
    }
    asking_ = true;
    // The handler may be destroyed while the dialog is open, so the callback holds a Ref and tests
    // it; the answer is stored first and is kept either way.
    eng::Ref<ConsentHandler> self = this;
    dialog->Open([self](bool accepted) {
        PrefInfo::Store().SetString(kConsentKey, ConsentString(accepted));
        if (!self) return;
        self->asking_ = false;
        self->StartAdvertising(accepted);
    });
}

void ConsentHandler::StartAdvertising(bool personalised) {
    MasterAdsController* ads = MasterAdsController::Instance.get();
    // Check can run again after advertising has started; stopping here leaves the networks' flags
    // as they were.
    if (!ads || ads->isInit) return;
    for (AdNetworkManager* network : ads->gameObject().GetComponentsInChildren<AdNetworkManager>())
        network->personalised = personalised;
    eng::LogInfo("advertising starts, ", personalised ? "personalised" : "not personalised");
    ads->Init();
}

}  // namespace pondra

// The out-of-hints screen.
#include "game/ui/hint/over_hint_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/core/controller.h"
#include "game/core/game_controller.h"
#include "game/core/level_map.h"
#include "game/core/master_control.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/services/analytics.h"
#include "game/services/purchaser.h"
#include "game/ui/hint/hint_freeze.h"

namespace pondra {

void OverHintPanel::Reflect(eng::TypeBuilder<OverHintPanel>& t) {
    Panel::Reflect(t);
    t.Method("WatchAds", &OverHintPanel::WatchAds).Method("BuyHints", &OverHintPanel::BuyHints);
}

void OverHintPanel::PostInit() {
    Instance = this;
    ListenToPurchases();
}

void OverHintPanel::OnDestroy() {
    if (purchaseHub_) purchaseHub_->onPurchaseGranted.Unsubscribe(purchaseListener_);
    if (Instance.get() == this) Instance = nullptr;
}

void OverHintPanel::ListenToPurchases() {
    MasterControl* hub = MasterControl::Instance.get();
    if (!hub || purchaseHub_.get() == hub) return;
    purchaseHub_ = hub;
    // Whoever started it (this screen's button, the shop, a purchase the store delivers
    // late), ten more hints make the offer pointless.
    purchaseListener_ = hub->onPurchaseGranted.Subscribe([](const std::string& product) {
        if (product == kOfferedPack) CloseIfOpen();
    });
}

void OverHintPanel::SetUp(bool back) {
    if (const GameController* game = GameController::Instance.get()) {
        level_ = game->currentLevel;
        mode_ = game->currentMode;
    }
    ListenToPurchases();
    overrideBack = back;
    Show();
    FreezeLevelForHint(*this);
}

void OverHintPanel::WatchAds() {
    sounds::Play(SFX::clickSFX, 1.0f);
    const Controller* controller = Controller::Instance.get();
    if (controller && controller->isTest) {
        GrantHint();
        return;
    }
    MasterControl* hub = MasterControl::Instance.get();
    if (!hub) return;
    eng::Ref<OverHintPanel> self = this;
    hub->ShowRewardedAd([self](bool earned) {
        // An unfinished video grants nothing and leaves the offer open.
        if (!earned || !self || !self->gameObject().activeSelf()) return;
        Analytics::Log("REWARDAD_SKIP_" + Analytics::LevelTag(self->level_));
        self->GrantHint();
    });
}

void OverHintPanel::GrantHint() {
    PrefInfo::Store().SetInt(PrefInfo::HintKey(mode_, level_), 1);
    // Closed first, so the hint screen that opens next keeps the level frozen.
    Deactive();
    GameController* game = GameController::Instance.get();
    if (!game || game->currentLevel != level_ || game->currentMode != mode_) return;
    if (LevelMap* root = game->currentLevelMap()) root->ShowHint();
}

void OverHintPanel::BuyHints() {
    sounds::Play(SFX::clickSFX, 1.0f);
    if (Purchaser* purchaser = Purchaser::Instance.get()) purchaser->BuyProductID(kOfferedPack);
}

void OverHintPanel::Deactive() {
    sounds::Play(SFX::clickSFX, 1.0f);
    Panel::Deactive();
    ResumeLevelAfterHint(*this);
}

void OverHintPanel::CloseIfOpen() {
    OverHintPanel* offer = Instance.get();
    if (offer && offer->gameObject().activeSelf()) offer->Deactive();
}

}  // namespace pondra

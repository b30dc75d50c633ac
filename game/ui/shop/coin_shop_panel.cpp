// The coin shop.
#include "game/ui/shop/coin_shop_panel.h"

#include "engine/core/game_object.h"
#include "game/core/controller.h"
#include "game/core/game_controller.h"
#include "game/core/master_control.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/services/analytics.h"
#include "game/services/localization_source.h"
#include "game/services/purchaser.h"
#include "game/ui/home/home.h"
#include "game/ui/panel/message_panel.h"
#include "game/ui/panel/ui_text.h"
#include "game/ui/shop/shop_panel.h"

namespace pondra {

void CoinShopPanel::Reflect(eng::TypeBuilder<CoinShopPanel>& t) {
    Panel::Reflect(t);
    t.Field("totalHint", &CoinShopPanel::totalHint)
        .Field("removeAdsBtn", &CoinShopPanel::removeAdsBtn)
        .Field("isShop", &CoinShopPanel::isShop)
        .Method("SetUp", &CoinShopPanel::SetUp)
        .Method("WatchAds", &CoinShopPanel::WatchAds)
        .Method("Close", &CoinShopPanel::Close)
        .Method("RefreshAdsState", &CoinShopPanel::RefreshAdsState)
        .Method("Restore", &CoinShopPanel::Restore)
        .Method("OpenSkins", &CoinShopPanel::OpenSkins);
}

// Publishes the panel for callers that look it up by Instance; a panel initialised later takes the
// place of an earlier one.
void CoinShopPanel::PostInit() {
    Instance = this;
}

void CoinShopPanel::UpdateHintCount(int totalHints) {
    SetLabel(totalHint, "x" + std::to_string(totalHints));
}

void CoinShopPanel::RefreshAdsState() {
    // The offer is set from the stored flag in both directions, so this can be called at any time
    // and repeated freely.
    if (removeAdsBtn) removeAdsBtn->SetActive(PrefInfo::IsUsingAd());
}

void CoinShopPanel::OpenSkins() {
    sounds::Play(SFX::clickSFX, 1.0f);
    if (ShopPanel* skins = ShopPanel::Instance.get()) skins->SetUp();
}

void CoinShopPanel::Restore() {
    sounds::Play(SFX::clickSFX, 1.0f);
    if (Purchaser* purchaser = Purchaser::Instance.get()) purchaser->CheckRestore();
}

void CoinShopPanel::SetUp() {
    if (ShopPanel* skins = ShopPanel::Instance.get(); skins && skins->isOpen()) skins->Deactive();
    // Label and offer are brought up to date before Show, so the panel does not open with old
    // values.
    UpdateHintCount(PrefInfo::TotalHint());
    RefreshAdsState();
    // The message screen clears this flag, so it is set anew at each opening and again in
    // OnReward.
    isShop = true;
    if (GameController* game = GameController::Instance.get()) game->Clear();
    Show();
}

void CoinShopPanel::WatchAds() {
    sounds::Play(SFX::clickSFX, 1.0f);
    // In test mode the reward comes at once, with no video and no analytics entry.
    if (Controller* controller = Controller::Instance.get(); controller && controller->isTest) {
        OnReward();
        return;
    }
    MasterControl* hub = MasterControl::Instance.get();
    if (!hub) return;
    // The callback may run long after this call. It holds a Ref instead of a bare this, and the
    // check on self drops the reward if the panel is gone by then.
    eng::Ref<CoinShopPanel> self = this;
    hub->ShowRewardedAd([self](bool earned) {
        if (!earned || !self) return;
        self->OnReward();
        Analytics::Log("REWARDAD_SHOP");
    });
}

// Reached directly in test mode, otherwise from the video's callback. The flag is raised before
// the message opens, so closing that message leaves the home screen as it is.
void CoinShopPanel::OnReward() {
    isShop = true;
    if (MessagePanel* message = MessagePanel::Instance.get())
        message->SetUp(TextOf(world(), "/Common/YouReceived"),
                       TextOf(world(), "/Common/CongratulationText"), false);
    // The hint is stored even when there is no message screen to announce it.
    PrefInfo::SetHint(1);
}

void CoinShopPanel::Close() {
    sounds::Play(SFX::clickSFX, 1.0f);
    // The panel closes through the base class first, and only then is the home screen shown, if
    // there is one.
    Panel::Close();
    if (Home* home = Home::Instance.get()) home->Show();
}

}  // namespace pondra

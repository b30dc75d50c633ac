// The skin shop.
#include "game/ui/shop/shop_panel.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/controller.h"
#include "game/core/master_control.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/presentation/sound_manager.h"
#include "game/presentation/sound_set.h"
#include "game/services/analytics.h"
#include "game/ui/panel/ui_text.h"
#include "game/ui/shop/coin_manager.h"
#include "game/ui/shop/reward_effect.h"
#include "game/ui/shop/shop_button.h"

namespace pondra {

namespace {
// Fills the skin shop's shared tiles from the item list and keeps the marked tile, the preview and
// the saved skin in step. SetUp opens the panel on tab 0. ActiveTab refits the tiles to a tab, and
// SetSelected runs it again after saving a choice. A free-coin click ends in OnReward, either at
// once in test mode or when the rewarded ad reports that it was earned.
const eng::Color kActiveTab = eng::Color::White();
const eng::Color kIdleTab{1.0f, 1.0f, 1.0f, 0.45f};

void PlayCoinSound(float volume) {
    SoundManager* manager = SoundManager::Instance.get();
    if (!manager) return;
    // The set assigned to the manager wins; otherwise one on the manager's own object is used.
    SoundSet* set = manager->soundSet ? manager->soundSet.get() : manager->GetComponent<SoundSet>();
    if (set) sounds::PlayClip(set->GetCoinClip(), volume);
}
}  // namespace

void ShopPanel::Reflect(eng::TypeBuilder<ShopPanel>& t) {
    Panel::Reflect(t);
    t.Field("buttons", &ShopPanel::buttons)
        .Field("itemList", &ShopPanel::itemList)
        .Field("heroAni", &ShopPanel::heroAni)
        .Field("startCoinFly", &ShopPanel::startCoinFly)
        .Field("rewardEffect", &ShopPanel::rewardEffect)
        .Field("freeCoinText", &ShopPanel::freeCoinText)
        .Field("coinReward", &ShopPanel::coinReward)
        .Field("tabImages", &ShopPanel::tabImages)
        .Field("freeCoinBtn", &ShopPanel::freeCoinBtn)
        .Method("SetUp", &ShopPanel::SetUp)
        .Method("ActiveTab", &ShopPanel::ActiveTab)
        .Method("ChangePreview", &ShopPanel::ChangePreview)
        .Method("OnClickFreeCoin", &ShopPanel::OnClickFreeCoin)
        .Method("Close", &ShopPanel::Close);
}

void ShopPanel::PostInit() {
    Instance = this;
}

void ShopPanel::SetUp() {
    ChangePreview(PrefInfo::GetCurrentSkin(type));
    ActiveTab(0);
    Show();
    SetLabel(freeCoinText, std::to_string(coinReward) + "<sprite=0>");
}

void ShopPanel::ActiveTab(int newType) {
    type = newType;
    static const std::vector<Item> kNone;
    // Without an item list this binds to an empty list, so the loop below hides the tiles.
    const std::vector<Item>& items = itemList ? itemList->Get(type) : kNone;
    // Cleared first, so a tab with no worn tile does not keep a button of the previous tab.
    currentButton = nullptr;
    for (size_t i = 0; i < buttons.size(); ++i) {
        ShopButton* button = buttons[i].get();
        if (!button) continue;
        // With 3 items and 5 tiles, tiles 0 to 2 are filled and 3 and 4 are hidden.
        const bool used = i < items.size();
        button->gameObject().SetActive(used);
        if (!used) continue;
        button->SetUp(static_cast<int>(i), type, items[i]);
        button->SetSelectedLook(false);
    }
    if (type == 0) {
        const int worn = PrefInfo::GetCurrentSkin(0);
        // The saved index must have both an item and a tile. The sign is tested first because a
        // negative number cast to size_t becomes huge.
        if (worn >= 0 && static_cast<size_t>(worn) < std::min(items.size(), buttons.size()) &&
            buttons[static_cast<size_t>(worn)]) {
            currentButton = buttons[static_cast<size_t>(worn)];
            currentButton->SetSelectedLook(true);
        }
    }
    for (size_t i = 0; i < tabImages.size(); ++i)
        if (tabImages[i])
            tabImages[i]->SetColor(static_cast<int>(i) == type ? kActiveTab : kIdleTab);
    if (freeCoinBtn) freeCoinBtn->SetActive(type != 0);
}

void ShopPanel::ChangePreview(int id) {
    // Names count from 1, so id 0 gives "1". Set before the early return, so previewSkin() is
    // right even with no image to change.
    previewSkin_ = std::to_string(id + 1);
    if (!heroAni || !itemList) return;
    const std::vector<Item>& items = itemList->Get(type);
    if (id >= 0 && static_cast<size_t>(id) < items.size() && items[static_cast<size_t>(id)].icon)
        heroAni->SetSprite(items[static_cast<size_t>(id)].icon);
}

void ShopPanel::SetSelected(ShopButton* button) {
    if (!button) return;
    // Hidden tiles can be skipped: ActiveTab resets the look of each tile it shows.
    for (const auto& other : buttons)
        if (other && other.get() != button && other->gameObject().activeSelf())
            other->SetSelectedLook(false);
    button->SetSelectedLook(true);
    currentButton = button;
    // A locked item is only highlighted; the saved skin stays as it was.
    if (PrefInfo::IsUnlocked(button->id, button->type)) {
        // Saved before ActiveTab runs, which reads the saved skin back to decide which tile of tab
        // 0 to mark.
        PrefInfo::SetCurrentSkin(button->id, button->type);
        ActiveTab(type);
        // A coin-pack tab marks no worn tile by itself: keep the one just chosen.
        if (type != 0) {
            button->SetSelectedLook(true);
            currentButton = button;
        }
    }
}

void ShopPanel::OnClickFreeCoin() {
    sounds::Play(SFX::clickSFX, 1.0f);
    if (Controller* controller = Controller::Instance.get(); controller && controller->isTest) {
        OnReward();
        return;
    }
    MasterControl* hub = MasterControl::Instance.get();
    if (!hub) return;
    // The answer comes through a callback, so the panel is held by a Ref that is tested again
    // before paying.
    eng::Ref<ShopPanel> self = this;
    hub->ShowRewardedAd([self](bool earned) {
        if (earned && self) self->OnReward();
    });
}

void ShopPanel::OnReward() {
    // Target 2 is the counter's place when the heart counter is gone (unlimited hearts).
    if (rewardEffect && startCoinFly)
        rewardEffect->Fly(startCoinFly.get(), PrefInfo::IsUnlimited() ? 2 : 1, kFlyingCoins);
    // Just one branch runs, so the reward is added once, with or without a coin manager.
    if (CoinManager* coins = CoinManager::Instance.get())
        coins->AddCoin(coinReward);
    else
        PrefInfo::AddCoin(coinReward);
    PlayCoinSound(0.85f);
    Analytics::Log("ADS_REWARD_FREECOIN_SHOP");
}

void ShopPanel::Close() {
    sounds::Play(SFX::clickSFX, 1.0f);
    Panel::Close();
}

}  // namespace pondra

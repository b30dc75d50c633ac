// A skin shop tile.
#include "game/ui/shop/shop_button.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/controller.h"
#include "game/core/master_control.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/services/analytics.h"
#include "game/services/localization_source.h"
#include "game/ui/panel/message_panel.h"
#include "game/ui/panel/ui_text.h"
#include "game/ui/shop/coin_manager.h"
#include "game/ui/shop/shop_coin_button.h"
#include "game/ui/shop/shop_panel.h"

namespace pondra {

namespace {
const eng::Color kOwnedTint = eng::Color::White();
const eng::Color kLockedTint{0.55f, 0.6f, 0.66f, 1.0f};

// Reads the manager's mirror when there is one and the store otherwise, so the shop also works in
// a scene without a coin manager.
int Coins() {
    CoinManager* coins = CoinManager::Instance.get();
    return coins ? coins->GetCoin() : PrefInfo::GetCoin();
}
// Going through the manager refreshes the coin labels at once. Neither path refuses a price that
// is too high, so OnClickBuyBtn compares it with Coins() beforehand.
void Spend(int price) {
    if (CoinManager* coins = CoinManager::Instance.get())
        coins->AddCoin(-price);
    else
        PrefInfo::AddCoin(-price);
}
}  // namespace

void ShopButton::Reflect(eng::TypeBuilder<ShopButton>& t) {
    t.Field("nameText", &ShopButton::nameText)
        .Field("priceText", &ShopButton::priceText)
        .Field("panelImg", &ShopButton::panelImg)
        .Field("iconImg", &ShopButton::iconImg)
        .Field("buttonSprite", &ShopButton::buttonSprite)
        .Field("lockSprite", &ShopButton::lockSprite)
        .Field("unlockSprite", &ShopButton::unlockSprite)
        .Field("currentSprite", &ShopButton::currentSprite)
        .Field("normalBtnSprite", &ShopButton::normalBtnSprite)
        .Field("selectedBtnSprite", &ShopButton::selectedBtnSprite)
        .Field("shop", &ShopButton::shop)
        .Method("OnClick", &ShopButton::OnClick)
        .Method("OnClickBuyBtn", &ShopButton::OnClickBuyBtn)
        .Method("OnClickSkinAds", &ShopButton::OnClickSkinAds)
        .Method("OnSelected", &ShopButton::OnSelected);
}

// The shop assigned to the tile wins over the published one. The result can be null, and callers
// check it.
ShopPanel* ShopButton::Shop() const {
    return shop ? shop.get() : ShopPanel::Instance.get();
}

int ShopButton::AdsWatched() const {
    return PrefInfo::GetSkinAds(id, type);
}

// A tile can be given another item at any time. All fields are replaced before Refresh, which
// draws from them and looks up the stored state under the new id and type.
void ShopButton::SetUp(int newId, int newType, const Item& newItem) {
    id = newId;
    type = newType;
    item = newItem;
    totalAds = item.totalAds;
    isAds = item.isAds;
    isConsume = item.isConsume;
    Refresh();
}

// Redraws the tile from the stored state, so it must run after each write that changes ownership,
// the worn skin or the video count.
void ShopButton::Refresh() {
    isUnlocked = PrefInfo::IsUnlocked(id, type);
    // The stored number alone is not enough: a locked tile whose id happens to match it must not
    // appear as worn.
    const bool worn = isUnlocked && PrefInfo::GetCurrentSkin(type) == id;
    if (nameText) {
        if (item.name.starts_with("/"))
            nameText->SetKey(item.name);
        else
            nameText->SetText(item.name);
    }
    if (priceText) {
        // An owned tile says so rather than asking a price again.
        if (worn)
            priceText->SetKey("/Shop/InUse");
        else if (isUnlocked)
            priceText->SetKey("/Shop/Use");
        else if (isAds)
            priceText->SetText(TextOf(world(), "/Common/WatchAds") + "\n" +
                               std::to_string(AdsWatched()) + "/" + std::to_string(totalAds) +
                               " ADS");
        else
            priceText->SetText(std::to_string(item.price) + "<sprite=0>");
    }
    // The bar follows the same order as the text above: worn first, then owned, then locked.
    if (buttonSprite)
        buttonSprite->SetSprite(worn ? currentSprite : isUnlocked ? unlockSprite : lockSprite);
    if (iconImg) {
        // The disabled picture is used only while the item is locked and only if it has one.
        // Otherwise the normal icon is shown, and the tint alone marks it as locked.
        iconImg->SetSprite(!isUnlocked && item.disableIcon ? item.disableIcon : item.icon);
        iconImg->SetColor(isUnlocked ? kOwnedTint : kLockedTint);
    }
}

// Being selected changes just the background. It is separate from being worn, which Refresh shows
// on the price bar.
void ShopButton::SetSelectedLook(bool selected) {
    selected_ = selected;
    if (panelImg) panelImg->SetSprite(selected ? selectedBtnSprite : normalBtnSprite);
}

// Ownership is read from the store rather than from isUnlocked, which is only as fresh as the last
// Refresh. The product test comes first, so a locked item marked both isConsume and isAds goes to
// the store. Once owned, an item of any kind takes the last branch.
void ShopButton::OnClick() {
    if (isConsume && !PrefInfo::IsUnlocked(id, type)) {
        OnSelected();
    } else if (isAds && !PrefInfo::IsUnlocked(id, type)) {
        // The preview changes before the video is asked for, so the player sees the item even if
        // no video is earned.
        if (ShopPanel* panel = Shop()) panel->ChangePreview(id);
        OnClickSkinAds();
    } else {
        OnClickBuyBtn();
    }
}

// The unlock flag must be stored before this is called: Refresh reads it back and would otherwise
// draw the tile as locked. The skin is stored ahead of Refresh for the same reason.
void ShopButton::Wear() {
    PrefInfo::SetCurrentSkin(id, type);
    Refresh();
    if (ShopPanel* panel = Shop()) panel->SetSelected(this);
}

void ShopButton::OnClickBuyBtn() {
    sounds::Play(SFX::clickSFX, 1.0f);
    ShopPanel* panel = Shop();
    if (panel) panel->ChangePreview(id);
    // An owned item is only selected; leaving here keeps a second tap from paying again.
    if (PrefInfo::IsUnlocked(id, type)) {
        if (panel) panel->SetSelected(this);
        return;
    }
    // A video item is never bought with coins, and a store product not here either.
    if (isAds || isConsume) return;
    // An exact match is enough: 300 coins buy an item at 300, while 299 bring up the message.
    // Nothing has been written at that point.
    if (Coins() < item.price) {
        if (MessagePanel* message = MessagePanel::Instance.get())
            message->SetUp(TextOf(world(), "/Shop/NotEnoughMoney"),
                           TextOf(world(), "/Common/MessageText"), false);
        return;
    }
    // The coins paid, the item owned and worn are one purchase.
    PrefInfo::Batch batch;
    Spend(item.price);
    // The unlock comes before Wear, whose Refresh looks it up. The batch lasts until the end of
    // the function and so takes in the skin that Wear stores.
    PrefInfo::SetUnlocked(id, true, type);
    Wear();
}

void ShopButton::OnClickSkinAds() {
    sounds::Play(SFX::clickSFX, 1.0f);
    // An owned item needs no more videos, so none is requested.
    if (PrefInfo::IsUnlocked(id, type)) return;
    if (Controller* controller = Controller::Instance.get(); controller && controller->isTest) {
        OnRewardSkinAds();
        return;
    }
    MasterControl* hub = MasterControl::Instance.get();
    if (!hub) return;
    // The video ends later, when the tile may no longer exist; the callback tests this Ref before
    // using it.
    eng::Ref<ShopButton> self = this;
    // The tile may show another item by the time the video ends: the reward goes to the
    // item the video was asked for.
    const int askedId = id;
    const int askedType = type;
    hub->ShowRewardedAd([self, askedId, askedType](bool earned) {
        if (!earned || !self) return;
        if (self->id != askedId || self->type != askedType) return;
        self->OnRewardSkinAds();
    });
}

// Ownership is checked again because the item may have been unlocked while the video was playing.
// In that case nothing more is logged or counted.
void ShopButton::OnRewardSkinAds() {
    if (PrefInfo::IsUnlocked(id, type)) return;
    Analytics::Log("ADS_REWARD_UNLOCK_CHARACTER");
    const int watched = AdsWatched() + 1;
    PrefInfo::Batch batch;
    PrefInfo::SetSkinAds(id, watched);
    // With totalAds at 3, a count of 2 only redraws the progress, and a count of 3 goes on to
    // unlock and wear the item.
    if (watched < totalAds) {
        Refresh();
        return;
    }
    PrefInfo::SetUnlocked(id, true, type);
    Wear();
}

// Nothing is unlocked or paid in this method: for a store product, the name is handed to the
// purchase layer as the product id.
void ShopButton::OnSelected() {
    sounds::Play(SFX::clickSFX, 1.0f);
    if (ShopPanel* panel = Shop()) panel->ChangePreview(id);
    if (isConsume) RequestPurchase(item.name);
}

}  // namespace pondra

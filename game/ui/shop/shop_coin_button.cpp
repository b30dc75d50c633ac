// The coin shop's purchase buttons.
#include "game/ui/shop/shop_coin_button.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/sounds.h"
#include "game/services/localization_source.h"
#include "game/services/purchaser.h"
#include "game/ui/shop/coin_shop_panel.h"

namespace pondra {

void ShopCoinButton::Reflect(eng::TypeBuilder<ShopCoinButton>& t) {
    t.Field("productId", &ShopCoinButton::productId)
        .Field("price", &ShopCoinButton::price)
        .Field("priceText", &ShopCoinButton::priceText)
        .Method("PlaySound", &ShopCoinButton::PlaySound)
        .Method("Buy", &ShopCoinButton::Buy);
}

void ShopCoinButton::OnEnable() {
    if (!priceText) return;
    // Store prices carry currency signs and digits of the player's locale: they are drawn in
    // the face of the language now chosen, whatever face the label was authored with.
    if (const LocalizationSource* texts = LocalizationSource::Of(world()))
        priceText->language = texts->LanguageCode();
    std::string shown = price;
    if (Purchaser* purchaser = Purchaser::Instance.get())
        if (std::string known = purchaser->PriceText(productId); !known.empty()) shown = known;
    if (!shown.empty()) priceText->SetText(shown);
}

void ShopCoinButton::PlaySound() {
    sounds::Play(SFX::clickSFX, 1.0f);
}

void ShopCoinButton::Buy() {
    PlaySound();
    RequestPurchase(productId);
}

bool RequestPurchase(const std::string& productId) {
    // The one place the shops reach the purchase layer.
    Purchaser* purchaser = Purchaser::Instance.get();
    if (!purchaser) {
        eng::LogWarning("no purchase layer: ", productId, " cannot be bought");
        return false;
    }
    eng::LogInfo("IAPButton.PurchaseProduct() with product ID: ", productId);
    purchaser->BuyProduct(productId, [](bool granted) {
        // Remove-ads changes what the coin shop offers.
        if (granted)
            if (CoinShopPanel* shop = CoinShopPanel::Instance.get()) shop->RefreshAdsState();
    });
    return true;
}

}  // namespace pondra

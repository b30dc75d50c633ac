// The coin shop: the player's hints, one more hint for each rewarded video, and the store
// products (four hint packs and remove-ads) on purchase buttons.
#pragma once

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/ui/panel/panel.h"

namespace pondra {

class CoinShopPanel : public Panel {
  public:
    static inline eng::Ref<CoinShopPanel> Instance;

    /// "x<hints>".
    eng::Ref<eng::Text> totalHint;
    /// The remove-ads offer, hidden once advertising is off.
    eng::Ref<eng::GameObject> removeAdsBtn;
    /// While set, closing a message leaves the home screen as it is; the message screen
    /// clears it.
    bool isShop = false;

    /// Closes the skin shop if it is open, shows the hint count, clears the level, opens.
    void SetUp();
    void WatchAds();
    /// One hint more, announced by a message.
    void OnReward();
    /// Back to the home screen.
    void Close() override;
    /// The shop's look without advertising: the remove-ads offer goes (after that purchase).
    void RefreshAdsState();
    /// Opens the skin shop over the coin shop.
    void OpenSkins();
    /// Grants again what the store says the player owns.
    void Restore();
    void UpdateHintCount(int totalHints);
    void PostInit() override;

    static void Reflect(eng::TypeBuilder<CoinShopPanel>& t);
};

}  // namespace pondra

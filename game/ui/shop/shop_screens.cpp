// Coins and the shops: their component types.
#include "engine/core/registry.h"
#include "game/ui/screen_components.h"
#include "game/ui/shop/coin_manager.h"
#include "game/ui/shop/coin_panel.h"
#include "game/ui/shop/coin_shop_panel.h"
#include "game/ui/shop/item_list.h"
#include "game/ui/shop/reward_effect.h"
#include "game/ui/shop/shop_button.h"
#include "game/ui/shop/shop_coin_button.h"
#include "game/ui/shop/shop_panel.h"

namespace pondra {

void RegisterShopScreens() {
    auto& r = eng::Registry::Global();
    r.Register<CoinManager>("CoinManager");
    r.Register<CoinPanel>("CoinPanel");
    r.Register<RewardEffect>("RewardEffect");
    r.Register<CoinShopPanel>("CoinShopPanel");
    r.Register<ShopCoinButton>("ShopCoinButton");
    r.Register<ItemList>("ItemList");
    r.Register<ShopButton>("ShopButton");
    r.Register<ShopPanel>("ShopPanel");
}

}  // namespace pondra

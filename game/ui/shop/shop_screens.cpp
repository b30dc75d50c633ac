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

// Enters the component types of the coin counter and the shops in the global registry, where
// components are looked up by name. It must run before anything looks one of them up, and a new
// shop component needs its own call.
void RegisterShopScreens() {
    auto& r = eng::Registry::Global();
    r.Register<CoinManager>();
    r.Register<CoinPanel>();
    r.Register<RewardEffect>();
    r.Register<CoinShopPanel>();
    r.Register<ShopCoinButton>();
    r.Register<ItemList>();
    r.Register<ShopButton>();
    r.Register<ShopPanel>();
}

}  // namespace pondra

// Coins, the shops and the daily gift: their component types.
#include "engine/core/registry.h"
#include "game/ui/coin_manager.h"
#include "game/ui/coin_panel.h"
#include "game/ui/coin_shop_panel.h"
#include "game/ui/daily_reward_manager.h"
#include "game/ui/item_list.h"
#include "game/ui/reward_effect.h"
#include "game/ui/screen_components.h"
#include "game/ui/shop_button.h"
#include "game/ui/shop_coin_button.h"
#include "game/ui/shop_panel.h"
#include "game/ui/ui_daily_btn_group.h"
#include "game/ui/ui_daily_gift_panel.h"

namespace pondra {

// Puts the component types for coins, the shops and the daily gift into the global registry, each
// under its class name as a string. It only makes the types known and creates no component. It has
// to run before one of these names is looked up, and a new component for these screens needs its
// own line here.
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
    r.Register<UIDailyBtnGroup>("UIDailyBtnGroup");
    r.Register<DailyRewardManager>("DailyRewardManager");
    r.Register<UIDailyGiftPanel>("UIDailyGiftPanel");
}

}  // namespace pondra

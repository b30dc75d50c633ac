// The daily gift: its component types.
#include "engine/core/registry.h"
#include "game/ui/daily_gift/daily_reward_manager.h"
#include "game/ui/daily_gift/ui_daily_btn_group.h"
#include "game/ui/daily_gift/ui_daily_gift_panel.h"
#include "game/ui/screen_components.h"

namespace pondra {

// Enters the daily gift's tile, rules and panel classes in the global registry; a further
// component of this screen needs its line here.
void RegisterDailyGiftScreens() {
    auto& r = eng::Registry::Global();
    r.Register<UIDailyBtnGroup>();
    r.Register<DailyRewardManager>();
    r.Register<UIDailyGiftPanel>();
}

}  // namespace pondra

// Registration of the tap interaction components.
#include "engine/core/registry.h"
#include "game/mechanics/mechanics_components.h"
#include "game/mechanics/tap/button_tap_obj.h"
#include "game/mechanics/tap/check_touch_obj.h"
#include "game/mechanics/tap/doll_tap.h"
#include "game/mechanics/tap/don_touch.h"
#include "game/mechanics/tap/dont_touch.h"
#include "game/mechanics/tap/tap_button_controller.h"
#include "game/mechanics/tap/tap_cookie.h"
#include "game/mechanics/tap/tap_diamond.h"
#include "game/mechanics/tap/tap_fall_controller.h"
#include "game/mechanics/tap/tap_object.h"
#include "game/mechanics/tap/tap_to_action.h"
#include "game/mechanics/tap/tap_to_collect.h"
#include "game/mechanics/tap/tap_to_move.h"
#include "game/mechanics/tap/tap_to_move_controller.h"
#include "game/mechanics/tap/tap_to_move_direction.h"
#include "game/mechanics/tap/tap_to_move_match.h"
#include "game/mechanics/tap/tap_to_move_to_point.h"
#include "game/mechanics/tap/touch_bomb_handler.h"
#include "game/mechanics/tap/touch_listener.h"

namespace pondra {

void RegisterTapComponents() {
    eng::Registry& r = eng::Registry::Global();
    r.Register<TapToMoveController>("TapToMoveController");
    r.Register<TapToMove>("TapToMove");
    r.Register<TapToMoveToPoint>("TapToMoveToPoint");
    r.Register<TapObject>("TapObject");
    r.Register<TapToMoveMatch>("TapToMoveMatch");
    r.Register<TapToMoveDirection>("TapToMoveDirection");
    r.Register<TapToMoveX>("TapToMoveX");
    r.Register<TapToAction>("TapToAction");
    r.Register<TapToActionNew>("TapToActionNew");
    r.Register<TapButtonController>("TapButtonController");
    r.Register<ButtonTapObj>("ButtonTapObj");
    r.Register<TapToCollect>("TapToCollect");
    r.Register<TapFallController>("TapFallController");
    r.Register<TapCookie>("TapCookie");
    r.Register<TapDiamond>("TapDiamond");
    r.Register<DollTap>("DollTap");
    r.Register<TouchBombHandler>("TouchBombHandler");
    r.Register<DontTouch>("DontTouch");
    r.Register<DonTouch>("DonTouch");
    r.Register<CheckTouchObj>("CheckTouchObj");
    r.Register<TouchListener>("TouchListener");
}

}  // namespace pondra

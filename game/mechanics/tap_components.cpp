// Registration of the tap interaction components.
#include "engine/core/registry.h"
#include "game/mechanics/button_tap_obj.h"
#include "game/mechanics/check_touch_obj.h"
#include "game/mechanics/doll_tap.h"
#include "game/mechanics/don_touch.h"
#include "game/mechanics/dont_touch.h"
#include "game/mechanics/mechanics_components.h"
#include "game/mechanics/tap_button_controller.h"
#include "game/mechanics/tap_cookie.h"
#include "game/mechanics/tap_diamond.h"
#include "game/mechanics/tap_fall_controller.h"
#include "game/mechanics/tap_object.h"
#include "game/mechanics/tap_to_action.h"
#include "game/mechanics/tap_to_collect.h"
#include "game/mechanics/tap_to_move.h"
#include "game/mechanics/tap_to_move_controller.h"
#include "game/mechanics/tap_to_move_direction.h"
#include "game/mechanics/tap_to_move_match.h"
#include "game/mechanics/tap_to_move_to_point.h"
#include "game/mechanics/touch_bomb_handler.h"
#include "game/mechanics/touch_listener.h"

namespace pondra {

// Enters the tap component types in the engine's global registry, each under a string equal to its
// C++ type name. The calls share one registry reference and do not use each other's results. A new
// tap component needs its header included above and its own line here.
void RegisterTapComponents() {
    eng::Registry& r = eng::Registry::Global();
    r.Register<TapToMoveController>("TapToMoveController");
    r.Register<TapToMove>("TapToMove");
    r.Register<TapToMoveToPoint>("TapToMoveToPoint");
    r.Register<TapObject>("TapObject");
    r.Register<TapToMoveMatch>("TapToMoveMatch");
    r.Register<TapToMoveDirection>("TapToMoveDirection");
    // TapToMoveX has no header named after it among the includes, so its declaration arrives
    // through one of the others; keep that in mind when trimming them.
    r.Register<TapToMoveX>("TapToMoveX");
    r.Register<TapToAction>("TapToAction");
    // A separate type from TapToAction, with its own key; a level naming one does not get the
    // other.
    r.Register<TapToActionNew>("TapToActionNew");
    r.Register<TapButtonController>("TapButtonController");
    r.Register<ButtonTapObj>("ButtonTapObj");
    r.Register<TapToCollect>("TapToCollect");
    r.Register<TapFallController>("TapFallController");
    r.Register<TapCookie>("TapCookie");
    r.Register<TapDiamond>("TapDiamond");
    r.Register<DollTap>("DollTap");
    r.Register<TouchBombHandler>("TouchBombHandler");
    // DontTouch and DonTouch differ by one letter but are two types from two headers. Each key
    // must stay paired with its own type, so do not merge the lines or correct the spelling.
    r.Register<DontTouch>("DontTouch");
    r.Register<DonTouch>("DonTouch");
    r.Register<CheckTouchObj>("CheckTouchObj");
    r.Register<TouchListener>("TouchListener");
}

}  // namespace pondra

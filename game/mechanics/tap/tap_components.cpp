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

// Adds the tap components to the global registry, one call per type. A new tap component needs its
// header included above and its own line here.
void RegisterTapComponents() {
    eng::Registry& r = eng::Registry::Global();
    r.Register<TapToMoveController>();
    r.Register<TapToMove>();
    r.Register<TapToMoveToPoint>();
    r.Register<TapObject>();
    r.Register<TapToMoveMatch>();
    r.Register<TapToMoveDirection>();
    // TapToMoveX, like TapToActionNew below, has no header of its own name; its declaration comes
    // in through one of the other includes, so check for such types before removing an include
    // that looks unused.
    r.Register<TapToMoveX>();
    r.Register<TapToAction>();
    r.Register<TapToActionNew>();
    r.Register<TapButtonController>();
    r.Register<ButtonTapObj>();
    r.Register<TapToCollect>();
    r.Register<TapFallController>();
    r.Register<TapCookie>();
    r.Register<TapDiamond>();
    r.Register<DollTap>();
    r.Register<TouchBombHandler>();
    // DontTouch and DonTouch are separate classes one letter apart: the first counts whole numbers
    // and loses on the press, the second fills a ring and loses on the release. Both must stay
    // registered.
    r.Register<DontTouch>();
    r.Register<DonTouch>();
    r.Register<CheckTouchObj>();
    r.Register<TouchListener>();
}

}  // namespace pondra

// Registration of the gesture components: hold, shake, swipe, pinch, dials, stretch, and the
// small tween and reveal helpers of those levels.
#include "engine/core/registry.h"
#include "game/mechanics/gesture/drag_rotate_to_move.h"
#include "game/mechanics/gesture/drag_to_rotate.h"
#include "game/mechanics/gesture/drag_to_scale_object.h"
#include "game/mechanics/gesture/hold_item.h"
#include "game/mechanics/gesture/press_hold_to_action_obj.h"
#include "game/mechanics/gesture/shake_detection.h"
#include "game/mechanics/gesture/swipe_to_action.h"
#include "game/mechanics/gesture/trigger_rotate.h"
#include "game/mechanics/gesture/tween_control.h"
#include "game/mechanics/gesture/zoom_handler.h"
#include "game/mechanics/mechanics_components.h"

namespace pondra {

void RegisterGestureComponents() {
    eng::Registry& r = eng::Registry::Global();
    r.Register<PressHoldToActionObj>();
    r.Register<ShakeDetection>();
    r.Register<SwipeToAction>();
    r.Register<ZoomHandler>();
    r.Register<ZoomObjectControl>();
    r.Register<DragToRotate>();
    r.Register<DragRotateToMove>();
    r.Register<DragToScaleObject>();
    r.Register<TriggerRotate>();
    r.Register<HoldItem>();
    r.Register<TweenControl>();
}

}  // namespace pondra

// Registration of the drag-and-drop placement components.
#include "engine/core/registry.h"
#include "game/mechanics/check_list_point.h"
#include "game/mechanics/check_point_inf.h"
#include "game/mechanics/drag_controller.h"
#include "game/mechanics/drag_handler.h"
#include "game/mechanics/drag_move_obj_dir.h"
#include "game/mechanics/drag_object.h"
#include "game/mechanics/drag_to_combine_controller.h"
#include "game/mechanics/dragable_inf.h"
#include "game/mechanics/dragable_obj.h"
#include "game/mechanics/dragable_object.h"
#include "game/mechanics/mechanics_components.h"
#include "game/mechanics/move_to_center.h"
#include "game/mechanics/place_inside_controller.h"
#include "game/mechanics/poin_check_tt.h"
#include "game/mechanics/point_check.h"
#include "game/mechanics/point_check_combine.h"
#include "game/mechanics/point_check_correct.h"
#include "game/mechanics/point_check_overlap.h"
#include "game/mechanics/point_check_trigger.h"
#include "game/mechanics/shape_inside.h"
#include "game/mechanics/tap_to_move_all.h"

namespace pondra {

// Enters the drag-and-drop component types into the global registry, each under a text name equal
// to its class name. The call has to come before anything looks these components up by name.
void RegisterDragComponents() {
    eng::Registry& registry = eng::Registry::Global();
    // The names are plain strings, so renaming a class does not rename its entry; whatever refers
    // to the old text has to change with it. DragPiece has no entry because its AfterDrop is pure
    // virtual, so it cannot be created by itself.
    registry.Register<DragController>("DragController");
    registry.Register<DragableObj>("DragableObj");
    registry.Register<PointCheck>("PointCheck");
    registry.Register<PointCheckCorrect>("PointCheckCorrect");
    // The spelling without a "t" is the same in the class, the header name and the string; all
    // three have to stay in step.
    registry.Register<PoinCheckTT>("PoinCheckTT");
    registry.Register<PointCheckOverlap>("PointCheckOverlap");
    registry.Register<PointCheckTrigger>("PointCheckTrigger");
    registry.Register<CheckListPoint>("CheckListPoint");
    registry.Register<DragToCombineController>("DragToCombineController");
    registry.Register<PointCheckCombine>("PointCheckCombine");
    registry.Register<MoveToCenter>("MoveToCenter");
    registry.Register<TapToMoveAll>("TapToMoveAll");
    registry.Register<DragableInf>("DragableInf");
    // None of the headers included directly above is named after this class.
    registry.Register<DragDontAction>("DragDontAction");
    registry.Register<CheckPointInf>("CheckPointInf");
    registry.Register<PlaceInsideController>("PlaceInsideController");
    registry.Register<ShapeInside>("ShapeInside");
    registry.Register<DragObject>("DragObject");
    registry.Register<DragHandler>("DragHandler");
    // A different type from DragableObj above; the two names are easily swapped.
    registry.Register<DragableObject>("DragableObject");
    registry.Register<DragMoveObjDir>("DragMoveObjDir");
}

}  // namespace pondra

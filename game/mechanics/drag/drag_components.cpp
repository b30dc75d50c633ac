// Registration of the drag-and-drop placement components.
#include "engine/core/registry.h"
#include "game/mechanics/drag/check_list_point.h"
#include "game/mechanics/drag/check_point_inf.h"
#include "game/mechanics/drag/drag_controller.h"
#include "game/mechanics/drag/drag_handler.h"
#include "game/mechanics/drag/drag_move_obj_dir.h"
#include "game/mechanics/drag/drag_object.h"
#include "game/mechanics/drag/drag_to_combine_controller.h"
#include "game/mechanics/drag/dragable_inf.h"
#include "game/mechanics/drag/dragable_obj.h"
#include "game/mechanics/drag/dragable_object.h"
#include "game/mechanics/drag/move_to_center.h"
#include "game/mechanics/drag/place_inside_controller.h"
#include "game/mechanics/drag/poin_check_tt.h"
#include "game/mechanics/drag/point_check.h"
#include "game/mechanics/drag/point_check_combine.h"
#include "game/mechanics/drag/point_check_correct.h"
#include "game/mechanics/drag/point_check_overlap.h"
#include "game/mechanics/drag/point_check_trigger.h"
#include "game/mechanics/drag/shape_inside.h"
#include "game/mechanics/drag/tap_to_move_all.h"
#include "game/mechanics/mechanics_components.h"

namespace pondra {

void RegisterDragComponents() {
    eng::Registry& registry = eng::Registry::Global();
    registry.Register<DragController>("DragController");
    registry.Register<DragableObj>("DragableObj");
    registry.Register<PointCheck>("PointCheck");
    registry.Register<PointCheckCorrect>("PointCheckCorrect");
    registry.Register<PoinCheckTT>("PoinCheckTT");
    registry.Register<PointCheckOverlap>("PointCheckOverlap");
    registry.Register<PointCheckTrigger>("PointCheckTrigger");
    registry.Register<CheckListPoint>("CheckListPoint");
    registry.Register<DragToCombineController>("DragToCombineController");
    registry.Register<PointCheckCombine>("PointCheckCombine");
    registry.Register<MoveToCenter>("MoveToCenter");
    registry.Register<TapToMoveAll>("TapToMoveAll");
    registry.Register<DragableInf>("DragableInf");
    registry.Register<DragDontAction>("DragDontAction");
    registry.Register<CheckPointInf>("CheckPointInf");
    registry.Register<PlaceInsideController>("PlaceInsideController");
    registry.Register<ShapeInside>("ShapeInside");
    registry.Register<DragObject>("DragObject");
    registry.Register<DragHandler>("DragHandler");
    registry.Register<DragableObject>("DragableObject");
    registry.Register<DragMoveObjDir>("DragMoveObjDir");
}

}  // namespace pondra

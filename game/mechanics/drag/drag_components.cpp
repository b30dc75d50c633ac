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

// Makes the drag-and-drop component types known to the engine's global registry, one Register call
// for each type. Types are told apart by the template argument alone, so a new component needs
// both its header above and a line here. The function keeps no state of its own.
void RegisterDragComponents() {
    eng::Registry& registry = eng::Registry::Global();
    registry.Register<DragController>();
    registry.Register<DragableObj>();
    registry.Register<PointCheck>();
    registry.Register<PointCheckCorrect>();
    registry.Register<PoinCheckTT>();
    registry.Register<PointCheckOverlap>();
    registry.Register<PointCheckTrigger>();
    // Its Reflect runs IGame::Reflect first, so the fields shared by level rules come along
    // without being listed again.
    registry.Register<CheckListPoint>();
    registry.Register<DragToCombineController>();
    registry.Register<PointCheckCombine>();
    registry.Register<MoveToCenter>();
    registry.Register<TapToMoveAll>();
    registry.Register<DragableInf>();
    // Has no header of its own among the includes; its declaration arrives through one of the
    // others, so take care when removing an include that seems unused.
    registry.Register<DragDontAction>();
    registry.Register<CheckPointInf>();
    registry.Register<PlaceInsideController>();
    registry.Register<ShapeInside>();
    registry.Register<DragObject>();
    registry.Register<DragHandler>();
    // A separate type from DragableObj and DragObject registered above, each with its own header;
    // check which one is meant before changing any.
    registry.Register<DragableObject>();
    registry.Register<DragMoveObjDir>();
}

}  // namespace pondra

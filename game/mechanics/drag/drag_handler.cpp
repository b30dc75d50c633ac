// The plain drag.
#include "game/mechanics/drag/drag_handler.h"

#include "engine/core/game_object.h"
#include "game/mechanics/drag/drag_controller.h"

namespace pondra {

void DragHandler::Reflect(eng::TypeBuilder<DragHandler>&) {}

void DragHandler::OnMouseDrag() {
    if (!DragInputOpen(*this)) return;
    // The finger's world point, on the plane the camera looks at (depth 0), as the local
    // position: these objects sit directly under an unmoved parent.
    eng::Vec2 at = PointerWorld(*this);
    transform().SetLocalPosition({at.x, at.y, 0.0f});
}

}  // namespace pondra

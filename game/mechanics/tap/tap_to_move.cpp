// Press and move of level pieces with their own drag behaviour.
#include "game/mechanics/tap/tap_to_move.h"

#include "game/mechanics/touch/touch_handler.h"

namespace pondra {

void TapToMove::Reflect(eng::TypeBuilder<TapToMove>& t) {
    RayPickMover::Reflect(t);
    t.Field("offsetY", &TapToMove::offsetY);
}

void TapToMove::OnPressHit(eng::GameObject& hit, eng::Vec2 touch) {
    DragableObject* piece = TouchHandler::FindOn<DragableObject>(&hit);
    // Only level pieces move here; anything else on the layers is scenery.
    if (!piece || piece->isDeactive) return;
    d = piece;
    piece->Dragging();
    PickUp(hit, touch);
}

void TapToMove::OnRelease() {
    LetGo();
    if (DragableObject* piece = d.get()) piece->EndDrag();
}

eng::Vec3 TapToMove::HeldPosition(eng::Vec2 touch) const {
    return {touch + offSet + eng::Vec2{0.0f, offsetY}, 0.0f};
}

}  // namespace pondra

// The figure slot: acceptance and what an arrival does.
#include "game/mechanics/drag/point_check_combine.h"

#include "engine/core/game_object.h"
#include "engine/physics/shape_colliders_2d.h"
#include "game/mechanics/drag/drag_to_combine_controller.h"
#include "game/mechanics/drag/dragable_obj.h"

namespace pondra {

// Accepts a loose piece into a slot and tells the DragToCombineController when it has arrived.
// Contact outside a drag adds the id to the controller's listCom, makes the piece a child of the
// slot and starts the inherited glide. When that ends, OnArrived has the controller check for a
// win and then runs onAction.
void PointCheckCombine::Reflect(eng::TypeBuilder<PointCheckCombine>& t) {
    t.Field("id", &PointCheckCombine::id)
        .Field("offS", &PointCheckCombine::offS)
        .Field("isFilled", &PointCheckCombine::isFilled)
        .Field("onAction", &PointCheckCombine::onAction)
        .Method("DisablePoint", &PointCheckCombine::DisablePoint);
}

void PointCheckCombine::OnTriggerStay2D(eng::Collider2D& other) {
    DragToCombineController* controller = DragToCombineController::Instance.get();
    if (!controller || controller->isDragging) return;
    DragableObj* piece = Candidate(other);
    // Only a loose piece: one already in a slot belongs to that slot.
    if (!piece || piece->transform().parent() != &controller->transform()) return;
    controller->listCom.push_back(id);
    if (auto* circle = piece->GetComponent<eng::CircleCollider2D>()) circle->SetEnabled(false);
    piece->OnSet();
    // The new parent also closes the piece to other slots, since they take only direct children of
    // the controller.
    piece->transform().SetParent(&transform(), true);
    StartGlide(*piece);
}

void PointCheckCombine::OnArrived(eng::GameObject& /*piece*/) {
    if (DragToCombineController* controller = DragToCombineController::Instance.get())
        controller->CheckWin();
    onAction.Invoke();
}

void PointCheckCombine::DisablePoint() {
    // Candidate returns null for a filled point, so no glide starts from here on.
    isFilled = true;
}

}  // namespace pondra

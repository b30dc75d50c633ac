// The figure slot: acceptance and the glide.
#include "game/mechanics/point_check_combine.h"

#include "engine/core/game_object.h"
#include "engine/physics/shape_colliders_2d.h"
#include "game/mechanics/drag_to_combine_controller.h"
#include "game/mechanics/dragable_obj.h"

namespace pondra {

// Fills one slot of the figure with a matching loose piece. OnTriggerStay2D() accepts the piece,
// records its id in the controller's listCom and makes it a child of the slot; Update() then
// glides it in. Only on arrival does the controller check for the win, followed by the slot's own
// onAction.
void PointCheckCombine::Reflect(eng::TypeBuilder<PointCheckCombine>& t) {
    t.Field("id", &PointCheckCombine::id)
        .Field("offS", &PointCheckCombine::offS)
        .Field("isFilled", &PointCheckCombine::isFilled)
        .Field("onAction", &PointCheckCombine::onAction)
        .Method("DisablePoint", &PointCheckCombine::DisablePoint);
}

void PointCheckCombine::OnTriggerStay2D(eng::Collider2D& other) {
    DragToCombineController* controller = DragToCombineController::Instance.get();
    // Without a controller nothing is accepted, as there would be no list to record the piece in.
    if (!controller || controller->isDragging) return;
    if (isFilled || move) return;
    DragableObj* piece = other.gameObject().GetComponent<DragableObj>();
    if (!piece || piece->id != id) return;
    // Only a loose piece: one already in a slot belongs to that slot.
    if (piece->transform().parent() != &controller->transform()) return;
    controller->listCom.push_back(id);
    if (auto* circle = piece->GetComponent<eng::CircleCollider2D>()) circle->SetEnabled(false);
    piece->OnSet();
    // The new parent marks the piece as taken at once, so another slot it overlaps refuses it
    // during the glide.
    piece->transform().SetParent(&transform(), true);
    trans = &piece->gameObject();
    isFilled = true;
    move = true;
}

void PointCheckCombine::Update() {
    if (!move) return;
    eng::GameObject* piece = trans.get();
    if (!piece) {
        // The piece is gone: the glide ends without a win check, and isFilled stays set.
        move = false;
        return;
    }
    eng::Vec3 target = transform().position();
    eng::Vec3 now = piece->transform().position();
    eng::Vec2 gap{target.x - now.x, target.y - now.y};
    if (gap.Length() > offS) {
        // A gap of 2 shrinks to 1.9, then 1.805, until it is no more than offS.
        piece->transform().SetPosition(
            {now.x + gap.x * kGlideFraction, now.y + gap.y * kGlideFraction, 0.0f});
        return;
    }
    piece->transform().SetPosition(target);
    move = false;
    if (DragToCombineController* controller = DragToCombineController::Instance.get())
        controller->CheckWin();
    onAction.Invoke();
}

void PointCheckCombine::DisablePoint() {
    // No id goes into listCom and no win check runs. A glide already under way still finishes.
    isFilled = true;
}

}  // namespace pondra

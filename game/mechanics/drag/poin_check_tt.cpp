// The quiet point: acceptance and what an arrival does.
#include "game/mechanics/drag/poin_check_tt.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"
#include "game/mechanics/drag/drag_controller.h"
#include "game/mechanics/drag/dragable_obj.h"

namespace pondra {

void PoinCheckTT::Reflect(eng::TypeBuilder<PoinCheckTT>& t) {
    t.Field("id", &PoinCheckTT::id).Field("offS", &PoinCheckTT::offS);
}

void PoinCheckTT::OnTriggerStay2D(eng::Collider2D& other) {
    DragController* controller = DragController::Instance.get();
    if (controller && controller->isDragging) return;
    DragableObj* piece = Candidate(other);
    if (!piece) return;
    // Taken even on its way back from a wrong drop: that glide must not fight this one.
    eng::Tweens(world()).Cancel(piece->gameObject());
    piece->OnSet();
    StartGlide(*piece);
}

void PoinCheckTT::OnArrived(eng::GameObject& piece) {
    piece.transform().SetParent(&transform(), true);
    if (DragController* controller = DragController::Instance.get()) controller->UpdateState();
}

}  // namespace pondra

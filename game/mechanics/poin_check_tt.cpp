// The quiet point: acceptance and the glide.
#include "game/mechanics/poin_check_tt.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/tween_system.h"
#include "game/mechanics/drag_controller.h"
#include "game/mechanics/dragable_obj.h"

namespace pondra {

// Takes a matching piece that rests in the trigger and glides it onto the point. OnTriggerStay2D()
// accepts the piece and sets move, and Update() then does the glide and tells the DragController
// when it ends. isFilled stays set afterwards, so the point takes one piece.
void PoinCheckTT::Reflect(eng::TypeBuilder<PoinCheckTT>& t) {
    t.Field("id", &PoinCheckTT::id).Field("offS", &PoinCheckTT::offS);
}

void PoinCheckTT::OnTriggerStay2D(eng::Collider2D& other) {
    DragController* controller = DragController::Instance.get();
    // The stay event repeats, so a piece held over the point is taken once the drag has ended.
    if (controller && controller->isDragging) return;
    if (isFilled || move) return;
    DragableObj* piece = other.gameObject().GetComponent<DragableObj>();
    if (!piece || piece->id != id) return;
    trans = &piece->gameObject();
    // Taken even on its way back from a wrong drop: that glide must not fight this one.
    eng::Tweens(world()).Cancel(piece->gameObject());
    piece->OnSet();
    isFilled = true;
    move = true;
}

void PoinCheckTT::Update() {
    if (!move) return;
    eng::GameObject* piece = trans.get();
    if (!piece) {
        move = false;
        return;
    }
    eng::Vec3 target = transform().position();
    eng::Vec3 now = piece->transform().position();
    eng::Vec2 gap{target.x - now.x, target.y - now.y};
    if (gap.Length() > offS) {
        // Each frame leaves 95% of the gap: from 1 unit away it takes 45 frames to get within an
        // offS of 0.1. The rest is covered in one jump.
        piece->transform().SetPosition(
            {now.x + gap.x * kGlideFraction, now.y + gap.y * kGlideFraction, 0.0f});
        return;
    }
    piece->transform().SetPosition(target);
    piece->transform().SetParent(&transform(), true);
    move = false;
    if (DragController* controller = DragController::Instance.get()) controller->UpdateState();
}

}  // namespace pondra

// The press-and-place slot.
#include "game/mechanics/trigger/check_over_lap_obj.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/tween_system.h"
#include "game/core/game_controller.h"
#include "game/core/sounds.h"
#include "game/mechanics/tap/tap_object.h"
#include "game/mechanics/tap/tap_to_move_to_point.h"

namespace pondra {

// Pulls a matching piece into its slot and reports it as placed. The stay callback claims the
// piece by marking both sides, then the Snap sequence glides it, waits, plays the sound and calls
// OnSet. The pace comes from the running game controller, or from its default when there is none.
float TimeMovePerUnit() {
    GameController* game = GameController::Instance.get();
    return game ? game->timeMovePerUnit : GameController::kDefaultTimeMovePerUnit;
}

void CheckOverLapObj::Reflect(eng::TypeBuilder<CheckOverLapObj>& t) {
    t.Field("id", &CheckOverLapObj::id)
        .Field("move", &CheckOverLapObj::move)
        .Field("offS", &CheckOverLapObj::offS)
        .Field("speed", &CheckOverLapObj::speed)
        .Field("onAction", &CheckOverLapObj::onAction)
        .Method("MoveToPoint", &CheckOverLapObj::MoveToPoint);
}

// Works on stay rather than enter because a piece is usually already over the slot when it is let
// go.
void CheckOverLapObj::OnTriggerStay2D(eng::Collider2D& other) {
    if (const TapToMoveToPoint* mover = TapToMoveToPoint::Instance.get();
        mover && mover->isDragging)
        return;
    if (isFilled || move) return;
    TapObject* piece = other.gameObject().GetComponent<TapObject>();
    if (!piece || piece->id != id) return;
    trans = &piece->gameObject();
    piece->isSet = true;
    // Both marks are set before the sequence starts: this callback repeats while the piece lies
    // here, and each repeat would start another glide.
    isFilled = true;
    StartSequence(Snap(piece));
}

void CheckOverLapObj::MoveToPoint() {
    if (eng::GameObject* taken = trans.get())
        if (TapObject* piece = taken->GetComponent<TapObject>()) StartSequence(Snap(piece));
}

eng::Sequence CheckOverLapObj::Snap(eng::Ref<TapObject> piece) {
    if (!piece) co_return;
    eng::GameObject& object = piece->gameObject();
    const eng::Vec3 slot = transform().position();
    // Only the xy distance counts: 3 units at 0.1 s per unit take 0.3 s.
    const float seconds =
        eng::Vec2::Distance(object.transform().position().xy(), slot.xy()) * TimeMovePerUnit();
    eng::Tweens(world()).MoveTo(object, slot, seconds);
    co_await eng::Wait(seconds);
    sounds::Play(SFX::trueAnswer, 1.0f);
    // Looked up again, as the piece may be gone after the wait.
    if (TapObject* p = piece.get()) p->OnSet();
}

}  // namespace pondra

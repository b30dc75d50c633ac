// The slide to the centre.
#include "game/mechanics/drag/move_to_center.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace pondra {

// Slides the linked object from its current local position to its parent's origin over speed
// seconds, then runs action. MoveMove starts the coroutine Slide, which moves it once a frame and
// ends without running action if the object is gone.
void MoveToCenter::Reflect(eng::TypeBuilder<MoveToCenter>& t) {
    t.Field("speed", &MoveToCenter::speed)
        .Field("trans", &MoveToCenter::trans)
        .Field("move", &MoveToCenter::move)
        .Field("action", &MoveToCenter::action)
        .Method("MoveMove", &MoveToCenter::MoveMove)
        .Method("HidePiece", &MoveToCenter::HidePiece);
}

void MoveToCenter::MoveMove() {
    move = true;
    StartSequence(Slide());
}

eng::Sequence MoveToCenter::Slide() {
    eng::GameObject* target = trans.get();
    if (!target) co_return;
    const eng::Vec3 from = target->transform().localPosition();
    float remaining = speed;
    while (remaining > 0.0f) {
        co_await eng::NextFrame();
        if (!trans) co_return;
        remaining -= world().time().deltaTime;
        // The start offset shrinks with the time left: with speed 0.3 and 0.1 left, an x of 6 has
        // become 2. The clamp to 0 prevents an overshoot.
        float share = speed > 0.0f && remaining > 0.0f ? remaining / speed : 0.0f;
        trans->transform().SetLocalPosition(from * share);
    }
    action.Invoke();
    // Tested again because the action's callbacks may have destroyed the object.
    if (trans) trans->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void MoveToCenter::HidePiece() {
    if (transform().childCount() > 1) transform().GetChild(1)->gameObject().SetActive(false);
}

}  // namespace pondra

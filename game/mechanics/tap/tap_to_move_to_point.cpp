// Press-and-place of TapObject pieces.
#include "game/mechanics/tap/tap_to_move_to_point.h"

#include "engine/core/game_object.h"
#include "game/mechanics/tap/tap_object.h"
#include "game/mechanics/touch/touch_handler.h"

namespace pondra {

// Lifts unplaced TapObject pieces and counts down as they are accepted. A press tells the piece it
// is held before the shared mover picks it up, and a release tells it before the mover's own
// release runs. Accepted pieces find this object through Instance and call UpdateState.
void TapToMoveToPoint::Reflect(eng::TypeBuilder<TapToMoveToPoint>& b) {
    RayPickMover::Reflect(b);
    b.Field("tapObjectCount", &TapToMoveToPoint::tapObjectCount)
        .Method("UpdateState", &TapToMoveToPoint::UpdateState)
        .Method("HideChild", &TapToMoveToPoint::HideChild);
}

void TapToMoveToPoint::Start() {
    Instance = this;
}

void TapToMoveToPoint::OnPressHit(eng::GameObject& hit, eng::Vec2 touch) {
    TapObject* piece = TouchHandler::FindOn<TapObject>(&hit);
    if (!piece || piece->isSet) return;
    t = piece;
    piece->OnDrag();
    startDragAction.Invoke();
    PickUp(hit, touch);
}

void TapToMoveToPoint::OnRelease() {
    if (TapObject* piece = t.get()) piece->OnEndDrag();
    RayPickMover::OnRelease();
}

void TapToMoveToPoint::UpdateState() {
    // One call per placed piece is expected: starting from 3, the third call reaches 0 and wins.
    --tapObjectCount;
    if (tapObjectCount <= 0) OnFinish();
}

void TapToMoveToPoint::HideChild() {
    if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(false);
}

void TapToMoveToPoint::OnFinish() {
    IGame::OnFinish();
    onWin.Invoke();
}

}  // namespace pondra

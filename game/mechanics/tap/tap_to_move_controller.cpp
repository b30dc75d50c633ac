// Press and move, with the hidden object that wins when pressed.
#include "game/mechanics/tap/tap_to_move_controller.h"

namespace pondra {

void TapToMoveController::Reflect(eng::TypeBuilder<TapToMoveController>& t) {
    RayPickMover::Reflect(t);
}

void TapToMoveController::Start() {
    Instance = this;
}

void TapToMoveController::OnFinish() {
    IGame::OnFinish();
    onWin.Invoke();
}

void TapToMoveController::OnPressHit(eng::GameObject& hit, eng::Vec2 touch) {
    if (hit.GetComponentByTypeName(kHideMarker)) {
        OnFinish();
        return;
    }
    startDragAction.Invoke();
    PickUp(hit, touch);
}

}  // namespace pondra

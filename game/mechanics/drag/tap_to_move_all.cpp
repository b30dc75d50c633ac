// The touch-drag controller and its verdict.
#include "game/mechanics/drag/tap_to_move_all.h"

#include "engine/core/game_object.h"
#include "game/mechanics/drag/drag_controller.h"

namespace pondra {

// Drags pieces by touch and judges the level once its slots are filled. A press stores the piece
// in d and passes it to PickUp; the release runs endDragAction, ends the piece's drag and calls
// LetGo. Check is bound by name for callbacks and collects the verdicts of the slots.
void TapToMoveAll::Reflect(eng::TypeBuilder<TapToMoveAll>& t) {
    IGame::Reflect(t);
    t.Field("lay", &TapToMoveAll::lay)
        .Field("onWin", &TapToMoveAll::onWin)
        .Field("endDragAction", &TapToMoveAll::endDragAction)
        .Field("is107", &TapToMoveAll::is107)
        .Field("isWaitting", &TapToMoveAll::isWaitting)
        .Field("listChecks", &TapToMoveAll::listChecks)
        .Field("listDrags", &TapToMoveAll::listDrags)
        .Method("SetWaitting", &TapToMoveAll::SetWaitting)
        .Method("Check", &TapToMoveAll::Check);
}

void TapToMoveAll::Start() {
    Instance = this;
}

void TapToMoveAll::SetWaitting(bool waiting) {
    isWaitting = waiting;
}

bool TapToMoveAll::TakesPress() const {
    return DragInputOpen(*this);
}

void TapToMoveAll::OnPressHit(eng::GameObject& hit, eng::Vec2 touch) {
    DragableInf* picked = hit.GetComponent<DragableInf>();
    if (!picked) return;
    // d still names the piece of the last press, so picking B after A sends A back over its own
    // timeMove, while picking A again sends nothing back.
    if (is107)
        if (DragableInf* before = d.get(); before && before != picked)
            before->MoveToStart(before->timeMove);
    d = picked;
    picked->Dragging();
    PickUp(hit, touch);
}

void TapToMoveAll::OnRelease() {
    endDragAction.Invoke();
    isDragging = false;
    if (DragableInf* piece = d.get()) piece->EndDrag();
    LetGo();
}

void TapToMoveAll::Check() {
    // An empty reference counts as an unfilled slot and holds off the judging.
    for (const eng::Ref<CheckPointInf>& slot : listChecks)
        if (!slot || !slot->isFilled) return;
    // Below, the call stands left of the &&, so an earlier false cannot short-circuit it away.
    bool allRight = true;
    // Every slot gives its verdict, also after a wrong one: each shows its own answer.
    for (const eng::Ref<CheckPointInf>& slot : listChecks) allRight = slot->Check() && allRight;
    if (!allRight) return;
    onWin.Invoke();
    OnFinish();
}

bool TapToMoveAll::CheckListDragsEmpty() const {
    return listDrags.empty();
}

}  // namespace pondra

// The touch-drag controller and its verdict.
#include "game/mechanics/tap_to_move_all.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "game/core/level_map.h"
#include "game/mechanics/drag_controller.h"

namespace pondra {

namespace {
// Drags DragableInf pieces with the finger and judges the slots they are dropped in. Update
// handles press, release and following in that order, sharing isDragging, the held piece, its grab
// offset and its original z. Check is separate from the dragging: it waits for every slot to be
// filled, collects all verdicts and finishes the level when they are all right.
constexpr float kPickDistance = 100.0f;
}  // namespace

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

void TapToMoveAll::Update() {
    if (isWaitting) return;
    if (LevelMap* root = Map(); root && root->isFinished) return;
    const eng::Input& input = eng::Input::Of(world());
    eng::Vec2 touch = input.MouseWorldPosition();
    // Tested before the release, so a press and release within one frame still pick the piece up
    // and end its drag properly.
    if (input.GetMouseButtonDown(0) && !isDragging && DragInputOpen(*this)) PickUp(touch);
    if (input.GetMouseButtonUp(0) && isDragging) {
        endDragAction.Invoke();
        isDragging = false;
        if (DragableInf* piece = d.get()) {
            piece->EndDrag();
            // Read after EndDrag, so a move made there is kept; only z is restored, because the
            // piece is held at z 0.
            eng::Vec3 at = piece->transform().position();
            piece->transform().SetPosition({at.x, at.y, startZ});
        }
    }
    if (isDragging)
        if (DragableInf* piece = d.get()) {
            eng::Vec2 to = touch + offSet;
            piece->transform().SetPosition({to.x, to.y, 0.0f});
        }
}

void TapToMoveAll::PickUp(eng::Vec2 touch) {
    // The direction is zero, so the cast only tests the point under the finger.
    eng::RaycastHit2D hit =
        eng::Physics2D::Raycast(world(), touch, {0.0f, 0.0f}, kPickDistance, lay);
    eng::Transform* hitTransform = hit ? hit.transform() : nullptr;
    if (!hitTransform) return;
    DragableInf* picked = hitTransform->gameObject().GetComponent<DragableInf>();
    if (!picked) return;
    // In this mode, picking another piece sends the previous one home; picking the same one again
    // leaves it where it is.
    if (is107)
        if (DragableInf* before = d.get(); before && before != picked)
            before->MoveToStart(before->timeMove);
    trans = &hitTransform->gameObject();
    d = picked;
    picked->Dragging();
    isDragging = true;
    mousePos = touch;
    // Read after Dragging, so the offset fits wherever that call leaves the piece.
    eng::Vec3 at = picked->transform().position();
    startZ = at.z;
    // Keeps the grab point under the finger: a piece at (2, 3) touched at (1.5, 3) gives (0.5, 0),
    // so a finger at (4, 3) puts it at (4.5, 3).
    offSet = eng::Vec2{at.x, at.y} - touch;
}

void TapToMoveAll::Check() {
    for (const eng::Ref<CheckPointInf>& slot : listChecks)
        if (!slot || !slot->isFilled) return;
    bool allRight = true;
    // Every slot gives its verdict, also after a wrong one: each shows its own answer.
    for (const eng::Ref<CheckPointInf>& slot : listChecks) allRight = slot->Check() && allRight;
    if (!allRight) return;
    onWin.Invoke();
    OnFinish();
}

void TapToMoveAll::OnFinish() {
    // The flag goes up before the callbacks, so one that calls OnFinish again returns here instead
    // of recursing.
    if (finishing_) return;
    finishing_ = true;
    IGame::OnFinish();
    onWin.Invoke();
}

bool TapToMoveAll::CheckListDragsEmpty() const {
    return listDrags.empty();
}

}  // namespace pondra

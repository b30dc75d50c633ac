// The figure controller: picking, following and the completion test.
#include "game/mechanics/drag/drag_to_combine_controller.h"

#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/core/level_map.h"
#include "game/mechanics/drag/drag_controller.h"

namespace pondra {

// Lets the finger drag the nearest child piece and finishes once enough ids are in listCom. Update
// picks through NearestPiece, remembers the piece with its gap to the touch, and moves it until
// the button is released. CheckWin compares listCom with piecesCount and leads to OnFinish, while
// MoveToLv25 hands a remaining child to the mover.
void DragToCombineController::Reflect(eng::TypeBuilder<DragToCombineController>& t) {
    IGame::Reflect(t);
    t.Field("numberObjDrags", &DragToCombineController::numberObjDrags)
        .Field("onWin", &DragToCombineController::onWin)
        .Field("piecesCount", &DragToCombineController::piecesCount)
        .Field("m", &DragToCombineController::m)
        .Method("CheckWin", &DragToCombineController::CheckWin)
        .Method("MoveToLv25", &DragToCombineController::MoveToLv25);
}

void DragToCombineController::Start() {
    Instance = this;
    listCom.clear();
}

void DragToCombineController::Update() {
    if (transform().childCount() == 0) return;
    if (!DragInputOpen(*this)) return;
    const eng::Input& input = eng::Input::Of(world());
    eng::Vec2 touch = input.MouseWorldPosition();
    if (input.GetMouseButtonDown(0)) {
        if (eng::GameObject* piece = NearestPiece(touch)) {
            isDragging = true;
            dragTrans = piece;
            eng::Vec3 at = piece->transform().position();
            // The gap is added back to the touch on each dragged frame, so the piece does not jump
            // to centre itself under the finger.
            offSet = eng::Vec2{at.x, at.y} - touch;
        }
    }
    if (input.GetMouseButtonUp(0)) isDragging = false;
    if (isDragging)
        if (eng::GameObject* piece = dragTrans.get()) {
            eng::Vec2 to = touch + offSet;
            piece->transform().SetPosition({to.x, to.y, 0.0f});
        }
}

eng::GameObject* DragToCombineController::NearestPiece(eng::Vec2 touch) const {
    eng::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (eng::Transform* child : transform().children()) {
        eng::GameObject* piece = &child->gameObject();
        if (best && !piece->activeInHierarchy()) continue;
        eng::Vec3 at = piece->transform().position();
        float distance = eng::Vec2::Distance({at.x, at.y}, touch);
        // The first child is taken without a comparison. After that only a strictly smaller
        // distance wins, so on a tie the earlier child stays.
        if (!best || distance < bestDistance) {
            best = piece;
            bestDistance = distance;
        }
    }
    return best;
}

void DragToCombineController::CheckWin() {
    // With the default of 7 this holds when six ids are listed. It is an exact match, so the new
    // id has to be in listCom before the call.
    if (piecesCount == static_cast<int>(listCom.size()) + 1) OnFinish();
}

void DragToCombineController::OnFinish() {
    if (finishing_) return;
    // Set before the callbacks run, so one that calls OnFinish again returns at once instead of
    // invoking onWin a second time.
    finishing_ = true;
    onWin.Invoke();
    IGame::OnFinish();
}

void DragToCombineController::MoveToLv25() {
    if (transform().childCount() == 0) return;
    eng::Transform* last = transform().GetChild(0);
    // Once it leaves this parent the piece is no longer among the children NearestPiece searches,
    // so a new touch cannot pick it while the mover has it.
    last->SetParent(transform().parent(), true);
    if (MoveToCenter* mover = m.get()) {
        mover->trans = &last->gameObject();
        mover->MoveMove();
    }
}

}  // namespace pondra

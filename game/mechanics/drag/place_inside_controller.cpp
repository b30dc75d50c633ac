// The keep-apart controller.
#include "game/mechanics/drag/place_inside_controller.h"

#include "engine/core/game_object.h"
#include "game/mechanics/drag/drag_controller.h"

namespace pondra {

// Lets the player drag shapes and finishes the level when no listed pair touches. A press on an
// active ShapeInside stores it in d, raises it and passes it to PickUp; the release runs
// endDragAction, lowers the shape and calls LetGo. CheckInside is bound by name so that a callback
// can run it.
void PlaceInsideController::Reflect(eng::TypeBuilder<PlaceInsideController>& t) {
    IGame::Reflect(t);
    t.Field("lay", &PlaceInsideController::lay)
        .Field("onWin", &PlaceInsideController::onWin)
        .Field("endDragAction", &PlaceInsideController::endDragAction)
        .Field("listShape", &PlaceInsideController::listShape)
        .Field("listCol", &PlaceInsideController::listCol)
        .Method("CheckInside", &PlaceInsideController::CheckInside);
}

void PlaceInsideController::Start() {
    Instance = this;
}

bool PlaceInsideController::TakesPress() const {
    return DragInputOpen(*this);
}

void PlaceInsideController::OnPressHit(eng::GameObject& hit, eng::Vec2 touch) {
    ShapeInside* shape = hit.GetComponent<ShapeInside>();
    if (!shape || shape->isDeactive) return;
    d = shape;
    shape->Dragging();
    PickUp(hit, touch);
}

void PlaceInsideController::OnRelease() {
    endDragAction.Invoke();
    isDragging = false;
    if (ShapeInside* shape = d.get()) shape->EndDrag();
    LetGo();
}

void PlaceInsideController::CheckInside() {
    // One touching pair is enough to leave without a win. A collider may stand in both lists, so
    // it is not tested against itself, and empty references are passed over.
    for (const eng::Ref<eng::Collider2D>& col : listCol)
        for (const eng::Ref<eng::Collider2D>& shape : listShape)
            if (col && shape && col.get() != shape.get() && col->IsTouching(*shape)) return;
    OnFinish();
}

}  // namespace pondra

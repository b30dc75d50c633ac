// The keep-apart controller.
#include "game/mechanics/place_inside_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "game/core/level_map.h"
#include "game/mechanics/drag_controller.h"

namespace pondra {

namespace {
// Drags one shape at a time with the touch and decides when the shapes are far enough apart to
// win. Update() handles press, release and movement in that order, with isDragging and d carrying
// the drag from frame to frame. The release invokes endDragAction, through which CheckInside() can
// be reached, and that calls OnFinish() once no pair touches.
constexpr float kPickDistance = 100.0f;
}  // namespace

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

void PlaceInsideController::Update() {
    if (LevelMap* root = Map(); root && root->isFinished) return;
    const eng::Input& input = eng::Input::Of(world());
    eng::Vec2 touch = input.MouseWorldPosition();
    if (input.GetMouseButtonDown(0) && !isDragging && DragInputOpen(*this)) {
        eng::RaycastHit2D hit =
            eng::Physics2D::Raycast(world(), touch, {0.0f, 0.0f}, kPickDistance, lay);
        eng::Transform* hitTransform = hit ? hit.transform() : nullptr;
        ShapeInside* shape =
            hitTransform ? hitTransform->gameObject().GetComponent<ShapeInside>() : nullptr;
        if (shape && !shape->isDeactive) {
            trans = &shape->gameObject();
            d = shape;
            shape->Dragging();
            isDragging = true;
            mousePos = touch;
            eng::Vec3 at = shape->transform().position();
            startZ = at.z;
            // Keeps the grip where the shape was touched: a shape at (3, 2) touched at (3.5, 2)
            // gives (-0.5, 0), so a touch at (5, 2) puts it at (4.5, 2).
            offSet = eng::Vec2{at.x, at.y} - touch;
        }
    }
    if (input.GetMouseButtonUp(0) && isDragging) {
        // These callbacks run while the shape still has its dragging depth; startZ is put back
        // after EndDrag().
        endDragAction.Invoke();
        isDragging = false;
        if (ShapeInside* shape = d.get()) {
            shape->EndDrag();
            eng::Vec3 at = shape->transform().position();
            shape->transform().SetPosition({at.x, at.y, startZ});
        }
    }
    // Skipped in the frame of the release, so the depth just restored isn't set to 0 again.
    if (isDragging)
        if (ShapeInside* shape = d.get()) {
            eng::Vec2 to = touch + offSet;
            shape->transform().SetPosition({to.x, to.y, 0.0f});
        }
}

// One touching pair is enough to return without a win. A collider found in both lists isn't tested
// against itself, and an empty list leaves no pair, so the level finishes.
void PlaceInsideController::CheckInside() {
    for (const eng::Ref<eng::Collider2D>& col : listCol)
        for (const eng::Ref<eng::Collider2D>& shape : listShape)
            if (col && shape && col.get() != shape.get() && col->IsTouching(*shape)) return;
    OnFinish();
}

void PlaceInsideController::OnFinish() {
    if (finishing_) return;
    // Set before the base call, so a call that comes back here from it or from onWin returns at
    // once.
    finishing_ = true;
    IGame::OnFinish();
    onWin.Invoke();
}

}  // namespace pondra

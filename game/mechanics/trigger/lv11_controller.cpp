// The drag of the drag-to-act items.
#include "game/mechanics/trigger/lv11_controller.h"

#include "engine/core/game_object.h"
#include "game/mechanics/touch/touch_handler.h"
#include "game/mechanics/trigger/item_action.h"

namespace pondra {

// Carries one item at a time from press to release. OnPressHit stores the pressed item in `d`
// before PickUp, HeldPosition places it at the touch plus both offsets, and OnRelease ends the
// drag through ResetState, which GroundObj-style callers reach by EndItemDrag.
void Lv11Controller::Reflect(eng::TypeBuilder<Lv11Controller>& t) {
    RayPickMover::Reflect(t);
    t.Field("offsetY", &Lv11Controller::offsetY).Method("ResetState", &Lv11Controller::ResetState);
}

void Lv11Controller::Start() {
    Instance = this;
}

void Lv11Controller::OnPressHit(eng::GameObject& hit, eng::Vec2 touch) {
    ItemActionObj* item = TouchHandler::FindOn<ItemActionObj>(&hit);
    if (!item || item->isDeactive) return;
    d = item;
    item->OnDrag();
    startDragAction.Invoke();
    PickUp(hit, touch);
}

void Lv11Controller::OnRelease() {
    endDragAction.Invoke();
    ResetState();
}

eng::Vec3 Lv11Controller::HeldPosition(eng::Vec2 touch) const {
    return {touch + offSet + eng::Vec2{0.0f, offsetY}, 0.0f};
}

void Lv11Controller::ResetState() {
    if (!isDragging) return;
    // Cleared before OnEndDrag runs, so a nested ResetState stops at the check above instead of
    // letting the item go twice.
    isDragging = false;
    if (ItemActionObj* item = d.get()) item->OnEndDrag();
    LetGo();
}

void EndItemDrag() {
    if (Lv11Controller* controller = Lv11Controller::Instance.get()) controller->ResetState();
}

}  // namespace pondra

// The touch-picked piece: raising, restoring and its glides.
#include "game/mechanics/drag/dragable_inf.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"

namespace pondra {

// Raises a piece while it is held and glides it to a target or back to its start. Start records
// the resting order and position that the later steps rely on. MoveToPoint and MoveToStart share
// GlideTo, which pairs a tween with a timed sequence that ends in OnSet; Dragging stops both.
eng::SpriteRenderer* DragableInf::Renderer() const {
    if (eng::SpriteRenderer* linked = sr.get()) return linked;
    return GetComponent<eng::SpriteRenderer>();
}

void DragableInf::Start() {
    startPoint = transform().position();
    // Until SetToPoint is called, MoveToPoint therefore leads back to the start.
    toPoint = startPoint;
    if (eng::SpriteRenderer* r = Renderer()) startLayer = r->sortingOrder;
}

void DragableInf::Dragging() {
    onDrag.Invoke();
    // A glide still running would pull the piece out of the finger.
    StopAllSequences();
    eng::Tweens(world()).Cancel(gameObject());
    isMoving = false;
    isDraging = true;
    if (eng::SpriteRenderer* r = Renderer()) r->sortingOrder = startLayer + 1;
}

void DragableInf::EndDrag() {
    isDraging = false;
    endDrag.Invoke();
    if (eng::SpriteRenderer* r = Renderer()) r->sortingOrder = startLayer;
}

void DragableInf::OnSet() {
    isMoving = false;
    onSet.Invoke();
}

void DragableInf::SetToPoint(eng::Vec2 point) {
    // Only x and y change; the depth read at start is kept.
    toPoint = {point.x, point.y, toPoint.z};
}

void DragableInf::MoveToPoint(float seconds) {
    GlideTo(toPoint, seconds);
}

void DragableInf::MoveToStart(float seconds) {
    GlideTo(startPoint, seconds);
}

void DragableInf::GlideTo(eng::Vec3 target, float seconds) {
    isMoving = true;
    eng::Tweens(world()).MoveTo(gameObject(), target, seconds);
    // Arrival is reported by this timer, not by the tween, so both get the same duration. If a
    // pick-up cancelled only the tween, OnSet would still run while the piece is held.
    StartSequence(ArriveAfter(seconds));
}

eng::Sequence DragableInf::ArriveAfter(float seconds) {
    co_await eng::Wait(seconds);
    OnSet();
}

}  // namespace pondra

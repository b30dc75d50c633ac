// The general tween component.
#include "game/mechanics/gesture/tween_control.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"

namespace pondra {

// Starts, stops and replaces movements on game objects through methods that can be called by name.
// Some act on the object passed in, others on the component's own object. Targets and duration
// come from shared fields read when a method is called, so they have to be set before the call
// that uses them. One component can serve several objects in turn, with the fields changed in
// between.
void TweenControl::Reflect(eng::TypeBuilder<TweenControl>& t) {
    t.Field("timeAction", &TweenControl::timeAction)
        .Field("toObject", &TweenControl::toObject)
        .Field("toPos", &TweenControl::toPos)
        .Field("toScale", &TweenControl::toScale)
        .Field("toRotate", &TweenControl::toRotate)
        .Field("color", &TweenControl::color)
        .Method("ToColor", &TweenControl::ToColor)
        .Method("SetTimeAction", &TweenControl::SetTimeAction)
        .Method("SetToScale", &TweenControl::SetToScale)
        .Method("ScaleObject", &TweenControl::ScaleObject)
        .Method("MoveObjectToPos", &TweenControl::MoveObjectToPos)
        .Method("MoveObjToLocalPos", &TweenControl::MoveObjToLocalPos)
        .Method("SetObjectTarget", &TweenControl::SetObjectTarget)
        .Method("MoveObjectToObject", &TweenControl::MoveObjectToObject)
        .Method("StopTweenObject", &TweenControl::StopTweenObject)
        .Method("SetParent", &TweenControl::SetParent)
        .Method("MoveLocalX", &TweenControl::MoveLocalX)
        .Method("MoveToTransfom", &TweenControl::MoveToTransfom)
        .Method("Rotate", &TweenControl::Rotate)
        .Method("SetTransform", &TweenControl::SetTransform)
        .Method("CancelTween", &TweenControl::CancelTween)
        .Method("FlipTransX", &TweenControl::FlipTransX);
}

void TweenControl::ToColor(eng::GameObject* o) {
    if (o) eng::Tweens(world()).ColorTo(*o, color, timeAction);
}

void TweenControl::ScaleObject(eng::GameObject* o) {
    if (o) eng::Tweens(world()).ScaleTo(*o, toScale, timeAction);
}

void TweenControl::MoveObjectToPos(eng::GameObject* o) {
    // Aims at toPos in world x and y, while MoveObjToLocalPos reads the same field as a position
    // relative to the parent.
    if (o) eng::Tweens(world()).MoveXYTo(*o, toPos, timeAction);
}

void TweenControl::MoveObjToLocalPos(eng::GameObject* o) {
    // toPos has no depth, so the local target gets a z of 0.
    if (o) eng::Tweens(world()).MoveLocalTo(*o, {toPos, 0.0f}, timeAction);
}

void TweenControl::MoveObjectToObject(eng::GameObject* o) {
    // Needs both the object to move and toObject; if either is unset the call does nothing.
    if (o && toObject)
        eng::Tweens(world()).MoveTo(*o, toObject->transform().position(), timeAction);
}

void TweenControl::StopTweenObject(eng::GameObject* o) {
    // Stops tweens on the object passed in; CancelTween does the same for the component's own
    // object.
    if (o) eng::Tweens(world()).Cancel(*o);
}

void TweenControl::SetParent(eng::GameObject* t) {
    // A null argument is passed on as no parent, unlike in ScaleObject or SetTransform, where null
    // means nothing happens.
    transform().SetParent(t ? &t->transform() : nullptr);
}

void TweenControl::MoveLocalX(float x) {
    // Runs for the fixed kMoveLocalXTime, so changing timeAction has no effect on this move.
    eng::Tweens(world()).MoveLocalXTo(gameObject(), x, kMoveLocalXTime);
}

void TweenControl::MoveToTransfom(eng::GameObject* t) {
    // Here the argument is the destination and this component's object is what moves, the reverse
    // of the role it has in MoveObjectToObject. The InQuad ease starts slowly and speeds up
    // towards the end.
    if (t)
        eng::Tweens(world())
            .MoveTo(gameObject(), t->transform().position(), timeAction)
            .SetEase(eng::Ease::InQuad);
}

void TweenControl::Rotate() {
    // Only the z part of toRotate is used, as the turn stays in the plane.
    eng::Tweens(world()).RotateTo(gameObject(), toRotate.z, timeAction);
}

void TweenControl::SetTransform(eng::GameObject* t) {
    // Jumps there at once, without a tween, and takes over the position only, not rotation or
    // scale.
    if (t) transform().SetPosition(t->transform().position());
}

void TweenControl::CancelTween() {
    eng::Tweens(world()).Cancel(gameObject());
}

void TweenControl::FlipTransX(eng::GameObject* t) {
    if (!t) return;
    eng::Vec3 scale = t->transform().localScale();
    // Negating x mirrors the object relative to its present state, so a second call turns it back:
    // 2 becomes -2, then 2 again.
    t->transform().SetLocalScale({-scale.x, scale.y, 0.0f});
}

}  // namespace pondra

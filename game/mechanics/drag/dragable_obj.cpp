// The placement piece: pick-up, the drop check with its return glide, acceptance and the
// wrong-drop mark.
#include "game/mechanics/drag/dragable_obj.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"
#include "game/core/sounds.h"
#include "game/mechanics/drag/drag_controller.h"

namespace pondra {

namespace {
// Volume of the right and wrong answer sounds of a piece with a wrong mark.
constexpr float kAnswerVolume = 0.65f;
}  // namespace

void DragableObj::Reflect(eng::TypeBuilder<DragableObj>& t) {
    t.Field("id", &DragableObj::id)
        .Field("isSetLayer", &DragableObj::isSetLayer)
        .Field("onSet", &DragableObj::onSet)
        .Field("sr", &DragableObj::sr)
        .Field("isSetLayerMask", &DragableObj::isSetLayerMask)
        .Field("notAutoMove", &DragableObj::notAutoMove)
        .Field("toCl", &DragableObj::toCl)
        .Field("falseObject", &DragableObj::falseObject)
        .Method("Dragging", &DragableObj::Dragging)
        .Method("EndDrag2", &DragableObj::EndDrag2)
        .Method("EndDrag", &DragableObj::EndDrag)
        .Method("OnSet", &DragableObj::OnSet)
        .Method("OnFalse", &DragableObj::OnFalse)
        .Method("MoveParen", &DragableObj::MoveParen)
        .Method("FadeColor", &DragableObj::FadeColor)
        .Method("TurnOffAnim", &DragableObj::TurnOffAnim);
}

void DragableObj::Dragging() {
    // A return glide in progress must not pull the piece out of the finger.
    StopAllSequences();
    // Stopping the sequences ends a pending drop check, but the glide itself is a tween and has to
    // be cancelled separately.
    eng::Tweens(world()).Cancel(gameObject());
    autoMove = false;
    Lift();
}

// Started by EndDrag2. It gives the points time to call OnSet, and only a piece still not placed
// afterwards shows its mark and glides back to startPoint.
eng::Sequence DragableObj::AfterDrop() {
    // The points take a piece during the physics steps right after the drop.
    float wait = kDropWait;
    // Counted in whole frames: at 0.03 s each, the 0.1 s wait drops below zero on the fourth pass.
    while (wait > 0.0f) {
        wait -= world().time().deltaTime;
        co_await eng::NextFrame();
    }
    if (isSetted) co_return;
    autoMove = true;
    // Comes before the tween because OnFalse copies the piece's present position, which must still
    // be the drop spot.
    if (isFalse) OnFalse();
    eng::Tweens(world()).MoveTo(gameObject(), startPoint, kReturnTime);
    co_await eng::Wait(kReturnTime);
    autoMove = false;
}

void DragableObj::OnSet() {
    // Set first, so an AfterDrop still waiting finds the piece placed and ends without sending it
    // back.
    isSetted = true;
    onSet.Invoke();
    if (isSetLayerMask)
        if (int layer = world().layers().NameToLayer(kSetLayerName); layer >= 0)
            gameObject().SetLayer(layer);
    if (DragController* controller = DragController::Instance.get())
        controller->ResetDrag(&transform());
    if (falseObject) sounds::Play(SFX::trueAnswer, kAnswerVolume);
}

void DragableObj::OnFalse() {
    eng::GameObject* mark = falseObject.get();
    if (!mark) return;
    // Cleared so that a later drop shows the mark only if the flag has been set again.
    isFalse = false;
    eng::Vec3 here = transform().position();
    eng::Vec3 markAt = mark->transform().position();
    // The mark takes the piece's x and y but keeps its own depth, and is moved before it is
    // activated so it appears in the right place.
    mark->transform().SetPosition({here.x, here.y, markAt.z});
    sounds::Play(SFX::falseAnswer, kAnswerVolume);
    mark->SetActive(true);
}

void DragableObj::MoveParen(eng::GameObject* parent, float speed) {
    if (!parent) return;
    transform().SetParent(&parent->transform(), true);
    StartSequence(GlideToParent(speed));
}

eng::Sequence DragableObj::GlideToParent(float speed) {
    // The share is taken per frame, not per second: at 0.25 a distance of 1 becomes 0.75, then
    // 0.5625. The speed must be above 0, or the distance never shrinks and the loop does not end.
    const float fraction = eng::mathf::Clamp01(speed);
    while (true) {
        eng::Vec3 local = transform().localPosition();
        eng::Vec2 flat{local.x, local.y};
        if (flat.Length() <= kParentGlideEnd) break;
        flat -= flat * fraction;
        transform().SetLocalPosition({flat.x, flat.y, local.z});
        co_await eng::NextFrame();
    }
    eng::Vec3 local = transform().localPosition();
    // Removes the remainder of at most kParentGlideEnd, since shrinking by a fraction alone may
    // never reach the exact centre; the local depth stays.
    transform().SetLocalPosition({0.0f, 0.0f, local.z});
}

}  // namespace pondra

// A group-completion emoji: its glide into a zone or home, and what the zone makes of it.
#include "game/modes/emoji_group_obj.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"
#include "game/modes/emoji_group_check.h"

namespace pondra {

void EmojiGroupObj::Reflect(eng::TypeBuilder<EmojiGroupObj>& t) {
    using Self = EmojiGroupObj;
    DragableObject::Reflect(t);
    t.Field("timeToMove", &Self::timeToMove)
        .Field("trans", &Self::trans)
        .Field("startPoint", &Self::startPoint)
        .Field("to", &Self::to)
        .Field("onTrueAction", &Self::onTrueAction)
        .Field("egc", &Self::egc)
        .Method("MoveTo", &Self::MoveTo)
        .Method("OnTrue", &Self::OnTrue)
        .Method("OnTrueAction", &Self::OnTrueAction);
}

void EmojiGroupObj::Awake() {
    startPoint = transform().position();
    to = startPoint;
    trans = &gameObject();
}

void EmojiGroupObj::Dragging() {
    // Caught mid-glide: the finger has it now, not the glide.
    if (glide_ != 0) StopSequence(glide_);
    glide_ = 0;
    eng::Tweens(world()).Cancel(gameObject());
    isAutoMoving = false;
}

void EmojiGroupObj::EndDrag() {
    EmojiGroupCheck* zone = egc.get();
    if (isSet && zone) {
        eng::Vec3 at = zone->transform().position();
        to = {at.x, at.y, startPoint.z};
    } else {
        to = startPoint;
    }
    MoveTo();
}

void EmojiGroupObj::MoveTo() {
    if (glide_ != 0) StopSequence(glide_);
    glide_ = StartSequence(Glide());
}

eng::Sequence EmojiGroupObj::Glide() {
    isAutoMoving = true;
    eng::Tweens(world()).MoveTo(gameObject(), to, timeToMove);
    co_await eng::Wait(timeToMove);
    // The wait can wake a frame before the tween's last step: the glide ends on its target,
    // so the zone judges (and marks) the emoji where it will rest.
    transform().SetPosition(to);
    isAutoMoving = false;
    glide_ = 0;
    if (EmojiGroupCheck* zone = egc.get(); isSet && zone) zone->Check();
}

void EmojiGroupObj::OnTrue() {
    onTrueAction.Invoke();
}

void EmojiGroupObj::OnTrueAction(eng::Vec3 point) {
    to = point;
    isDeactive = true;
}

}  // namespace pondra

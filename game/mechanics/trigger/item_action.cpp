// The drag-to-act items, their grounds and the spots they cover.
#include "game/mechanics/trigger/item_action.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"
#include "game/mechanics/physical/physics_tags.h"
#include "game/mechanics/trigger/lv11_controller.h"

namespace pondra {

namespace {
// Runs items that are dragged to a ground, act there and go back, and covers that answer once
// their item no longer touches them. A ground with the item's id starts the item's sequence, which
// flies to the target, animates and returns. `isDeactive` and `isAutoMoving` on the item decide
// whether a ground may still take it.
void Trigger(const eng::Ref<eng::Animator>& animator, const std::string& name) {
    if (eng::Animator* a = animator.get()) a->SetTrigger(name);
}
}  // namespace

void ItemActionObj::Reflect(eng::TypeBuilder<ItemActionObj>& t) {
    t.Field("id", &ItemActionObj::id)
        .Field("isDeactive", &ItemActionObj::isDeactive)
        .Field("targetTrans", &ItemActionObj::targetTrans)
        .Field("timeMove", &ItemActionObj::timeMove)
        .Field("action", &ItemActionObj::action)
        .Field("_anim", &ItemActionObj::_anim)
        .Field("targetAnim", &ItemActionObj::targetAnim)
        .Field("timeAnim", &ItemActionObj::timeAnim)
        .Method("OnDrag", &ItemActionObj::OnDrag)
        .Method("OnEndDrag", &ItemActionObj::OnEndDrag)
        .Method("MoveToStart", &ItemActionObj::MoveToStart)
        .Method("Action", &ItemActionObj::Action)
        .Method("MoveTo", &ItemActionObj::MoveTo);
}

void ItemActionObj::Awake() {
    // Taken once, so every return leads to where the item stood on waking.
    startPoint = transform().position().xy();
    if (!_anim) _anim = GetComponent<eng::Animator>();
}

void ItemActionObj::OnEndDrag() {
    // A deactivated item is left alone, because the sequence started by Action brings it back
    // itself.
    if (!isDeactive) MoveToStart();
}

void ItemActionObj::MoveToStart() {
    eng::Tweens(world()).MoveXYTo(gameObject(), startPoint, timeMove);
    // Grounds ignore the item while this is set, so crossing one on the way back does not set it
    // off.
    isAutoMoving = true;
    eng::Ref<ItemActionObj> self = this;
    eng::Tweens(world()).DelayedCall(
        timeMove,
        [self] {
            if (self) self->isAutoMoving = false;
        },
        this);
}

void ItemActionObj::Action() {
    // Set before the sequence starts, so a drag ending during the flight does not send the item
    // home.
    isDeactive = true;
    MoveTo();
}

void ItemActionObj::MoveTo() {
    StartSequence(Act());
}

eng::Sequence ItemActionObj::Act() {
    if (eng::GameObject* target = targetTrans.get())
        eng::Tweens(world()).MoveXYTo(gameObject(), target->transform().position().xy(), timeMove);
    // The wait matches the flight. With a `timeMove` of 0.5 and a `timeAnim` of 1, the item
    // animates at 0.5 s, turns back at 1.5 s and is home at 2 s.
    co_await eng::Wait(timeMove);
    Trigger(_anim, "Action");
    co_await eng::Wait(timeAnim);
    MoveToStart();
    // Fires as the return begins, not when it ends; an id of 2 sets "Action2".
    Trigger(targetAnim, "Action" + std::to_string(id));
}

void GroundObj::Reflect(eng::TypeBuilder<GroundObj>& t) {
    t.Field("id", &GroundObj::id)
        .Field("numberOfAction", &GroundObj::numberOfAction)
        .Field("actionEnd", &GroundObj::actionEnd)
        .Method("Action", &GroundObj::Action)
        .Method("ActionEnd", &GroundObj::ActionEnd);
}

void GroundObj::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!other.CompareTag(tags::kBlock)) return;
    ItemActionObj* item = other.gameObject().GetComponent<ItemActionObj>();
    if (!item || item->isAutoMoving || item->isDeactive || item->id != id) return;
    // Comes before EndItemDrag so that the item is already deactivated when the drag ends.
    item->Action();
    EndItemDrag();
    Action();
}

void OverlapSun::Reflect(eng::TypeBuilder<OverlapSun>& t) {
    t.Field("id", &OverlapSun::id)
        .Field("_anim", &OverlapSun::_anim)
        .Field("timeAnim", &OverlapSun::timeAnim)
        .Field("targetAnim", &OverlapSun::targetAnim)
        .Field("o", &OverlapSun::o)
        .Field("col", &OverlapSun::col)
        .Field("other", &OverlapSun::other);
}

void OverlapSun::Awake() {
    if (!_anim) _anim = GetComponent<eng::Animator>();
    if (!col) col = GetComponent<eng::Collider2D>();
    // Until this time has passed, a missing contact is not taken as uncovered, which gives the
    // scene time to settle.
    timerr = world().time().time + kSettleTime;
}

void OverlapSun::Update() {
    if (isDeactive || world().time().time <= timerr) return;
    eng::Collider2D* own = col.get();
    eng::Collider2D* item = other.get();
    // The cover keeps waiting while either collider is missing or the two still touch.
    if (!own || !item || own->IsTouching(*item)) return;
    if (ItemActionObj* piece = item->gameObject().GetComponent<ItemActionObj>()) {
        piece->isDeactive = true;
        // Runs the item's callback list only; its Action method, with the flight and return, is
        // not used here.
        piece->action.Invoke();
    }
    EndItemDrag();
    // Set before the answer starts, so later frames cannot start it again.
    isDeactive = true;
    StartSequence(Answer());
}

eng::Sequence OverlapSun::Answer() {
    Trigger(_anim, "Action");
    co_await eng::Wait(timeAnim);
    // Waits for the cover's own animation first; an id of 3 sets "Action3".
    Trigger(targetAnim, "Action" + std::to_string(id));
}

}  // namespace pondra

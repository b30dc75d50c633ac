// The tag-filtered contact relays.
#include "game/mechanics/trigger/contact_relays.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "game/mechanics/drag/dragable_obj.h"
#include "game/mechanics/physical/physics_tags.h"
#include "game/mechanics/tap/tap_object.h"

namespace pondra {

// Turns contacts with tagged objects into runs of a callback list. Each handler tests the tag and
// then invokes a list, the relay's own or, at the finish line, the one on the entering piece. The
// relays share no state and need no order among themselves.
void TriggerAction::Reflect(eng::TypeBuilder<TriggerAction>& t) {
    t.Field("action", &TriggerAction::action);
}

void TriggerAction::OnTriggerEnter2D(eng::Collider2D& other) {
    if (other.CompareTag(tags::kPlayer)) action.Invoke();
}

void TriggerActionAll::Reflect(eng::TypeBuilder<TriggerActionAll>& t) {
    t.Field("s", &TriggerActionAll::s)
        .Field("effectPar", &TriggerActionAll::effectPar)
        .Field("action", &TriggerActionAll::action)
        .Field("isSpecial", &TriggerActionAll::isSpecial);
}

void TriggerActionAll::OnTriggerEnter2D(eng::Collider2D& other) {
    // The callbacks may deactivate the other object: read what it carries first.
    DragableObj* piece = isSpecial ? other.gameObject().GetComponent<DragableObj>() : nullptr;
    // A Ref is kept across the callbacks, so a piece they destroy is skipped below.
    eng::Ref<DragableObj> pieceRef = piece;
    if (other.CompareTag(s)) action.Invoke();
    // This stands outside the tag test: with `isSpecial`, a piece with another tag gets OnSet
    // although `action` does not run, and one with the right tag gets both, `action` first.
    if (DragableObj* p = pieceRef.get()) p->OnSet();
}

void TriggerActionOnce::Reflect(eng::TypeBuilder<TriggerActionOnce>& t) {
    t.Field("isDeactive", &TriggerActionOnce::isDeactive)
        .Field("s", &TriggerActionOnce::s)
        .Field("action", &TriggerActionOnce::action);
}

void TriggerActionOnce::OnTriggerEnter2D(eng::Collider2D& other) {
    // An object with the wrong tag leaves the single run unused.
    if (isDeactive || !other.CompareTag(s)) return;
    action.Invoke();
    isDeactive = true;
}

void CollisionActionAll::Reflect(eng::TypeBuilder<CollisionActionAll>& t) {
    t.Field("s", &CollisionActionAll::s).Field("action", &CollisionActionAll::action);
}

void CollisionActionAll::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (collision.otherObject().CompareTag(s)) action.Invoke();
}

// Runs the ball's list directly and not through OnSet. Nothing is remembered, so a ball that
// enters again runs it again.
void FinishLineObj::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!other.CompareTag(tags::kBall)) return;
    // A ball without a tap object is an authoring slip: nothing to run.
    if (TapObject* piece = other.gameObject().GetComponent<TapObject>())
        piece->actionOnSet.Invoke();
}

}  // namespace pondra

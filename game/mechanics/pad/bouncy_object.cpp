// The trampoline's danger and its character.
#include "game/mechanics/pad/bouncy_object.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "game/mechanics/pad/bouncy_level_control.h"
#include "game/mechanics/physical/physics_tags.h"

namespace pondra {

// Turns two physics contacts of the trampoline into game events. The player's fall into the
// danger's trigger is passed to the level control, after which the danger switches itself off. The
// character's bounce swaps its picture and starts Jump(), which swaps it back once the rise is
// over.
void BouncyObject::Reflect(eng::TypeBuilder<BouncyObject>& t) {
    t.Field("bouncyLevelControl", &BouncyObject::bouncyLevelControl);
}

void BouncyObject::OnTriggerEnter2D(eng::Collider2D& other) {
    BouncyLevelControl* control = bouncyLevelControl.get();
    if (!other.CompareTag(tags::kPlayer) || !control || control->isFinish) return;
    control->OnLose();
    gameObject().SetActive(false);
}

void CorgyBouncy::Reflect(eng::TypeBuilder<CorgyBouncy>& t) {
    t.Field("spr", &CorgyBouncy::spr)
        .Field("normal", &CorgyBouncy::normal)
        .Field("up", &CorgyBouncy::up);
}

void CorgyBouncy::Awake() {
    if (!spr) spr = GetComponent<eng::SpriteRenderer>();
    rb = GetComponent<eng::Rigidbody2D>();
}

void CorgyBouncy::OnCollisionEnter2D(const eng::Collision2D&) {
    eng::SpriteRenderer* renderer = spr.get();
    // Only the normal picture starts a jump, so another contact while Jump() runs can't start a
    // second sequence.
    if (!renderer || renderer->sprite != normal) return;
    renderer->sprite = up;
    StartSequence(Jump());
}

eng::Sequence CorgyBouncy::Jump() {
    // The up picture stays for at least this long, even if the body isn't rising.
    co_await eng::Wait(kJumpPictureTime);
    while (rb && rb->velocity().y > 0.0f) co_await eng::NextFrame();
    if (eng::SpriteRenderer* renderer = spr.get()) renderer->sprite = normal;
}

}  // namespace pondra

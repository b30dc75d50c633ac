// The spinning saw.
#include "game/mechanics/hazard/saw.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "game/core/sounds.h"
#include "game/mechanics/physical/frame_step.h"

namespace pondra {

// FixedUpdate turns the blade from its own running angle, through the body if there is one and
// otherwise through the transform. A collision with an enabled collider that has a rigidbody plays
// the sound and sparks, then deactivates the other object.
void Saw::Reflect(eng::TypeBuilder<Saw>& t) {
    t.Field("speed", &Saw::speed).Field("sawSFX", &Saw::sawSFX).Field("smoke", &Saw::smoke);
}

void Saw::Awake() {
    if (!rb) rb = GetComponent<eng::Rigidbody2D>();
}

void Saw::FixedUpdate() {
    if (eng::Rigidbody2D* body = rb.get())
        body->MoveRotation(angle);
    else
        transform().SetRotation(angle);
    // The angle advances after it is applied, so the first step shows the starting angle.
    angle += speed * FrameSteps(world());
}

void Saw::OnCollisionEnter2D(const eng::Collision2D& collision) {
    // Only bodies are cut: the saw may rest against the ground or a wall without harm.
    if (!collision.otherRigidbody || !collision.other || !collision.other->enabled()) return;
    if (!sawSFX.empty()) sounds::PlayClip(sawSFX, 1.0f);
    if (eng::ParticleSystem* sparks = smoke.get()) {
        // Without a contact point the sparks play where they already stand.
        if (collision.contactCount > 0)
            sparks->transform().SetPosition({collision.contacts[0].point, 0.0f});
        sparks->Play();
    }
    collision.otherObject().SetActive(false);
    eng::LogDebug("disable");
}

}  // namespace pondra

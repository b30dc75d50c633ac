// The turning zone.
#include "game/mechanics/gesture/trigger_rotate.h"

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody_2d.h"

namespace pondra {

// Sets the angle of a collider with the matching tag in one step as it enters, through its body if
// it has one, otherwise through its transform.
void TriggerRotate::Reflect(eng::TypeBuilder<TriggerRotate>& t) {
    t.Field("tag", &TriggerRotate::tag)
        .Field("targetRotate", &TriggerRotate::targetRotate)
        .Field("timeRotate", &TriggerRotate::timeRotate);
}

void TriggerRotate::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!other.CompareTag(tag)) return;
    // SetRotation takes degrees: a z of about 1.5708 becomes 90.
    float degrees = targetRotate.z * eng::kRad2Deg;
    if (eng::Rigidbody2D* body = other.attachedRigidbody()) {
        body->SetRotation(degrees);
        body->SetAngularVelocity(0.0f);
        // Frozen after the spin is cleared, so later contacts do not turn the body away from the
        // angle.
        body->SetFreezeRotation(true);
    } else {
        other.transform().SetRotation(degrees);
    }
}

}  // namespace pondra

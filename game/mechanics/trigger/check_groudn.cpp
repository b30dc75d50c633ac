// The ground sensor.
#include "game/mechanics/trigger/check_groudn.h"

#include "engine/physics/collider_2d.h"
#include "game/mechanics/physical/physics_tags.h"

namespace pondra {

// Passes ground contact on to a character's flag. Every stay callback sets it again, so when one
// of two overlapping grounds leaves, the flag is cleared only until the other's next stay.
void CheckGroudn::Reflect(eng::TypeBuilder<CheckGroudn>& t) {
    t.Field("control", &CheckGroudn::control);
}

void CheckGroudn::Set(bool onGround) {
    if (auto* character = dynamic_cast<GroundContact*>(control.get()))
        character->isGround = onGround;
}

void CheckGroudn::OnTriggerStay2D(eng::Collider2D& other) {
    if (other.CompareTag(tags::kGround)) Set(true);
}

void CheckGroudn::OnTriggerExit2D(eng::Collider2D& other) {
    if (other.CompareTag(tags::kGround)) Set(false);
}

}  // namespace pondra

// The traced hint segment.
#include "game/mechanics/cut/hint_segment.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "game/mechanics/cut/slice_stroke_controller.h"

namespace pondra {

// Polls the finger during a stroke and makes this segment the controller's current one when the
// finger is over one of its colliders. It does not clear the claim itself; another segment touched
// later simply takes it over.
void HintSegment::Reflect(eng::TypeBuilder<HintSegment>& t) {
    t.Field("controller", &HintSegment::controller);
}

void HintSegment::Update() {
    if (!controller) controller = world().FindObjectOfType<SliceStrokeController>();
    if (!controller || !controller->isStroking() || controller->currentHintSegment.get() == this)
        return;
    eng::Vec2 finger = eng::Input::Of(world()).MouseWorldPosition();
    // One overlapping collider is enough, and disabled ones are passed over.
    for (eng::Collider2D* collider : gameObject().GetComponents<eng::Collider2D>())
        if (collider->isActiveAndEnabled() && collider->OverlapPoint(finger)) {
            controller->currentHintSegment = this;
            return;
        }
}

}  // namespace pondra

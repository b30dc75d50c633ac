// The free drag.
#include "game/mechanics/drag/drag_object.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "game/core/level_map.h"
#include "game/mechanics/drag/drag_controller.h"

namespace pondra {

// Pulls this object after the finger, from a press on a collider with the grab tag until the
// button is released. The press stores the gap between object and touch, and each later frame
// closes part of the distance to the touch plus that gap. A finished level stops the whole step.
void DragObject::Reflect(eng::TypeBuilder<DragObject>& t) {
    t.Field("speed", &DragObject::speed).Field("isDragging", &DragObject::isDragging);
}

void DragObject::Update() {
    if (LevelMap* root = DragLevelOf(*this); root && root->isFinished) return;
    const eng::Input& input = eng::Input::Of(world());
    eng::Vec2 touch = input.MouseWorldPosition();
    if (input.GetMouseButtonDown(0) && DragInputOpen(*this)) {
        eng::RaycastHit2D hit =
            eng::Physics2D::BoxCast(world(), touch, {kProbeSize, kProbeSize}, 0.0f, {0.0f, 0.0f});
        if (hit && hit.collider->CompareTag(kGrabTag)) {
            isDragging = true;
            eng::Vec3 at = transform().position();
            // Keeping the gap avoids a jump at pick-up: an object at (2, 1) touched at (1.5, 1)
            // keeps (0.5, 0).
            offSet = eng::Vec2{at.x, at.y} - touch;
        }
    }
    if (input.GetMouseButtonUp(0)) isDragging = false;
    if (!isDragging) return;
    eng::Vec3 now = transform().position();
    eng::Vec2 wanted = touch + offSet;
    // At speed 7 a frame of 0.02 s covers 0.14 of the remaining distance. The clamp prevents
    // overshoot: a 0.2 s frame would give 1.4 and is held to 1.
    float share = eng::mathf::Clamp01(speed * world().time().deltaTime);
    transform().SetPosition(
        {eng::mathf::Lerp(now.x, wanted.x, share), eng::mathf::Lerp(now.y, wanted.y, share), 0.0f});
}

}  // namespace pondra

// The shared touch helpers.
#include "game/mechanics/touch/touch_handler.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "game/core/level_input.h"
#include "game/core/level_map.h"

namespace pondra {

// Turns the pointer into a world point, and a point into the object lying under it. Callers take
// the xy of the pointer position and pass it on to the pick. The camera is shared static state,
// looked up again when it is gone or belongs to another world.
eng::Vec3 TouchHandler::GetMousePosition(eng::World& world) {
    // A camera of another world (a test's earlier run) would convert with the wrong view.
    if (!cam || &cam->world() != &world) cam = eng::Camera::Main(world);
    const eng::Input& input = eng::Input::Of(world);
    eng::Vec2 point = cam ? cam->ScreenToWorld(input.mousePosition()) : input.MouseWorldPosition();
    return {point, 0.0f};
}

eng::GameObject* TouchHandler::PickAt(eng::World& world, eng::Vec2 point, uint32_t layerMask,
                                      float length) {
    eng::RaycastHit2D hit = eng::Physics2D::Raycast(world, point, {0.0f, 0.0f}, length, layerMask);
    eng::Transform* transform = hit.transform();
    // No collider under the point means no transform, and so null.
    return transform ? &transform->gameObject() : nullptr;
}

LevelMap* TouchHandler::LevelOf(const eng::Component& component) {
    if (LevelMap* root = component.gameObject().GetComponentInParent<LevelMap>()) return root;
    return CurrentLevelMap();
}

}  // namespace pondra

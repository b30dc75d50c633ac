// The physics module's component types in the registry, plus the small helpers of Collision2D.
#include "engine/physics/physics_components.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/joints_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders_2d.h"

namespace eng {

// Lets the receiver of a collision ask about the other object, and enters the physics components
// in the global registry. otherObject dereferences other unchecked and so needs it set, while
// CompareTag answers false without one.
GameObject& Collision2D::otherObject() const {
    return other->gameObject();
}

bool Collision2D::CompareTag(std::string_view tag) const {
    return other && other->CompareTag(tag);
}

// Joint2D and AnchoredJoint2D leave CreateJoint pure virtual, so only the joints derived from them
// are listed.
void RegisterPhysicsComponents() {
    Registry& registry = Registry::Global();
    registry.Register<Rigidbody2D>();
    registry.Register<BoxCollider2D>();
    registry.Register<CircleCollider2D>();
    registry.Register<PolygonCollider2D>();
    registry.Register<EdgeCollider2D>();
    registry.Register<HingeJoint2D>();
    registry.Register<DistanceJoint2D>();
    registry.Register<TargetJoint2D>();
}

}  // namespace eng

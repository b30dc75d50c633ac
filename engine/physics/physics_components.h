// Registers the physics component types with the component registry.
#pragma once

namespace eng {

/// Rigidbody2D, the four colliders and the three joints. Safe to call more than once.
void RegisterPhysicsComponents();

}  // namespace eng

// The walls at the edges of what the main camera shows, built the same way by the ball
// cannon, the trampoline and the out-of-screen watcher: boxes a collider-depth thick just
// outside the view, as children of the mechanic that owns them.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/physics/shape_colliders_2d.h"

namespace pondra {

struct CameraView {
    /// Where the main camera is.
    eng::Vec3 cameraPos;
    /// Half the world width and half the world height the screen shows.
    eng::Vec2 screenSize;
};

/// The main camera's view (all zero without a main camera).
CameraView MainCameraView(const eng::World& world);

/// A new child of `parent` named `name` with a unit box collider: local scale `scale` (so
/// the box is that big under an unscaled parent), world position `position`, upright
/// whatever the parent's turn.
eng::BoxCollider2D* MakeEdgeCollider(eng::GameObject& parent, const std::string& name,
                                     eng::Vec3 scale, eng::Vec3 position, bool isTrigger);

}  // namespace pondra

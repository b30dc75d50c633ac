// The anim module's registrations.
#include "engine/anim/anim_components.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/registry.h"

namespace eng {

// Puts the plain skeleton renderer and its animated subclass into the one registry that everything
// shares.
void RegisterAnimComponents() {
    auto& registry = Registry::Global();
    registry.Register<SkeletonRenderer>();
    registry.Register<SkeletonAnimation>();
}

}  // namespace eng

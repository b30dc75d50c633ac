// The destructible-sprite module's registrations.
#include "engine/destructible/destructible_components.h"

#include "engine/core/registry.h"
#include "engine/destructible/destructible_sprite.h"
#include "engine/destructible/stamp_tool.h"

namespace eng {

// Adds this module's two component types to the one global registry; a further component type
// needs its own Register call here.
void RegisterDestructibleComponents() {
    auto& registry = Registry::Global();
    registry.Register<DestructibleSprite>();
    registry.Register<StampTool>();
}

}  // namespace eng

// The fluid module's component types in the registry.
#include "engine/fluid/fluid_components.h"

#include "engine/core/registry.h"
#include "engine/fluid/fluid_droplet.h"
#include "engine/fluid/fluid_spawner.h"

namespace eng {

void RegisterFluidComponents() {
    Registry& registry = Registry::Global();
    registry.Register<FluidSpawner>();
    registry.Register<FluidDroplet>();
}

}  // namespace eng

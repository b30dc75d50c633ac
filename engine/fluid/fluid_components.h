// Registration of the fluid module's components.
#pragma once

namespace eng {

/// Registers FluidSpawner and FluidDroplet (idempotent).
void RegisterFluidComponents();

}  // namespace eng

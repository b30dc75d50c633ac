// Registration of the effect and character-animation components with the registry.
#pragma once

namespace pondra {

/// Registers every effect and animation-control component type, and the engine's skeletal
/// animation components they use (idempotent).
void RegisterEffectsComponents();

}  // namespace pondra

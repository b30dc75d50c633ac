// Registration of the presentation components (sound, camera rig) with the registry.
#pragma once

namespace pondra {

/// Registers every presentation component type (idempotent).
void RegisterPresentationComponents();

}  // namespace pondra

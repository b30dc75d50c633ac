// The slicing module's registrations.
#include "engine/slicing/slicing_components.h"

#include "engine/core/registry.h"
#include "engine/slicing/sliceable.h"
#include "engine/slicing/sprite_slicer.h"

namespace eng {

// Registers Sliceable and SpriteSlicer with the global registry; each further slicing component
// needs its own Register call here.
void RegisterSlicingComponents() {
    auto& registry = Registry::Global();
    registry.Register<Sliceable>();
    registry.Register<SpriteSlicer>();
}

}  // namespace eng

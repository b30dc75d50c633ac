// The text module's component registry entries.
#include "engine/text/text_components.h"

#include "engine/core/registry.h"
#include "engine/text/text_mesh.h"

namespace eng {

void RegisterTextComponents() {
    Registry::Global().Register<TextMesh>();
}

}  // namespace eng

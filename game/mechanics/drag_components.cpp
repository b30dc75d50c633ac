// Registration of the drag-and-drop placement components.
#include "engine/core/registry.h"
#include "game/mechanics/mechanics_components.h"

namespace pondra {

void RegisterDragComponents() {}

}  // namespace pondra

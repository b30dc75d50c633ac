// Registration of the tap interaction components.
#include "engine/core/registry.h"
#include "game/mechanics/mechanics_components.h"

namespace pondra {

void RegisterTapComponents() {}

}  // namespace pondra

// Registration of the connect-the-points components.
#include "engine/core/registry.h"
#include "game/mechanics/mechanics_components.h"

namespace pondra {

void RegisterConnectComponents() {}

}  // namespace pondra

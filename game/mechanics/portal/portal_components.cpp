// Registration of the teleport portal.
#include "engine/core/registry.h"
#include "game/mechanics/mechanics_components.h"
#include "game/mechanics/portal/teleport_portal.h"

namespace pondra {

void RegisterPortalComponents() {
    eng::Registry::Global().Register<TeleportPortal>();
}

}  // namespace pondra

// Registration of the connect-the-points components.
#include "engine/core/registry.h"
#include "game/mechanics/connect/connect_controller.h"
#include "game/mechanics/connect/connect_multi_controller.h"
#include "game/mechanics/connect/connect_point.h"
#include "game/mechanics/connect/connect_point_inf.h"
#include "game/mechanics/mechanics_components.h"

namespace pondra {

// Adds the connect mechanic's controllers and the components they work with to the global
// registry, one Register call per type, so a new component of this mechanic needs its own line
// here.
void RegisterConnectComponents() {
    eng::Registry& r = eng::Registry::Global();
    r.Register<ConnectController>();
    r.Register<ConnectPoint>();
    r.Register<ConnectMultiController>();
    r.Register<ConnectPointInf>();
    r.Register<ConnectMidPoint>();
    r.Register<ConnectPoint230>();
}

}  // namespace pondra

// Registration of the digging map and its marker.
#include "engine/core/registry.h"
#include "game/mechanics/dig/map_dig.h"
#include "game/mechanics/mechanics_components.h"

namespace pondra {

void RegisterDigComponents() {
    eng::Registry& r = eng::Registry::Global();
    r.Register<MapDig>();
    r.Register<EnengryObj>();
}

}  // namespace pondra

// Registration of the water cannon, the droplet emitters and their sinks.
#include "engine/core/registry.h"
#include "game/mechanics/mechanics_components.h"
#include "game/mechanics/water/cannon_object.h"
#include "game/mechanics/water/droplet_sinks.h"
#include "game/mechanics/water/pooling_obj.h"

namespace pondra {

void RegisterWaterComponents() {
    eng::Registry& r = eng::Registry::Global();
    r.Register<CannonObject>();
    r.Register<PoolingObj>();
    r.Register<WaterPooling>();
    r.Register<RemoveBullet>();
    r.Register<RemoveWaterArea>();
}

}  // namespace pondra

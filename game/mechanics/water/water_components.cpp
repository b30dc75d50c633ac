// Registration of the water cannon, the droplet emitters and their sinks.
#include "engine/core/registry.h"
#include "game/mechanics/mechanics_components.h"
#include "game/mechanics/water/cannon_object.h"
#include "game/mechanics/water/droplet_sinks.h"
#include "game/mechanics/water/pooling_obj.h"

namespace pondra {

void RegisterWaterComponents() {
    eng::Registry& r = eng::Registry::Global();
    r.Register<CannonObject>("CannonObject");
    r.Register<PoolingObj>("PoolingObj");
    r.Register<WaterPooling>("WaterPooling");
    r.Register<RemoveBullet>("RemoveBullet");
    r.Register<RemoveWaterArea>("RemoveWaterArea");
}

}  // namespace pondra

// The droplet emitters.
#include "game/mechanics/water/pooling_obj.h"

namespace pondra {

// Ties the two emitters to the shared pool: each publishes itself in Instance on Awake and
// supplies the templates for new copies.
void PoolingObj::Reflect(eng::TypeBuilder<PoolingObj>& t) {
    ReflectPool(t);
    ReflectPush(t);
    t.Field("objPools", &PoolingObj::objPools)
        .Method("getWater", &PoolingObj::getWater)
        .Method("Shoot", &PoolingObj::Shoot);
}

void PoolingObj::Awake() {
    Instance = this;
}

std::vector<eng::GameObject*> PoolingObj::Templates() const {
    return Present(objPools);
}

void WaterPooling::Reflect(eng::TypeBuilder<WaterPooling>& t) {
    ReflectPool(t);
    t.Field("waterObj", &WaterPooling::waterObj).Method("getWater", &WaterPooling::getWater);
}

void WaterPooling::Awake() {
    Instance = this;
}

std::vector<eng::GameObject*> WaterPooling::Templates() const {
    // Without the template the list is empty, so getWater can only reuse idle droplets.
    if (eng::GameObject* source = waterObj.get()) return {source};
    return {};
}

}  // namespace pondra

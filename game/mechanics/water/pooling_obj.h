// The droplet emitters: PoolingObj lets a droplet of one of its templates out every
// `delayTime` seconds while dropping (with the drop sound and the push toward `tar`),
// WaterPooling the same from a single template, silent and unpushed. RemoveWaterArea gives
// droplets back to them.
#pragma once

#include <vector>

#include "game/mechanics/water/droplet_pool.h"

namespace pondra {

class PoolingObj : public DropletPool {
  public:
    static inline eng::Ref<PoolingObj> Instance;

    std::vector<eng::Ref<eng::GameObject>> objPools;

    static void Reflect(eng::TypeBuilder<PoolingObj>& t);

  protected:
    void Awake() override;
    void Start() override { InitWater(); }
    void Update() override { EmitOnTimer(); }
    std::vector<eng::GameObject*> Templates() const override;
};

class WaterPooling : public DropletPool {
  public:
    static inline eng::Ref<WaterPooling> Instance;

    eng::Ref<eng::GameObject> waterObj;

    static void Reflect(eng::TypeBuilder<WaterPooling>& t);

  protected:
    void Awake() override;
    void Start() override { InitWater(); }
    void Update() override { EmitOnTimer(); }
    std::vector<eng::GameObject*> Templates() const override;
};

}  // namespace pondra

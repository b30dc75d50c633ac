// The sinks: a droplet entering one goes idle and back to the pool it is let out from again,
// the cannon's for RemoveBullet, the emitter's for RemoveWaterArea.
#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace pondra {

class RemoveBullet : public eng::Component {
  public:
    static void Reflect(eng::TypeBuilder<RemoveBullet>&) {}
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

/// Gives droplets to the level's PoolingObj, or to its WaterPooling when it has only that.
class RemoveWaterArea : public eng::Component {
  public:
    static void Reflect(eng::TypeBuilder<RemoveWaterArea>&) {}
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

}  // namespace pondra

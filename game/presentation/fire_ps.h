// A fire of the pool: placed by local position, in use while its particle system plays.
#pragma once

#include "engine/core/object.h"
#include "engine/render/particle_system.h"
#include "game/presentation/effect_abstract.h"

namespace pondra {

class FirePS : public EffectAbstract {
  public:
    eng::Ref<eng::ParticleSystem> ps;

    using EffectAbstract::Active;
    void Active(eng::Vec3 position, eng::Color color) override;
    /// Sets the local position, activates and plays.
    void Active(eng::Vec3 position) override;
    void Active(eng::Vec3 position, eng::Vec2 direction) override;
    bool IsUsing() override { return ps && ps->isPlaying(); }

    static void Reflect(eng::TypeBuilder<FirePS>& t);
};

}  // namespace pondra

// A smoke puff of the pool: at a point, attached to an object, or spread over a sprite's
// shape; in use while its particle system plays.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/render/particle_system.h"
#include "game/presentation/effect_abstract.h"

namespace pondra {

class SmokeEffect : public EffectAbstract {
  public:
    eng::Ref<eng::ParticleSystem> ps;
    std::vector<eng::Ref<eng::ParticleSystem>> otherPS;

    using EffectAbstract::Active;
    void Active(eng::Vec3 position, eng::Color color) override;
    /// Moves to the world position, activates and plays.
    void Active(eng::Vec3 position) override;
    void Active(eng::Vec3 position, eng::Vec2 direction) override;
    /// Becomes a child of `parent` at its origin, activates and plays.
    void Active(eng::Transform& parent) override;
    /// Activates and makes every system emit over the sprite's area, then plays.
    void Active(eng::SpriteRenderer& sprite) override;
    bool IsUsing() override { return ps && ps->isPlaying(); }

    static void Reflect(eng::TypeBuilder<SmokeEffect>& t);

  private:
    void EmitOver(eng::ParticleSystem& system, const eng::Rect& area);
};

}  // namespace pondra

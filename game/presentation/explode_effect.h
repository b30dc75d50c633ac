// The burst effects of the pool: a main particle system and debris played together at a
// point; the effect stays in use until every one of them has finished, then goes back.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/render/particle_system.h"
#include "game/presentation/effect_abstract.h"

namespace pondra {

/// What ExplodeEffect and SmokeEffect2 share; each is registered under its own name.
class DebrisBurstEffect : public EffectAbstract {
  public:
    eng::Ref<eng::ParticleSystem> ps;
    std::vector<eng::Ref<eng::ParticleSystem>> debris;

    using EffectAbstract::Active;
    /// Does nothing: a burst keeps its authored colours.
    void Active(eng::Vec3 position, eng::Color color) override;
    /// Activates, moves to the world position and plays the main system and every debris.
    void Active(eng::Vec3 position) override;
    void Active(eng::Vec3 position, eng::Vec2 direction) override;
    bool IsUsing() override { return isUsing; }
    /// Back to the pool: clears isUsing and deactivates.
    void DonePlay();

    template <typename T>
    static void Reflect(eng::TypeBuilder<T>& t) {
        EffectAbstract::Reflect(t);
        t.Field("ps", &DebrisBurstEffect::ps)
            .Field("debris", &DebrisBurstEffect::debris)
            .Method("DonePlay", &DebrisBurstEffect::DonePlay);
    }

  protected:
    /// Once every system has played out, the effect puts itself away.
    void Update() override;

  private:
    bool AnyAlive() const;
};

class ExplodeEffect : public DebrisBurstEffect {
  public:
    static void Reflect(eng::TypeBuilder<ExplodeEffect>& t) { DebrisBurstEffect::Reflect(t); }
};

class SmokeEffect2 : public DebrisBurstEffect {
  public:
    static void Reflect(eng::TypeBuilder<SmokeEffect2>& t) { DebrisBurstEffect::Reflect(t); }
};

}  // namespace pondra

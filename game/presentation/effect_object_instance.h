// The scene-wide one-shot particle: level scripts play it where something happens.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/particle_system.h"

namespace pondra {

class EffectObjectInstance : public eng::Component {
  public:
    /// The one created last.
    static inline eng::Ref<EffectObjectInstance> Instance;

    /// Its particle system; its own object's when left empty.
    eng::Ref<eng::ParticleSystem> par;

    /// Moves the particle system to `target`'s position and plays it.
    void ActiveEffect(eng::Transform& target);
    /// The same for callback lists, which name an object.
    void ActiveEffectAt(eng::GameObject* target);

    static void Reflect(eng::TypeBuilder<EffectObjectInstance>& t);

  protected:
    void Awake() override;
};

}  // namespace pondra

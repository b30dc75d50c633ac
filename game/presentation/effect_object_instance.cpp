// The one-shot particle.
#include "game/presentation/effect_object_instance.h"

#include "engine/core/game_object.h"

namespace pondra {

// The callback name "ActiveEffect" is bound to ActiveEffectAt, because callback lists pass an
// object that may be null, while the other overload needs a transform.
void EffectObjectInstance::Reflect(eng::TypeBuilder<EffectObjectInstance>& t) {
    t.Field("par", &EffectObjectInstance::par)
        .Method("ActiveEffect", &EffectObjectInstance::ActiveEffectAt);
}

void EffectObjectInstance::Awake() {
    Instance = this;
    if (!par) par = GetComponent<eng::ParticleSystem>();
}

void EffectObjectInstance::ActiveEffect(eng::Transform& target) {
    if (!par) return;
    // Moves the particle system's own object, which need not be this one, before Play so that the
    // burst starts at the target.
    par->transform().SetPosition(target.position());
    par->Play();
}

void EffectObjectInstance::ActiveEffectAt(eng::GameObject* target) {
    if (target) ActiveEffect(target->transform());
}

}  // namespace pondra

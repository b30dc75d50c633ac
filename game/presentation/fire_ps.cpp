// Fires of the effect pool.
#include "game/presentation/fire_ps.h"

#include "engine/core/game_object.h"

namespace pondra {

void FirePS::Reflect(eng::TypeBuilder<FirePS>& t) {
    EffectAbstract::Reflect(t);
    t.Field("ps", &FirePS::ps);
}

void FirePS::Active(eng::Vec3, eng::Color) {
    Unsupported("a position and a colour");
}

void FirePS::Active(eng::Vec3, eng::Vec2) {
    Unsupported("a position and a direction");
}

// Local position is relative to the parent, unlike the world position that the bursts take.
// Without a particle system the object is still activated, but IsUsing stays false.
void FirePS::Active(eng::Vec3 position) {
    transform().SetLocalPosition(position);
    gameObject().SetActive(true);
    if (ps) ps->Play();
}

}  // namespace pondra

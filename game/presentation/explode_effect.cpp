// Burst effects: play together, return to the pool when all are done.
#include "game/presentation/explode_effect.h"

#include "engine/core/game_object.h"

namespace pondra {

void DebrisBurstEffect::Active(eng::Vec3, eng::Color) {}

// Undoes the deactivation of the last DonePlay before playing. Setting isUsing hands the effect to
// Update, which watches for its end.
void DebrisBurstEffect::Active(eng::Vec3 position) {
    gameObject().SetActive(true);
    transform().SetPosition(position);
    if (ps) ps->Play();
    for (const auto& d : debris)
        if (d) d->Play();
    isUsing = true;
}

void DebrisBurstEffect::Active(eng::Vec3, eng::Vec2) {
    Unsupported("a position and a direction");
}

void DebrisBurstEffect::DonePlay() {
    isUsing = false;
    Deactive();
}

// Empty references are skipped, so a burst with no systems at all counts as finished and is put
// away at the next Update.
bool DebrisBurstEffect::AnyAlive() const {
    if (ps && ps->IsAlive()) return true;
    for (const auto& d : debris)
        if (d && d->IsAlive()) return true;
    return false;
}

void DebrisBurstEffect::Update() {
    if (isUsing && !AnyAlive()) DonePlay();
}

}  // namespace pondra

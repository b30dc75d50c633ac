// The stopwatch that ends its object.
#include "game/presentation/destroy_timer.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace pondra {

// Measures age from the unscaled time noted at start and requests destruction once it exceeds the
// limit; destroying_ keeps later updates from asking again.
void DestroyTimer::Start() {
    startedAt_ = world().time().unscaledTime;
}

double DestroyTimer::ElapsedMilliseconds() const {
    return (world().time().unscaledTime - startedAt_) * 1000.0;
}

void DestroyTimer::Update() {
    if (destroying_ || ElapsedMilliseconds() <= kLifetimeMilliseconds) return;
    destroying_ = true;
    world().Destroy(&gameObject());
}

}  // namespace pondra

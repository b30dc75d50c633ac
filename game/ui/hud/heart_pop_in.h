// The pop-in of a heart picture: it grows past full size while it fades in, then settles.
// The HUD and the fail screen both show a regained heart this way.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/image.h"

namespace pondra {

/// Seconds before heart `index` (0-based) pops in, so a row of hearts pops in one by one.
float HeartPopInDelay(int index);

/// Starts hidden (alpha 1 − `to`, scale 0), waits `delay` seconds of game time, then each frame
/// grows towards 1.1 while the alpha moves towards `to` by at most 0.2, and shrinks back to 1.
/// Run it on the component that owns the row: it stops when that one is disabled.
eng::Sequence HeartPopIn(eng::Ref<eng::Image> heart, float to, float delay,
                         eng::Color color = eng::Color::White());

}  // namespace pondra

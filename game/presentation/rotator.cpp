// The spin.
#include "game/presentation/rotator.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace pondra {

void Rotator::Update() {
    // Scaled by frame time: a speed.z of 90 makes a quarter turn per second at any frame rate.
    transform().Rotate(speed.z * world().time().deltaTime);
}

}  // namespace pondra

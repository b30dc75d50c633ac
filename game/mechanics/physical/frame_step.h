// Motion the levels give "per frame": meant at 60 frames a second and scaled by the frame
// time, so that a saw, a gate or a mover goes as fast on a 120 Hz screen as on a 30 Hz one
// and a level plays the same on every phone. Headless runs (1/60 s frames) step exactly the
// authored amount.
#pragma once

#include "engine/core/math.h"
#include "engine/core/world.h"

namespace pondra {

inline constexpr float kAuthoredFrameRate = 60.0f;

/// How many authored frames the current frame (or fixed step, inside FixedUpdate) lasts.
inline float FrameSteps(const eng::World& world) {
    return world.time().Delta() * kAuthoredFrameRate;
}

/// `current` moved straight toward `target` by at most `maxDelta`, never past it.
inline eng::Vec2 MoveTowards(eng::Vec2 current, eng::Vec2 target, float maxDelta) {
    const eng::Vec2 to = target - current;
    const float distance = to.Length();
    if (distance <= maxDelta || distance <= 0.0f) return target;
    return current + to * (maxDelta / distance);
}

inline eng::Vec3 MoveTowards(eng::Vec3 current, eng::Vec3 target, float maxDelta) {
    const eng::Vec3 to = target - current;
    const float distance = to.Length();
    if (distance <= maxDelta || distance <= 0.0f) return target;
    return current + to * (maxDelta / distance);
}

}  // namespace pondra

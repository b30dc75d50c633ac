// Turning a replay's named lines into the pointer and motion events they stand for, once
// their places are known: the same expansion feeds playback and the replay checks.
#pragma once

#include <span>

#include "engine/input/replay.h"

namespace eng {

/// What a gesture needs from where it is played.
struct GestureStage {
    /// The playing screen in pixels: swipes, pinches and turns are sized from it.
    Vec2 screen{1080.0f, 1920.0f};
    /// The device's acceleration when the gesture starts: a shake comes back to it.
    Vec3 acceleration{0.0f, -1.0f, 0.0f};
};

/// Adds the events of `gesture` to `out` at their frames. `at` holds the screen pixel of
/// each of the gesture's points, in order (a swipe without one starts at the centre).
void ExpandGesture(const ReplayGesture& gesture, std::span<const Vec2> at,
                   const GestureStage& stage, Replay& out);

}  // namespace eng

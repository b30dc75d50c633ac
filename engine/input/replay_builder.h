// Helpers that write common gestures into a replay: taps, smooth drags, two-finger
// pinches and phone shakes. Hand-written solutions and tests use them.
#pragma once

#include <span>
#include <vector>

#include "engine/input/replay.h"

namespace eng {

/// Pointer down at `frame`, up on the next frame, at one place. Returns the frame after.
int64_t AppendTap(Replay& replay, int64_t frame, Vec2 at, int pointerId = 0);

/// Down at `from` on `frame`, `moves` evenly spaced moves on the following frames (the
/// last one on `to`), then up at `to`. Returns the frame after the up.
int64_t AppendDrag(Replay& replay, int64_t frame, Vec2 from, Vec2 to, int moves, int pointerId = 0);

/// Down on the first of `points` at `frame`, `moves` moves on the following frames spread
/// evenly along the line through the others (the last one on the last point), `settle`
/// frames still, then up. Returns the frame after the up.
int64_t AppendPath(Replay& replay, int64_t frame, std::span<const Vec2> points, int moves,
                   int settle = 0, int pointerId = 0);

/// Two fingers (ids 0 and 1) placed `startGap` pixels apart about `center` on the
/// horizontal, spread or closed to `endGap` over `moves` frames, held for `settle` frames,
/// then lifted.
int64_t AppendPinch(Replay& replay, int64_t frame, Vec2 center, float startGap, float endGap,
                    int moves, int settle = 0);

/// Acceleration samples of a shake: x swings between +strength and -strength for
/// `frames` frames, then returns to `rest`.
std::vector<Vec3> ShakeSamples(int frames, float strength, Vec3 rest);
/// The shake's samples, one a frame from `frame`. Returns the frame after the last.
int64_t AppendShake(Replay& replay, int64_t frame, int frames, float strength, Vec3 rest);

}  // namespace eng

// Gesture helpers for replays.
#include "engine/input/replay_builder.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace eng {

// Writes gestures as timed events through Replay::Add, which files each by frame and keeps the
// order of calls within a frame. A pointer gesture is a down at the given frame, then any moves on
// the frames after it, any still frames, and an up; a shake is acceleration samples alone. Each
// Append function returns the frame after its last event, so feeding that into the next call
// chains gestures without overlap: a tap at 10 is down at 10, up at 11, and returns 12.
int64_t AppendTap(Replay& replay, int64_t frame, Vec2 at, int pointerId) {
    replay.Add(frame, InputEvent::PointerDown(pointerId, at));
    replay.Add(frame + 1, InputEvent::PointerUp(pointerId, at));
    return frame + 2;
}

int64_t AppendDrag(Replay& replay, int64_t frame, Vec2 from, Vec2 to, int moves, int pointerId) {
    // At least one move, so `t` never divides by zero and the finger reaches `to` before it lifts.
    // With frame 30 and 4 moves: down at 30, moves at 31 to 34, up at 35, returns 36.
    moves = std::max(moves, 1);
    replay.Add(frame, InputEvent::PointerDown(pointerId, from));
    for (int i = 1; i <= moves; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(moves);
        replay.Add(frame + i,
                   InputEvent::PointerMove(pointerId, i == moves ? to : Vec2::Lerp(from, to, t)));
    }
    replay.Add(frame + moves + 1, InputEvent::PointerUp(pointerId, to));
    return frame + moves + 2;
}

int64_t AppendPath(Replay& replay, int64_t frame, std::span<const Vec2> points, int moves,
                   int settle, int pointerId) {
    if (points.empty()) return frame;
    moves = std::max(moves, 1);
    settle = std::max(settle, 0);
    float total = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) total += Vec2::Distance(points[i - 1], points[i]);
    // The point `distance` along the line, walking stretch by stretch.
    auto along = [&](float distance) {
        for (size_t i = 1; i < points.size(); ++i) {
            float length = Vec2::Distance(points[i - 1], points[i]);
            // The length test skips repeated points, which would otherwise divide zero by zero.
            // For (0,0), (100,0), (100,50) the total is 150; three quarters of it is 112.5, which
            // passes the first stretch with 12.5 left and gives (100,12.5).
            if (distance <= length && length > 0.0f)
                return Vec2::Lerp(points[i - 1], points[i], distance / length);
            distance -= length;
        }
        // Reached when rounding leaves a little distance past the last stretch, or when there is
        // no stretch with length.
        return points.back();
    };
    replay.Add(frame, InputEvent::PointerDown(pointerId, points.front()));
    for (int i = 1; i <= moves; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(moves);
        replay.Add(frame + i, InputEvent::PointerMove(
                                  pointerId, i == moves ? points.back() : along(total * t)));
    }
    // Settle frames hold no events; the finger rests because the up simply comes later.
    replay.Add(frame + moves + settle + 1, InputEvent::PointerUp(pointerId, points.back()));
    return frame + moves + settle + 2;
}

int64_t AppendPinch(Replay& replay, int64_t frame, Vec2 center, float startGap, float endGap,
                    int moves, int settle) {
    settle = std::max(settle, 0);
    moves = std::max(moves, 1);
    auto fingers = [center](float gap) {
        return std::pair{center - Vec2{gap * 0.5f, 0.0f}, center + Vec2{gap * 0.5f, 0.0f}};
    };
    auto [a0, b0] = fingers(startGap);
    replay.Add(frame, InputEvent::PointerDown(0, a0));
    replay.Add(frame, InputEvent::PointerDown(1, b0));
    // Kept outside the loop so both fingers lift exactly where their last moves put them.
    Vec2 a = a0, b = b0;
    for (int i = 1; i <= moves; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(moves);
        std::tie(a, b) = fingers(mathf::Lerp(startGap, endGap, t));
        replay.Add(frame + i, InputEvent::PointerMove(0, a));
        replay.Add(frame + i, InputEvent::PointerMove(1, b));
    }
    replay.Add(frame + moves + settle + 1, InputEvent::PointerUp(0, a));
    replay.Add(frame + moves + settle + 1, InputEvent::PointerUp(1, b));
    return frame + moves + settle + 2;
}

std::vector<Vec3> ShakeSamples(int frames, float strength, Vec3 rest) {
    std::vector<Vec3> samples;
    for (int i = 0; i < frames; ++i)
        samples.push_back({i % 2 == 0 ? strength : -strength, rest.y, rest.z});
    // The closing sample makes the result one longer than `frames`: 3 frames at 1.5 give x = 1.5,
    // -1.5, 1.5, then rest. Without it the last swing would stay in force.
    samples.push_back(rest);
    return samples;
}

int64_t AppendShake(Replay& replay, int64_t frame, int frames, float strength, Vec3 rest) {
    for (Vec3 g : ShakeSamples(frames, strength, rest))
        replay.Add(frame++, InputEvent::Acceleration(g));
    return frame;
}

}  // namespace eng

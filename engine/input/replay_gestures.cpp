// The events each kind of named line stands for.
#include "engine/input/replay_gestures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/input/replay_builder.h"
#include "engine/input/replay_words.h"

namespace eng {

namespace {

// A drag, pinch or turn keeps still before lifting: a few frames, or a third of a short one.
int SettleFrames(int64_t frames) {
    return static_cast<int>(std::min<int64_t>(replay_text::kSettleFrames, frames / 3));
}

int Moves(int64_t frames, int settle) {
    // One frame is set aside for the up, so it lands on the gesture's last frame when `frames` is
    // at least 2. For 18 frames: settle 6, moves 11, up at 11 + 6 + 1 = 18.
    return static_cast<int>(std::max<int64_t>(frames - 1 - settle, 1));
}

Vec2 SwipeStep(SwipeDirection direction) {
    switch (direction) {
        case SwipeDirection::Left:
            return {-1.0f, 0.0f};
        case SwipeDirection::Right:
            return {1.0f, 0.0f};
        case SwipeDirection::Up:
            return {0.0f, -1.0f};  // screen y grows downwards
        case SwipeDirection::Down:
            return {0.0f, 1.0f};
    }
    // Only a value outside the enum gets here; the zero step leaves the swipe on its starting
    // point.
    return {};
}

}  // namespace

// Plays one named line by adding its events to `out`. `at` holds the gesture's points already
// resolved to pixels, in order; sizes scale with the stage's screen, so a gesture covers the same
// share of any screen.
void ExpandGesture(const ReplayGesture& g, std::span<const Vec2> at, const GestureStage& stage,
                   Replay& out) {
    const float shortSide = std::min(stage.screen.x, stage.screen.y);
    // The centre stands in for a swipe written without a point. A drag passes `at` on whole
    // instead, so an empty one adds nothing.
    const Vec2 first = at.empty() ? stage.screen * 0.5f : at.front();
    const int64_t f = g.frame;
    switch (g.kind) {
        case GestureKind::Tap:
        case GestureKind::Hold:
            out.Add(f, InputEvent::PointerDown(0, first));
            // At least one frame apart, so down and up never share a frame even when `frames` is
            // 0.
            out.Add(f + std::max<int64_t>(g.frames, 1), InputEvent::PointerUp(0, first));
            return;
        case GestureKind::Drag: {
            const int settle = SettleFrames(g.frames);
            AppendPath(out, f, at, Moves(g.frames, settle), settle);
            return;
        }
        case GestureKind::Swipe: {
            // On a 1080 by 1920 screen the stroke is 324 pixels: left from the centre runs from
            // (540,960) to (216,960).
            const Vec2 line[2] = {first, first + SwipeStep(g.direction) * (0.3f * shortSide)};
            // No settling here: the finger lifts on the frame right after its last move, still in
            // full stroke.
            AppendPath(out, f, line, Moves(g.frames, 0));
            return;
        }
        case GestureKind::Pinch: {
            const int settle = SettleFrames(g.frames);
            const float gap = 0.15f * shortSide;
            // With a shorter side of 1080 the fingers start 162 pixels apart; a factor of 2 ends
            // them at 324, and a factor below 1 closes them.
            AppendPinch(out, f, first, gap, gap * g.amount, Moves(g.frames, settle), settle);
            return;
        }
        case GestureKind::Turn: {
            const int settle = SettleFrames(g.frames);
            const int moves = Moves(g.frames, settle);
            const float radius = 0.12f * shortSide;
            std::vector<Vec2> arc;
            // Has moves + 1 points, so arc[i] belongs to frame f + i. The finger starts right of
            // the centre; 90 degrees ends straight above it, and a negative amount runs clockwise.
            for (int i = 0; i <= moves; ++i) {
                float angle =
                    g.amount * kDeg2Rad * static_cast<float>(i) / static_cast<float>(moves);
                // Counter-clockwise as the player sees it: screen y grows downwards.
                arc.push_back(first + Vec2{std::cos(angle), -std::sin(angle)} * radius);
            }
            // One point a frame, so the finger keeps to the circle instead of its chords.
            out.Add(f, InputEvent::PointerDown(0, arc.front()));
            for (int i = 1; i <= moves; ++i) out.Add(f + i, InputEvent::PointerMove(0, arc[i]));
            out.Add(f + moves + settle + 1, InputEvent::PointerUp(0, arc.back()));
            return;
        }
        case GestureKind::Shake:
            // The swings fill `frames` frames and the sample after them restores the stage's own
            // acceleration, so a tilt set earlier survives if the stage carries it.
            AppendShake(out, f, static_cast<int>(std::max<int64_t>(g.frames, 1)), 1.5f,
                        stage.acceleration);
            return;
        case GestureKind::Tilt:
            out.Add(f, InputEvent::Acceleration(g.tilt));
            return;
    }
}

}  // namespace eng

// What a hint looks like on screen: every hint counter refreshed in one place after the
// hint count changes, and the small moving picture the hint screen shows above each kind
// of hint (a finger swiping for a swipe hint, a hand dragging for a drag hint ...).
#pragma once

#include <string>

#include "engine/core/math.h"
#include "game/core/vizir_irav_level_map.h"

namespace pondra {

/// Updates, in order, the in-game HUD's hint count and badge, the coin shop's and the
/// daily gift screen's "x<count>" texts — whichever of those screens exist.
void RefreshHintDisplays(int totalHints);

/// How a hint picture moves: the gesture the hint is about, acted out.
enum class HintMotion { None, Pulse, Swipe, Spin, Bounce, Drag, Wiggle, Circle };

struct HintDisplay {
    /// The emoji the picture shows; empty when the kind has no picture of its own.
    std::string glyph;
    HintMotion motion = HintMotion::None;
};

/// The picture of a kind of hint. Image hints bring their own picture; Other and NoHint
/// show no screen at all.
HintDisplay HintDisplayFor(HintType type);

/// Where a picture in `motion` is `seconds` after the hint opened, relative to its rest pose.
struct HintPose {
    eng::Vec2 offset{0.0f, 0.0f};
    float rotation = 0.0f;
    float scale = 1.0f;
};
HintPose HintPoseAt(HintMotion motion, float seconds);

}  // namespace pondra

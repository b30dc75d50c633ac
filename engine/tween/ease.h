// Easing curves: how a tween's progress (0..1 in time) maps to its progress in value.
#pragma once

#include "engine/core/enum_names.h"

namespace eng {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

namespace detail {
/// The curves beyond the polynomials, for t strictly inside (0, 1).
float CurveWithFunctions(Ease ease, float t);
}  // namespace detail

/// The eased value of `t`, clamped to [0, 1] first. Every curve gives exactly 0 at 0 and
/// exactly 1 at 1, so a tween lands on its target; back and elastic overshoot in between.
/// The polynomial curves are here, so that a tween's step compiles them in place.
inline float Evaluate(Ease ease, float t) {
    // The closed forms miss the ends by a rounding error (elastic by 2^-10): pin them.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad: {
            if (t < 0.5f) return 2.0f * t * t;
            float u = -2.0f * t + 2.0f;
            return 1.0f - u * u * 0.5f;
        }
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            float u = -2.0f * t + 2.0f;
            return 1.0f - u * u * u * 0.5f;
        }
        default:
            return detail::CurveWithFunctions(ease, t);
    }
}

}  // namespace eng

ENG_ENUM_NAMES(eng::Ease, "Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad",
               "InOutQuad", "InCubic", "OutCubic", "InOutCubic", "InBack", "OutBack", "InOutBack",
               "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce", "InOutBounce");

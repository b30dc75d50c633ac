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

/// The eased value of `t`, clamped to [0, 1] first. Every curve gives exactly 0 at 0 and
/// exactly 1 at 1, so a tween lands on its target; back and elastic overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace eng

ENG_ENUM_NAMES(eng::Ease, "Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad",
               "InOutQuad", "InCubic", "OutCubic", "InOutCubic", "InBack", "OutBack", "InOutBack",
               "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce", "InOutBounce");

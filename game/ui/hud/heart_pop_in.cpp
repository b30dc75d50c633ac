// The heart pop-in sequence.
#include "game/ui/hud/heart_pop_in.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace pondra {

namespace {
// Runs a heart's pop-in as a coroutine: hide, wait, grow with fade, settle. The grow and settle
// steps are per frame, not per second, so their length follows the frame rate. The picture is
// tested again after the waits, as it may be gone by then.
constexpr float kFirstDelay = 0.4f;
constexpr float kDelayStep = 0.15f;
constexpr float kOvershoot = 1.1f;
constexpr float kGrowRate = 0.2f;
constexpr float kSettleRate = 0.15f;
constexpr float kAlphaStep = 0.2f;

// Returns `target` itself for the last step, so the caller can compare with == and the value never
// overshoots.
float Towards(float value, float target, float maxStep) {
    if (std::fabs(target - value) <= maxStep) return target;
    return value + (target > value ? maxStep : -maxStep);
}
}  // namespace

float HeartPopInDelay(int index) {
    // Index 0 waits 0.4 s, index 2 waits 0.4 + 2 * 0.15 = 0.7 s.
    return kFirstDelay + kDelayStep * static_cast<float>(index);
}

eng::Sequence HeartPopIn(eng::Ref<eng::Image> heart, float to, float delay, eng::Color color) {
    if (!heart) co_return;
    heart->color = color.WithAlpha(1.0f - to);
    heart->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    co_await eng::Wait(delay);
    const eng::Vec3 big{kOvershoot, kOvershoot, 1.0f};
    const eng::Vec3 one{1.0f, 1.0f, 1.0f};
    // Grow and fade in together; the alpha lands exactly on `to`.
    while (heart) {
        eng::Vec3 scale = heart->transform().localScale();
        scale = scale + (big - scale) * kGrowRate;
        heart->transform().SetLocalScale(scale);
        heart->color.a = Towards(heart->color.a, to, kAlphaStep);
        // The scale only approaches 1.1, so 1.09 counts as arrived: about 22 frames from 0, while
        // an alpha going from 0 to 1 needs about 5.
        if (heart->color.a == to && scale.x >= 1.09f) break;
        co_await eng::NextFrame();
    }
    if (!heart) co_return;
    heart->transform().SetLocalScale(big);
    heart->color.a = to;
    while (heart && heart->transform().localScale().x > 1.01f) {
        co_await eng::NextFrame();
        if (!heart) co_return;
        eng::Vec3 scale = heart->transform().localScale();
        heart->transform().SetLocalScale(scale + (one - scale) * kSettleRate);
    }
    if (heart) heart->transform().SetLocalScale(one);
}

}  // namespace pondra

// The easing curves beyond the polynomials (sine, back, elastic, bounce), as the usual closed
// forms over [0, 1]; the polynomial ones are inline in ease.h.
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace eng {
namespace {

constexpr float kBack = 1.70158f;             // about 10% overshoot
constexpr float kBackInOut = kBack * 1.525f;  // the same overshoot on each half
// One wave spans 3 units of 10t, or 0.3 of the tween; the in-out form spans 4.5 units of 20t, or
// 0.225.
constexpr float kElasticPeriod = 2.0f * kPi / 3.0f;
constexpr float kElasticInOutPeriod = 2.0f * kPi / 4.5f;

// Four parabolas of equal steepness, each shifted to its own centre and lifted so that they meet
// at 1. As kBounce is kSpan squared, the first reaches 1 at t = 1/2.75; the second starts there at
// 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float kBounce = 7.5625f;
    constexpr float kSpan = 2.75f;
    if (t < 1.0f / kSpan) return kBounce * t * t;
    if (t < 2.0f / kSpan) {
        t -= 1.5f / kSpan;
        return kBounce * t * t + 0.75f;
    }
    if (t < 2.5f / kSpan) {
        t -= 2.25f / kSpan;
        return kBounce * t * t + 0.9375f;
    }
    t -= 2.625f / kSpan;
    return kBounce * t * t + 0.984375f;
}

}  // namespace

namespace detail {

float CurveWithFunctions(Ease ease, float t) {
    switch (ease) {
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) * 0.5f;
        case Ease::InBack:
            return (kBack + 1.0f) * t * t * t - kBack * t * t;
        // InBack turned round, 1 - InBack(1 - t), written out with u = t - 1.
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        // Both halves give 0.5 at t = 0.5 (u = 1 in the first, u = -1 in the second), so the curve
        // has no jump.
        case Ease::InOutBack: {
            if (t < 0.5f) {
                float u = 2.0f * t;
                return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) * 0.5f;
            }
            float u = 2.0f * t - 2.0f;
            return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) * 0.5f;
        }
        case Ease::InElastic:
            return -std::pow(2.0f, 10.0f * t - 10.0f) *
                   std::sin((10.0f * t - 10.75f) * kElasticPeriod);
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticPeriod) +
                   1.0f;
        case Ease::InOutElastic: {
            // At t = 0.5 the wave is sin(-pi/2) = -1, which makes both halves 0.5 there.
            float wave = std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod);
            if (t < 0.5f) return -std::pow(2.0f, 20.0f * t - 10.0f) * wave * 0.5f;
            return std::pow(2.0f, -20.0f * t + 10.0f) * wave * 0.5f + 1.0f;
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half runs a whole bounce at double speed and half height: t = 0.25 gives (1 -
            // OutBounce(0.5)) / 2 = (1 - 0.765625) / 2, about 0.117.
            if (t < 0.5f) return (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f;
            return (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
        default:
            break;  // the polynomial curves are evaluated in ease.h
    }
    // A curve without a case above comes out linear.
    return t;
}

}  // namespace detail

}  // namespace eng

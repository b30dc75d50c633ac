// Tilt and shake from the keyboard.
#include "engine/platform/desktop_motion.h"

#include <cmath>

namespace eng {

namespace {
// SDL's standard gravity, kept here so this file needs no SDL header.
constexpr float kStandardGravity = 9.80665f;
}  // namespace

void DesktopMotion::Key(const InputEvent& event) {
    if (!event.IsKey()) return;
    const bool down = event.type == InputEventType::KeyDown;
    if (SameKey(event.key, "Left"))
        left_ = down;
    else if (SameKey(event.key, "Right"))
        right_ = down;
    else if (SameKey(event.key, "Up"))
        up_ = down;
    else if (SameKey(event.key, "Down"))
        down_ = down;
    else if (SameKey(event.key, kShakeKey) && down)
        shakeLeft_ = kShakeSeconds;
}

void DesktopMotion::ReleaseAll() {
    left_ = right_ = up_ = down_ = false;
}

float DesktopMotion::Approach(float value, float target, float step) {
    if (value < target) return std::min(value + step, target);
    return std::max(value - step, target);
}

std::optional<Vec3> DesktopMotion::Advance(float dt) {
    dt = std::max(dt, 0.0f);
    const float step = kTiltSpeed * dt;
    // Both keys of an axis held cancel out, and the phone goes back upright.
    const float rollTarget = (right_ ? kMaxRoll : 0.0f) - (left_ ? kMaxRoll : 0.0f);
    const float pitchTarget = (up_ ? kMaxPitch : 0.0f) - (down_ ? kMaxPitch : 0.0f);
    roll_ = Approach(roll_, rollTarget, step);
    pitch_ = Approach(pitch_, pitchTarget, step);
    shakeLeft_ = std::max(shakeLeft_ - dt, 0.0f);

    Vec3 now = acceleration();
    if (reported_ == now) return std::nullopt;
    reported_ = now;
    return now;
}

Vec3 DesktopMotion::acceleration() const {
    const float r = roll_ * kDeg2Rad, p = pitch_ * kDeg2Rad;
    // Adding 0 turns a -0 into 0, so that an upright phone reads exactly the resting value.
    Vec3 g{std::sin(r) * std::cos(p) + 0.0f, -std::cos(r) * std::cos(p), -std::sin(p) + 0.0f};
    if (shakeLeft_ > 0.0f) {
        const float t = kShakeSeconds - shakeLeft_;
        g.x += kShakeStrength * std::sin(2.0f * kPi * kShakeHertz * t);
    }
    return g;
}

Vec3 AccelerationFromSensor(const float metresPerSecond2[3]) {
    return {-metresPerSecond2[0] / kStandardGravity, -metresPerSecond2[1] / kStandardGravity,
            -metresPerSecond2[2] / kStandardGravity};
}

}  // namespace eng

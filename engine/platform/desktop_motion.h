// The accelerometer of a desktop: the arrow keys tilt the phone and the S key shakes it.
// Left and Right roll it in the plane of the screen (held long enough, it ends upside
// down), Up leans its top away from the player and Down towards them; a key let go
// returns the phone upright at the same speed. The result is the acceleration in g that
// a phone would read, which the window hands to the input system like a real sensor's.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/input/input_event.h"

namespace eng {

class DesktopMotion {
  public:
    /// Degrees per second the keys turn the phone.
    static constexpr float kTiltSpeed = 180.0f;
    static constexpr float kMaxRoll = 180.0f;
    static constexpr float kMaxPitch = 90.0f;
    /// A shake: the phone swings left and right along x.
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr float kShakeHertz = 5.0f;
    static constexpr float kShakeStrength = 2.5f;  // g
    static constexpr const char* kShakeKey = "S";

    /// Takes the key events that drive it; any other event is ignored.
    void Key(const InputEvent& event);
    /// Every key let go and the phone upright (a lost focus), the running shake kept.
    void ReleaseAll();

    /// Moves time on by `dt` seconds; the acceleration when it changed since the last call.
    std::optional<Vec3> Advance(float dt);
    Vec3 acceleration() const;
    /// Degrees: roll to the right is positive, pitch with the top away is positive.
    float roll() const { return roll_; }
    float pitch() const { return pitch_; }
    bool shaking() const { return shakeLeft_ > 0.0f; }

  private:
    static float Approach(float value, float target, float step);

    bool left_ = false;
    bool right_ = false;
    bool up_ = false;
    bool down_ = false;
    float roll_ = 0.0f;
    float pitch_ = 0.0f;
    float shakeLeft_ = 0.0f;            // seconds of shake still to come
    Vec3 reported_{0.0f, -1.0f, 0.0f};  // what the input system reads until told otherwise
};

/// The engine's acceleration (in g, the pull of gravity; (0, -1, 0) held upright) from a
/// device accelerometer's reading in metres per second squared (the push that holds the
/// device up, +y when upright, as SDL reports it).
Vec3 AccelerationFromSensor(const float metresPerSecond2[3]);

}  // namespace eng

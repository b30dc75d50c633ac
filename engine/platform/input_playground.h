// Components of the input playground scenes (Pinch, Tilt): two fingers that scale and
// turn an object, gravity that follows the phone's tilt, and a line of text telling what
// the input reads now.
#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/scene.h"

namespace eng {
enum class InputReadoutKind { Touches, Motion };
}  // namespace eng

ENG_ENUM_NAMES(eng::InputReadoutKind, "Touches", "Motion");

namespace eng {

/// Two fingers put down around the object scale and turn it: the scale follows the gap
/// between the fingers, the angle the line through them. Other finger counts let go.
class PinchTransform : public Component {
  public:
    float minScale = 0.4f;
    float maxScale = 3.0f;
    bool rotate = true;

    static void Reflect(TypeBuilder<PinchTransform>& t) {
        t.Field("minScale", &PinchTransform::minScale)
            .Field("maxScale", &PinchTransform::maxScale)
            .Field("rotate", &PinchTransform::rotate);
    }

    bool isPinching() const { return pinching_; }

  protected:
    void Update() override;

  private:
    bool pinching_ = false;
    bool refused_ = false;  // this pair of fingers started off the object
    float startGap_ = 1.0f;
    float startAngle_ = 0.0f;
    Vec3 startScale_{1.0f, 1.0f, 1.0f};
    float startRotation_ = 0.0f;
};

/// Points the physics world's gravity where the phone's acceleration says, so that things
/// roll downhill as the phone tilts and are thrown about when it shakes.
class TiltGravity : public Component {
  public:
    /// Metres per second squared for one g.
    float strength = 9.81f;

    static void Reflect(TypeBuilder<TiltGravity>& t) {
        t.Field("strength", &TiltGravity::strength);
    }

  protected:
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;

  private:
    Vec2 before_{0.0f, -9.81f};
};

/// Writes what the input reads into the text of its object every frame: the fingers and
/// the gap between the first two, or the acceleration.
class InputReadout : public Component {
  public:
    InputReadoutKind show = InputReadoutKind::Touches;

    static void Reflect(TypeBuilder<InputReadout>& t) { t.Field("show", &InputReadout::show); }

  protected:
    void Update() override;
};

}  // namespace eng

namespace eng {

class FluidSpawner;

/// Pours the liquid of its object's FluidSpawner where the finger holds (its spout follows
/// the finger), unless the press began on a body, which the finger then drags instead.
class PourAtPointer : public Component {
  public:
    static void Reflect(TypeBuilder<PourAtPointer>&) {}

  protected:
    void Update() override;

  private:
    bool pouring_ = false;
};

}  // namespace eng

// The finger on a dial, shared by the dials: a press on the dial's collider (or anywhere,
// for a dial without one) grabs it, each frame it is held turns it, letting go releases it.
// It takes the finger only while `rot` is set and the level takes input.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/registry.h"

namespace pondra {

/// The angle in degrees of `point` around `centre`.
float AngleAround(eng::Vec2 centre, eng::Vec2 point);
/// A z angle in [0, 360).
float PositiveAngle(float degrees);

class Dial : public eng::Component {
  public:
    /// Takes the finger.
    bool rot = true;

    void OnMouseDown() override;

    template <typename T>
    static void Reflect(eng::TypeBuilder<T>& t) {
        t.Is("Dial");
        t.Field("rot", &Dial::rot);
    }

  protected:
    void Update() override;
    /// The finger (world) took hold of the dial.
    virtual void Grab(eng::Vec2 finger) = 0;
    /// The finger (world) is held, this frame.
    virtual void Turn(eng::Vec2 finger) = 0;
    /// Lets go of the finger.
    void Release() { held_ = false; }

  private:
    bool held_ = false;
};

}  // namespace pondra

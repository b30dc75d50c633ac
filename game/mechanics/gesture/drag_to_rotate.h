// A dial turned with one finger: pressed (on its collider when it has one), it follows the
// finger's angle around this object. EndRot stops it and turns it back to 0 in about
// 60 / timeEndRot frames, forward when it is past the half turn, backward otherwise.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "game/mechanics/gesture/dial.h"

namespace pondra {

class DragToRotate : public Dial {
  public:
    /// The turned object; this one when not set.
    eng::Ref<eng::GameObject> rotateTrans;
    /// The finger's angle at the last frame.
    float angleOffset = 0.0f;
    float timeEndRot = 1.0f;
    /// The turn back's step per frame is speed.z degrees per frame and degree of the way.
    eng::Vec3 speed{0.0f, 0.0f, 1.0f};
    /// The dial's angle at the press.
    float startAngle = 0.0f;

    /// Turns the dial back to 0.
    void ResetAngle();
    /// Stops taking the finger and turns the dial back.
    void EndRot();

    static void Reflect(eng::TypeBuilder<DragToRotate>& t);

  protected:
    void Grab(eng::Vec2 finger) override;
    void Turn(eng::Vec2 finger) override;

  private:
    eng::GameObject& Turned();
    eng::Sequence ResetRoutine();
};

}  // namespace pondra

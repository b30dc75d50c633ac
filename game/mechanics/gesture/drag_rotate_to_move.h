// A dial that drives another object: turning it with the finger moves `tranMoveObject` along
// `dir` by `speedMove` per degree turned, its height kept between `minY` and `maxY`, with a
// ratchet sound at most every 0.2 s. A jump of more than 50° in a frame (the finger across
// the centre, or the angle wrapping round) moves nothing. EndRot stops it and turns it back.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/mechanics/gesture/dial.h"

namespace pondra {

class DragRotateToMove : public Dial {
  public:
    /// Turns of less than this in a frame are stillness, of more a jump.
    static constexpr float kStill = 0.01f;
    static constexpr float kMaxStep = 50.0f;
    static constexpr float kSoundInterval = 0.2f;

    /// The dial; this object when not set.
    eng::Ref<eng::GameObject> rotateTrans;
    /// The dial's body (turned through it when set).
    eng::Ref<eng::Rigidbody2D> rb;
    /// The dial's screen position at the press.
    eng::Vec3 screenPos{};
    float angleOffset = 0.0f;
    eng::Ref<eng::GameObject> tranMoveObject;
    float originAngle = 0.0f;
    float originPos = 0.0f;
    float speedMove = 0.01f;
    eng::Vec2 dir{0.0f, 1.0f};
    /// The turn back's step per frame.
    eng::Vec3 speed{0.0f, 0.0f, 1.0f};
    /// Where the driven object is going.
    eng::Vec2 currentPos{};
    /// Seconds since the last ratchet sound.
    float timer = 0.0f;
    float maxY = 100.0f;
    float minY = -100.0f;
    float prevAngle = 0.0f;
    std::string rob;

    void ResetAngle();
    void EndRot();

    static void Reflect(eng::TypeBuilder<DragRotateToMove>& t);

  protected:
    void Start() override;
    void Grab(eng::Vec2 finger) override;
    void Turn(eng::Vec2 finger) override;

  private:
    eng::GameObject& Turned();
    float DialAngle();
    void TurnDialTo(float degrees);
    eng::Sequence ResetRoutine();
};

}  // namespace pondra

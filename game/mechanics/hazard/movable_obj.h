// A mover that goes round the children of `waypoint` (wrapping back to the first), resting
// `delay` seconds at each; a level can stop it and let it drop. It moves in the physics
// steps, so a body it carries (or one in its way) sees a steady speed.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/rigidbody_2d.h"

namespace pondra {

class MovableObj : public eng::Component {
  public:
    /// Closer than this to a point is there.
    static constexpr float kArriveDistance = 0.2f;

    eng::Ref<eng::Rigidbody2D> rb;
    eng::Ref<eng::GameObject> trans;
    /// Its children are the points.
    eng::Ref<eng::GameObject> waypoint;
    float timer = 0.0f;
    /// Seconds of rest at each point.
    float delay = 0.0f;
    /// Longest step a frame, in world units.
    float speed = 0.7f;
    std::vector<eng::Vec2> points;
    /// The point it heads for.
    int count = 0;
    bool move = true;
    /// The first two points and what lies between them, for level scripts.
    eng::Vec2 a;
    eng::Vec2 b;
    eng::Vec2 center;
    eng::Vec2 offset;
    float radius = 0.0f;
    bool vertical = false;

    void Stop() { move = false; }
    /// Falls from where it is, pushed up by `force` first.
    void FallDown(float force);

    static void Reflect(eng::TypeBuilder<MovableObj>& t);

  protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
};

/// Two gates that swing open in opposite directions once told, until the second stands at
/// 345 degrees.
class OpenGates : public eng::Component {
  public:
    /// Degrees a frame each gate turns.
    static constexpr float kStep = 0.3f;
    static constexpr int kOpenAngle = 345;

    eng::Ref<eng::GameObject> Gate1;
    eng::Ref<eng::GameObject> Gate2;
    bool isRotate = false;
    bool breakUpdate = false;

    void SetRotateOn() { isRotate = true; }

    static void Reflect(eng::TypeBuilder<OpenGates>& t);

  protected:
    void Update() override;
};

}  // namespace pondra

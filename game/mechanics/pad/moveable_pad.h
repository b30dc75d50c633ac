// Pads the player moves and springs that kick: a MoveablePad is dragged along the track
// between its two points (its body following the finger half the way each frame), a
// SpringPad kicks what lands on it along its up direction and makes its pad bob.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/shape_colliders_2d.h"
#include "engine/render/animator.h"

namespace pondra {

class MoveablePad : public eng::Component {
  public:
    static constexpr float kFollowShare = 0.5f;

    /// The kick its spring gives, as a force.
    float force = 5.0f;
    /// The body moved along the track.
    eng::Ref<eng::Rigidbody2D> rb;
    eng::Vec2 vel;
    /// The ends of its track.
    eng::Ref<eng::GameObject> pointA;
    eng::Ref<eng::GameObject> pointB;
    eng::Vec2 a;
    eng::Vec2 b;
    eng::Vec2 center;
    float radius = 0.0f;
    /// The track is upright: x stays on it.
    bool vertical = false;
    /// The track is steep: the finger's height says where the pad goes.
    bool useY = false;
    /// The touch zone's marker and its animator ("show", "hide").
    eng::Ref<eng::Animator> zoneAni;
    eng::Ref<eng::GameObject> zoneTransform;
    /// The visible pad (it takes this object's turn).
    eng::Ref<eng::GameObject> pad;
    eng::Ref<eng::GameObject> shadow;
    eng::Vec2 defaultPos;
    eng::Ref<eng::BoxCollider2D> touchBox;
    /// The tutorial hand, hidden once the pad was let go.
    eng::Ref<eng::GameObject> tut;
    bool isPressing = false;
    eng::Vec2 offsetTouch;
    bool isPushing = false;

    /// The bob of a spring's kick: up and back over four frames.
    void Push();

    static void Reflect(eng::TypeBuilder<MoveablePad>& t);
    void OnMouseDown() override;
    void OnMouseUp() override;

  protected:
    void Start() override;
    void Update() override;

  private:
    eng::Vec2 BodyPosition() const;
    void MoveBody(eng::Vec2 to);
    eng::Sequence Bob();
};

class SpringPad : public eng::Component {
  public:
    eng::Ref<MoveablePad> pad;
    std::string padSFX;

    static void Reflect(eng::TypeBuilder<SpringPad>& t);
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};

}  // namespace pondra

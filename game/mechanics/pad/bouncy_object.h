// The trampoline's danger and its bouncing character: a "Player" falling into the
// BouncyObject's trigger loses the game; the CorgyBouncy character shows its jumping
// picture from a bounce until it stops rising.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace pondra {

class BouncyLevelControl;

class BouncyObject : public eng::Component {
  public:
    eng::Ref<BouncyLevelControl> bouncyLevelControl;

    static void Reflect(eng::TypeBuilder<BouncyObject>& t);
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

class CorgyBouncy : public eng::Component {
  public:
    static constexpr float kJumpPictureTime = 0.1f;

    eng::Ref<eng::SpriteRenderer> spr;
    eng::SpritePtr normal;
    eng::SpritePtr up;
    eng::Ref<eng::Rigidbody2D> rb;

    static void Reflect(eng::TypeBuilder<CorgyBouncy>& t);
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

  protected:
    void Awake() override;

  private:
    eng::Sequence Jump();
};

}  // namespace pondra

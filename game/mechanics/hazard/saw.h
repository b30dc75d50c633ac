// The spinning saw: turns `speed` degrees an authored frame (in the physics steps, so that the
// blade's body turns smoothly) and takes away whatever body touches its blade.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_system.h"

namespace pondra {

class Saw : public eng::Component {
  public:
    eng::Ref<eng::Rigidbody2D> rb;
    /// Degrees a frame.
    float speed = 5.0f;
    std::string sawSFX;
    /// Sparks played where the blade bit.
    eng::Ref<eng::ParticleSystem> smoke;
    /// The angle the blade is turned to next.
    float angle = 0.0f;

    static void Reflect(eng::TypeBuilder<Saw>& t);

  protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};

}  // namespace pondra

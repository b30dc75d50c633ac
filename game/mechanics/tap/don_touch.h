// Don't touch the clock: its hand turns once and its ring fills over `totalTime`; leaving it
// alone that long wins, letting go of a touch on it shows the wrong marker and replays.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/base_level.h"

namespace pondra {

class DonTouch : public BaseLevel {
  public:
    static constexpr const char* kRingState = "lv91";

    bool isLose = false;
    /// The ring that fills as time goes.
    eng::Ref<eng::SpriteRenderer> countdownImg;
    /// The hand, turned one full turn clockwise.
    eng::Ref<eng::GameObject> kim;
    float totalTime = 10.0f;
    float currentTime = 0.0f;
    std::string clockClip;
    eng::Ref<eng::Animator> anim;
    eng::Ref<eng::ParticleSystem> winParticle;
    eng::Ref<eng::ParticleSystem> loseParticle;

    void OnMouseUpAsButton() override;

    static void Reflect(eng::TypeBuilder<DonTouch>& t);

  protected:
    void Start() override;
    void OnDisable() override;

  private:
    eng::Sequence Run();
    void Touched();
    void SetCollidersEnabled(bool enabled);
    void Ring();
};

}  // namespace pondra

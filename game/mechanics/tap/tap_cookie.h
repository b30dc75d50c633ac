// Eat the cookie: each tap shows the next, more bitten picture; the last bite wins.
// Taps closer together than a bite's animation are ignored.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/base_level.h"

namespace pondra {

class TapCookie : public BaseLevel {
  public:
    /// Seconds a bite takes before the next tap counts.
    static constexpr float kBiteTime = 0.2f;
    /// Seconds between the last bite and the level's end.
    static constexpr float kFinishDelay = 0.6f;

    eng::Ref<eng::SpriteRenderer> cookie;
    /// The pictures shown after each bite, in order.
    std::vector<eng::SpritePtr> cookieList;
    /// Bites needed: the number of pictures.
    float totalTap = 0.0f;
    int currentTap = 0;
    eng::Ref<eng::ParticleSystem> endGame;
    eng::Ref<eng::Animator> anim;
    std::vector<std::string> eatList;
    std::string yummy;
    bool canTap = true;

    void OnMouseDown() override;

    static void Reflect(eng::TypeBuilder<TapCookie>& t);

  protected:
    void Start() override;
};

}  // namespace pondra

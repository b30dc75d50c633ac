// Fixed reactions of a character: the win animation then its loop, any animation once, and
// a hit when a ball bumps into it.
#pragma once

#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace pondra {

class ChangeAnim : public eng::Component {
  public:
    /// The character; the first one on its own object or below when left empty.
    eng::Ref<eng::SkeletonAnimation> anim;

    /// "win" once, then "win_loop" looping.
    void Change();
    /// `name` once.
    void Change(const std::string& name);

    static void Reflect(eng::TypeBuilder<ChangeAnim>& t);

    /// A ball bumping into it: "hit" once, then "idle" looping.
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

  private:
    eng::SkeletonAnimation* Anim();
};

}  // namespace pondra

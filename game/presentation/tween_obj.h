// Tweens of its own object that level templates start from callback lists: fade to a
// colour, scale to a target or back to the start scale, move, turn, and a progress tint
// taken from a gradient.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/presentation/color_gradient.h"

namespace pondra {

class TweenObj : public eng::Component {
  public:
    /// The colour FadeObject goes to.
    eng::Color c = eng::Color::Clear();
    eng::Vec3 toScale{1.0f, 1.0f, 1.0f};
    /// The scale ToStartScale returns to; also the point MoveTo goes to.
    eng::Vec3 startScale{1.0f, 1.0f, 1.0f};
    eng::Ref<eng::SpriteRenderer> sr;
    ColorGradient gradient;
    float timeAction = 0.4f;
    /// Target z rotation of ToAngle, degrees.
    float angle = 0.0f;

    void FadeObject();
    /// Scales to toScale over timeAction; asked again, it starts again toward the same target.
    void ScaleObject();
    void ToStartScale();
    void ChangeTimeAction(float t) { timeAction = t; }
    /// Tints sr with the gradient's colour at `fraction`.
    void ChangeProgress(float fraction);
    void MoveTo(float time);
    void ToAngle(float time);

    static void Reflect(eng::TypeBuilder<TweenObj>& t);

  private:
    eng::Tween scale_;
};

}  // namespace pondra

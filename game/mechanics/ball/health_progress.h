// A level's progress bar: how many balls reached home out of those the level needs, as a
// bar that grows (or shrinks when counting down), tinted along a gradient, with an
// optional "3/10" label. It follows a ball cannon, a finish box, or both.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "game/core/multicast.h"
#include "game/mechanics/ball/trigger_finish_box.h"
#include "game/presentation/color_gradient.h"

namespace pondra {

class HealthProgress : public eng::Component {
  public:
    /// Seconds the bar takes to reach a new value.
    static constexpr float kBarTweenTime = 0.15f;

    eng::Ref<TriggerFinishBox> triggerFinishBox;
    /// The ball cannon followed (a component that is a BallFinishSource, "path#BallPool").
    eng::Ref<eng::Component> pool;
    /// Its x scale is the bar.
    eng::Ref<eng::GameObject> hpProgress;
    /// Tinted by the bar value.
    eng::Ref<eng::SpriteRenderer> progressImg;
    ColorGradient gradient;
    /// Counts down: the bar shows the balls still missing.
    bool down = false;
    /// Optional: its y scale follows the value too.
    eng::Ref<eng::GameObject> fillImg;
    /// Optional: "finished/target" (or "missing/target" when counting down).
    eng::Ref<eng::TextMesh> currentText;

    /// After a ball reached the cannon's goal.
    void ChangeProgress();
    /// After a ball entered the finish box.
    void ChangeUnitProgress();

    static void Reflect(eng::TypeBuilder<HealthProgress>& t);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void TweenBarX(float x);
    Multicast<>::Id poolSubscription_ = 0;
    Multicast<>::Id boxSubscription_ = 0;
    eng::Ref<eng::Component> subscribedPool_;
    eng::Ref<TriggerFinishBox> subscribedBox_;
};

}  // namespace pondra

// Sliders: a pressed piece follows the finger's motion scaled per axis by `dir`, one axis
// clamped to [min, max] — vertical for TapToMoveDirection, horizontal for TapToMoveX. The
// bounds are authored for a view of half-height 5 and grow with the screen's view.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/mechanics/touch/ray_pick_mover.h"

namespace pondra {

class SliderMover : public RayPickMover {
  public:
    /// The view half-height the bounds are authored for.
    static constexpr float kAuthoredViewSize = 5.0f;

    float max = 0.0f;
    float min = 0.0f;
    /// Touch point at pick-up.
    eng::Vec2 firtPointMouse;
    /// Per-axis factor of the finger's motion; 0 locks an axis.
    eng::Vec2 dir{1.0f, 1.0f};
    eng::CallbackList onEndDrag;

    /// `onWin`, then the mechanic's win (a slider never finishes by itself).
    void OnFinish() override;

    template <typename T>
    static void Reflect(eng::TypeBuilder<T>& t) {
        RayPickMover::Reflect(t);
        t.Field("max", &SliderMover::max)
            .Field("min", &SliderMover::min)
            .Field("dir", &SliderMover::dir)
            .Field("onEndDrag", &SliderMover::onEndDrag);
    }

  protected:
    void Start() override;
    bool IgnoresFrame() const override;
    void OnPressHit(eng::GameObject& hit, eng::Vec2 touch) override;
    void OnRelease() override;
    /// The finger's motion since pick-up, scaled, added to where the piece was.
    eng::Vec2 Follow(eng::Vec2 touch) const;
    float Clamp(float value) const;
};

class TapToMoveDirection : public SliderMover {
  public:
    static inline eng::Ref<TapToMoveDirection> Instance;
    static void Reflect(eng::TypeBuilder<TapToMoveDirection>& t) { SliderMover::Reflect(t); }

  protected:
    void Start() override;
    eng::Vec3 HeldPosition(eng::Vec2 touch) const override;
};

class TapToMoveX : public SliderMover {
  public:
    static inline eng::Ref<TapToMoveX> Instance;
    static void Reflect(eng::TypeBuilder<TapToMoveX>& t) { SliderMover::Reflect(t); }

  protected:
    void Start() override;
    eng::Vec3 HeldPosition(eng::Vec2 touch) const override;
};

}  // namespace pondra

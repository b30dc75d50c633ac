// Moving shapes until none of them touches what it must not touch: the shapes are picked by
// touching them, and the level is won on the release that leaves them all apart.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/collider_2d.h"
#include "game/mechanics/drag/shape_inside.h"
#include "game/mechanics/touch/ray_pick_mover.h"

namespace pondra {

class PlaceInsideController : public RayPickMover {
  public:
    static inline eng::Ref<PlaceInsideController> Instance;

    eng::Ref<ShapeInside> d;
    /// The shapes, and what they must not touch.
    std::vector<eng::Ref<eng::Collider2D>> listShape;
    std::vector<eng::Ref<eng::Collider2D>> listCol;

    PlaceInsideController() { lay = 0xffffffffu; }

    /// Wins when no collider of `listCol` touches one of `listShape` (wired to the release).
    void CheckInside();
    /// Finishes after `timeDelayFinish`, then runs `onWin`; later calls are absorbed.
    void OnFinish() override { FinishOnce(); }

    static void Reflect(eng::TypeBuilder<PlaceInsideController>& t);

  protected:
    void Start() override;
    bool TakesPress() const override;
    void OnPressHit(eng::GameObject& hit, eng::Vec2 touch) override;
    void OnRelease() override;
};

}  // namespace pondra

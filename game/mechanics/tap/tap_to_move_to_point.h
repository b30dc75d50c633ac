// Press-and-place: TapObject pieces are lifted and moved with the finger until slots accept
// them; the level is won when the last piece is placed.
#pragma once

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/mechanics/touch/ray_pick_mover.h"

namespace pondra {

class TapObject;

class TapToMoveToPoint : public RayPickMover {
  public:
    static inline eng::Ref<TapToMoveToPoint> Instance;

    /// Pieces still to place.
    int tapObjectCount = 1;
    /// The piece in hand.
    eng::Ref<TapObject> t;

    /// One piece placed; the level is won when none is left.
    void UpdateState();
    /// Hides the mover's own first child (a tutorial hand, say).
    void HideChild();
    /// The mechanic's win, then `onWin`.
    void OnFinish() override;

    static void Reflect(eng::TypeBuilder<TapToMoveToPoint>& t);

  protected:
    void Start() override;
    void OnPressHit(eng::GameObject& hit, eng::Vec2 touch) override;
    void OnRelease() override;
};

}  // namespace pondra

// Press and move a level piece that has its own drag behaviour (a DragableObject): the
// piece is told when it is lifted and let go, and rides `offsetY` above the finger.
#pragma once

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/mechanics/drag/dragable_object.h"
#include "game/mechanics/touch/ray_pick_mover.h"

namespace pondra {

class TapToMove : public RayPickMover {
  public:
    /// Added to y while held, so the piece shows above the finger.
    float offsetY = 0.0f;
    /// The piece in hand.
    eng::Ref<DragableObject> d;

    static void Reflect(eng::TypeBuilder<TapToMove>& t);

  protected:
    void OnPressHit(eng::GameObject& hit, eng::Vec2 touch) override;
    void OnRelease() override;
    eng::Vec3 HeldPosition(eng::Vec2 touch) const override;
};

}  // namespace pondra

// The drag of the drag-to-act items (ItemActionObj), first written for level 11 and reused
// by every level with such items: a press on an item that is not used up picks it, it
// follows the finger (raised by `offsetY`), and a release — or a ground or spot that takes
// the item, through ResetState — ends the drag.
#pragma once

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/mechanics/touch/ray_pick_mover.h"

namespace pondra {

class ItemActionObj;

class Lv11Controller : public RayPickMover {
  public:
    static inline eng::Ref<Lv11Controller> Instance;

    /// The item in hand.
    eng::Ref<ItemActionObj> d;
    /// Added to the item's height while it is dragged, so the finger does not hide it.
    float offsetY = 0.0f;

    /// Ends the drag in progress: the item is let go (and goes back unless used up) at the
    /// depth it had when picked.
    void ResetState();

    static void Reflect(eng::TypeBuilder<Lv11Controller>& t);

  protected:
    void Start() override;
    void OnPressHit(eng::GameObject& hit, eng::Vec2 touch) override;
    void OnRelease() override;
    eng::Vec3 HeldPosition(eng::Vec2 touch) const override;
};

/// Ends the drag of the level's item controller, when there is one.
void EndItemDrag();

}  // namespace pondra

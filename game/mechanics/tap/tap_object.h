// A piece of a press-and-place level: lifted by TapToMoveToPoint, accepted by the slot of
// its id, after which it lies under the other pieces and counts as placed.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/sprite_renderer.h"

namespace pondra {

class TapObject : public eng::Component {
  public:
    /// Matched against the slot's id.
    int id = 0;
    /// Set by the slot that accepted it; a placed piece is never lifted again.
    bool isSet = false;
    /// Its renderer (its own when not linked).
    eng::Ref<eng::SpriteRenderer> sr;
    /// Sorting order read at start.
    int startLayer = 0;
    eng::CallbackList actionOnSet;

    /// Accepted by a slot: below the other pieces, pushed back in depth, counted as placed.
    void OnSet();
    /// Lifted: drawn above its neighbours.
    void OnDrag();
    /// Let go: back to its own order.
    void OnEndDrag();

    static void Reflect(eng::TypeBuilder<TapObject>& t);

  protected:
    void Awake() override;
    void Start() override;

  private:
    void SetOrder(int order);
};

}  // namespace pondra

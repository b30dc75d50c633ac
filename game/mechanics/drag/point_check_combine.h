// A slot of a figure being assembled: takes the loose piece of its id once it is let go over
// it, and pulls it into place.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/registry.h"
#include "game/mechanics/drag/glide_point.h"

namespace pondra {

class PointCheckCombine : public GlidePoint {
  public:
    /// Run when the piece is in place.
    eng::CallbackList onAction;

    void OnTriggerStay2D(eng::Collider2D& other) override;
    /// Takes the slot out of play as if filled.
    void DisablePoint();

    static void Reflect(eng::TypeBuilder<PointCheckCombine>& t);

  protected:
    void OnArrived(eng::GameObject& piece) override;
};

}  // namespace pondra

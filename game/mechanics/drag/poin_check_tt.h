// A quiet target point: takes the piece of its id and pulls it in a little each frame, with no
// wrong mark, no sound and no callbacks; each arrival counts one placement.
#pragma once

#include "engine/core/registry.h"
#include "game/mechanics/drag/glide_point.h"

namespace pondra {

class PoinCheckTT : public GlidePoint {
  public:
    void OnTriggerStay2D(eng::Collider2D& other) override;

    static void Reflect(eng::TypeBuilder<PoinCheckTT>& t);

  protected:
    void OnArrived(eng::GameObject& piece) override;
};

}  // namespace pondra

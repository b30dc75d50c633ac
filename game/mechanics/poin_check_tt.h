// A quiet target point: takes the piece of its id and pulls it in a little each frame, with no
// wrong mark, no sound and no callbacks; each arrival counts one placement.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace pondra {

class PoinCheckTT : public eng::Component {
  public:
    /// Fraction of the remaining way the piece covers each frame.
    static constexpr float kGlideFraction = 0.05f;

    int id = 0;
    eng::Ref<eng::GameObject> trans;
    /// Distance at which the glide ends on the point.
    float offS = 0.1f;
    bool isFilled = false;
    /// The piece is gliding in.
    bool move = false;

    void OnTriggerStay2D(eng::Collider2D& other) override;

    static void Reflect(eng::TypeBuilder<PoinCheckTT>& t);

  protected:
    void Update() override;
};

}  // namespace pondra

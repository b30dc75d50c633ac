// A slot of a figure being assembled: takes the loose piece of its id once it is let go over
// it, and pulls it into place.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace pondra {

class PointCheckCombine : public eng::Component {
  public:
    /// Fraction of the remaining way the piece covers each frame.
    static constexpr float kGlideFraction = 0.05f;

    int id = 0;
    eng::Ref<eng::GameObject> trans;
    /// Distance at which the glide ends on the slot.
    float offS = 0.1f;
    bool isFilled = false;
    /// Run when the piece is in place.
    eng::CallbackList onAction;
    bool move = false;

    void OnTriggerStay2D(eng::Collider2D& other) override;
    /// Takes the slot out of play as if filled.
    void DisablePoint();

    static void Reflect(eng::TypeBuilder<PointCheckCombine>& t);

  protected:
    void Update() override;
};

}  // namespace pondra

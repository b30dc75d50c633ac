// A ground sensor for walking characters: while something tagged "Ground" is in its trigger
// the character it feeds stands on the ground, and when that leaves it does not.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace pondra {

/// What a ground sensor feeds: a character script takes this on beside its component base
/// (the IQ pack's walking cat, say) and reads `isGround` before it jumps.
class GroundContact {
  public:
    virtual ~GroundContact() = default;
    bool isGround = false;
};

class CheckGroudn : public eng::Component {
  public:
    /// The character (a component that is a GroundContact, "path#Type").
    eng::Ref<eng::Component> control;

    static void Reflect(eng::TypeBuilder<CheckGroudn>& t);
    void OnTriggerStay2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

  private:
    void Set(bool onGround);
};

}  // namespace pondra

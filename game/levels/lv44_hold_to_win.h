// Hold to win: keeping the pointer pressed on the object for `timeCount` seconds fills a
// ring and runs the action; letting go or sliding off empties the ring again.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/sprite_renderer.h"

namespace pondra {

class Lv44HoldToWin : public eng::Component {
  public:
    /// The radial fill that shows how long the hold has lasted.
    eng::Ref<eng::SpriteRenderer> countImg;
    float timeCount = 2.0f;
    /// Seconds left of the current hold.
    float timer = 0.0f;
    bool isTouching = false;
    /// Cleared once the hold has succeeded: it runs its action only once.
    bool isActived = true;
    eng::CallbackList action;

    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnMouseExit() override;
    /// Ends the hold and empties the ring.
    void CancelHold();

    static void Reflect(eng::TypeBuilder<Lv44HoldToWin>& t);

  protected:
    void Update() override;

  private:
    void SetFill(float amount);
};

}  // namespace pondra

// Hold to act: a finger kept on the object's collider for a second runs its action, once.
// Letting go or sliding off before that cancels the hold; the next press starts a fresh one.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"

namespace pondra {

class PressHoldToActionObj : public eng::Component {
  public:
    static constexpr float kHoldTime = 1.0f;

    /// A hold is running.
    bool isClick = false;
    eng::CallbackList action;
    /// The action has run.
    bool isActive = false;

    /// Starts the hold's wait without a press.
    void CountDown();

    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnMouseExit() override;

    static void Reflect(eng::TypeBuilder<PressHoldToActionObj>& t);

  private:
    void Cancel();
    eng::Sequence HoldRoutine();

    eng::SequenceId hold_ = 0;
};

}  // namespace pondra

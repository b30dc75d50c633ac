// Callback relays for animation events and for start: hide the object, stop its animator,
// run an authored action list.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace pondra {

class AnimSp : public eng::Component {
  public:
    eng::CallbackList action;

    /// Deactivates its object.
    void HideObject();
    /// Disables its animator.
    void DisableAnim();
    void Action() { action.Invoke(); }

    static void Reflect(eng::TypeBuilder<AnimSp>& t);
};

/// Runs its actions once, when it starts.
class StartActionSp : public eng::Component {
  public:
    eng::CallbackList action;

    static void Reflect(eng::TypeBuilder<StartActionSp>& t) {
        t.Field("action", &StartActionSp::action);
    }

  protected:
    void Start() override { action.Invoke(); }
};

}  // namespace pondra

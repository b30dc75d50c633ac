// Tap-to-action triggers: pressing the object's collider runs its callback list.
// TapToAction answers every tap until it is switched off; TapToActionNew answers one tap,
// shows a right or wrong mark when told, and (with `multiTap`) listens again shortly after.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"

namespace pondra {

class TapToAction : public eng::Component {
  public:
    /// Blocks taps while true.
    bool isTap = false;
    eng::CallbackList onTap;
    /// Switched off for good.
    bool isDeactive = false;

    void OnMouseDown() override;
    void Deactive();

    static void Reflect(eng::TypeBuilder<TapToAction>& t);
};

class TapToActionNew : public eng::Component {
  public:
    /// Seconds after a mark before a multi-tap object answers again.
    static constexpr float kRearmDelay = 0.5f;

    /// Set by the tap it answered; further taps are ignored while it holds.
    bool isTap = false;
    bool multiTap = false;
    eng::Ref<eng::GameObject> trueObj;
    eng::Ref<eng::GameObject> falseObj;
    eng::CallbackList onTap;

    void OnMouseDown() override;
    /// Shows the right mark again from the start of its appearance.
    void OnTrue();
    /// Shows the wrong mark again from the start of its appearance.
    void Onfalse();
    /// Answers taps again after a short while.
    void Delay();

    static void Reflect(eng::TypeBuilder<TapToActionNew>& t);

  private:
    void Reshow(eng::GameObject* mark);
    eng::Sequence Rearm();
};

}  // namespace pondra

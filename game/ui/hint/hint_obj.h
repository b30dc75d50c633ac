// A level object that acts out the level's hint (an arrow appears, a piece lights up) when
// the hint of a level of kind Other is shown. Only the enabled ones, those of the level on
// screen, react.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "game/core/multicast.h"

namespace pondra {

class HintObj : public eng::Component {
  public:
    /// What showing the hint does, wired in the level.
    eng::CallbackList actionHint;

    void ShowHint();

    static void Reflect(eng::TypeBuilder<HintObj>& t);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Multicast<>::Id subscription_ = 0;
};

}  // namespace pondra

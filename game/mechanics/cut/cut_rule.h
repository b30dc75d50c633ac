// The common part of the cutting levels' rules: a level script whose hint is its own
// `hintObj`, shown when the player asks for the hint and hidden again at the first progress.
#pragma once

#include "engine/core/registry.h"
#include "game/core/base_level.h"
#include "game/core/multicast.h"

namespace pondra {

class CutRule : public BaseLevel {
  public:
    /// Activates `hintObj`.
    void ShowHint();
    /// Deactivates `hintObj`: the player has made progress.
    void HideHint();

    template <typename T>
    static void Reflect(eng::TypeBuilder<T>& t) {
        BaseLevel::Reflect(t);
        t.Is("CutRule");
        t.Method("ShowHint", &CutRule::ShowHint).Method("HideHint", &CutRule::HideHint);
    }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Multicast<>::Id hintSubscription_ = 0;
};

}  // namespace pondra

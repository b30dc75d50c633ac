// Tap the moving button: every hit on the button counts and sends it to another of its
// places; a miss only shows where the finger landed. `numberOfTap` hits win the level.
#pragma once

#include <cstdint>

#include "engine/core/callback_list.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/physics_types.h"
#include "game/core/i_game.h"

namespace pondra {

class ButtonTapObj;

class TapButtonController : public IGame {
  public:
    int numberOfTap = 1;
    /// The button's layers.
    uint32_t lay = eng::physics::kDefaultRaycastLayers;
    eng::Ref<ButtonTapObj> button;
    /// Shown where a hit landed, and where a miss landed.
    eng::Ref<eng::GameObject> trueObj;
    eng::Ref<eng::GameObject> falseObj;
    /// Usually call OnTapTrue / OnTapFalse.
    eng::CallbackList onTapTrue;
    eng::CallbackList onTapFalse;
    /// Taps are taken only while true; cleared while the button jumps.
    bool isActive = true;
    /// Hits so far.
    int counter = 0;

    void OnTapTrue();
    void OnTapFalse();
    /// Takes taps again.
    void Active();

    static void Reflect(eng::TypeBuilder<TapButtonController>& t);

  protected:
    void Update() override;

  private:
    /// Where the last tap landed (world, z = 0).
    eng::Vec3 touch_{};
};

}  // namespace pondra

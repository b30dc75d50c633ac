// Press and move any piece on the controller's layers; pressing the one hidden object (the
// piece that carries the HideObject marker) wins the level instead of lifting it.
#pragma once

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/mechanics/touch/ray_pick_mover.h"

namespace pondra {

class TapToMoveController : public RayPickMover {
  public:
    static inline eng::Ref<TapToMoveController> Instance;

    /// The marker's registered name; the marker itself is an effect-family component.
    static constexpr const char* kHideMarker = "HideObject";

    /// The mechanic's win, then `onWin`.
    void OnFinish() override;

    static void Reflect(eng::TypeBuilder<TapToMoveController>& t);

  protected:
    void Start() override;
    void OnPressHit(eng::GameObject& hit, eng::Vec2 touch) override;
};

}  // namespace pondra

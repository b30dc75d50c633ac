// Moving shapes until none of them touches what it must not touch: the shapes are picked by
// touching them, and the level is won on the release that leaves them all apart.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/collider_2d.h"
#include "game/core/i_game.h"
#include "game/mechanics/shape_inside.h"

namespace pondra {

class PlaceInsideController : public IGame {
  public:
    static inline eng::Ref<PlaceInsideController> Instance;

    eng::Ref<eng::GameObject> trans;
    /// Layers a touch can pick shapes on.
    uint32_t lay = 0xffffffffu;
    bool isDragging = false;
    eng::Vec2 mousePos;
    eng::Vec2 offSet;
    float startZ = 0.0f;
    eng::CallbackList onWin;
    /// Run on every release, before the shape hears of it.
    eng::CallbackList endDragAction;
    eng::Ref<ShapeInside> d;
    /// The shapes, and what they must not touch.
    std::vector<eng::Ref<eng::Collider2D>> listShape;
    std::vector<eng::Ref<eng::Collider2D>> listCol;

    /// Wins when no collider of `listCol` touches one of `listShape` (wired to the release).
    void CheckInside();
    /// Finishes after `timeDelayFinish`, then runs `onWin`; later calls are absorbed.
    void OnFinish() override;

    static void Reflect(eng::TypeBuilder<PlaceInsideController>& t);

  protected:
    void Start() override;
    void Update() override;

  private:
    bool finishing_ = false;
};

}  // namespace pondra

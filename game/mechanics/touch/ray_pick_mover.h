// The common form of the press-and-move mechanics: a press picks the piece under the finger
// on the mover's layers, the piece follows the finger keeping its grab offset, and a release
// lets it go at the depth it had when it was picked.
#pragma once

#include <cstdint>

#include "engine/core/callback_list.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/physics_types.h"
#include "game/core/i_game.h"

namespace pondra {

class RayPickMover : public IGame {
  public:
    /// The piece being moved (kept after a release).
    eng::Ref<eng::GameObject> trans;
    /// Layers whose colliders can be picked.
    uint32_t lay = eng::physics::kDefaultRaycastLayers;
    bool isDragging = false;
    /// Touch point at pick-up (world).
    eng::Vec2 mousePos;
    /// Piece position minus touch point at pick-up.
    eng::Vec2 offSet;
    /// The piece's z at pick-up, given back on release.
    float startZ = 0.0f;
    eng::CallbackList onWin;
    eng::CallbackList startDragAction;
    eng::CallbackList endDragAction;

    template <typename T>
    static void Reflect(eng::TypeBuilder<T>& t) {
        IGame::Reflect(t);
        t.Is("RayPickMover");
        t.Field("trans", &RayPickMover::trans)
            .Field("lay", &RayPickMover::lay)
            .Field("onWin", &RayPickMover::onWin)
            .Field("startDragAction", &RayPickMover::startDragAction)
            .Field("endDragAction", &RayPickMover::endDragAction);
    }

  protected:
    void Update() override;

    /// A press landed on `hit`; the default picks it up.
    virtual void OnPressHit(eng::GameObject& hit, eng::Vec2 touch) { PickUp(hit, touch); }
    /// A press landed on nothing of the mover's layers.
    virtual void OnPressMiss() {}
    /// The finger went up while holding; the default runs `endDragAction` and lets go.
    virtual void OnRelease();
    /// Where the held piece goes for this touch point.
    virtual eng::Vec3 HeldPosition(eng::Vec2 touch) const { return {touch + offSet, 0.0f}; }
    /// Frames in which this mover ignores the finger altogether (beyond a finished level).
    virtual bool IgnoresFrame() const { return false; }
    /// The input gate a new press must pass.
    virtual bool TakesPress() const { return CanPlay(); }

    /// The common pick-up: remember the piece, its depth and the grab offset.
    void PickUp(eng::GameObject& piece, eng::Vec2 touch);
    /// Stops holding and gives the piece its pick-up depth back.
    void LetGo();
    bool LevelFinished() const;
    /// IGame's finish and then `onWin`, once: later calls are absorbed.
    void FinishOnce();

  private:
    bool finishing_ = false;
};

}  // namespace pondra

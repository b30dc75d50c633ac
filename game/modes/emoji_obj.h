// One piece of a row-sorting level: the emoji the player drags onto the row of its category.
#pragma once

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "engine/render/animator.h"
#include "game/mechanics/drag/drag_piece.h"

namespace pondra {

class EmojiObj : public DragPiece {
  public:
    /// Layer a placed piece moves to when `isSetLayerMask` is on.
    static constexpr int kPlacedLayer = 13;
    /// Seconds of a slide home or into a slot, and the wait that follows it.
    static constexpr float kMoveTime = 0.3f;
    static constexpr float kMoveWait = 0.31f;
    /// Seconds a released piece settles before it counts as at rest.
    static constexpr float kSettleTime = 0.1f;

    /// The idle animation (a bounce, say) stopped once the piece is placed.
    eng::Ref<eng::Animator> anim;
    eng::Ref<eng::GameObject> trans;

    /// A faded piece disappears.
    EmojiObj() { toCl = {1.0f, 1.0f, 1.0f, 0.0f}; }

    /// Picked up: stops any slide, holds it where it is and lifts it above the others.
    void Dragging();
    /// Landed in its slot: the next piece comes, or the level is won.
    void OnSet();
    void MoveToStart();
    void MoveToTruePos(eng::Vec2 point);
    /// Slides into `point` over `seconds`, then lands (OnSet).
    void MoveToTruePos(eng::Vec2 point, float seconds);

    static void Reflect(eng::TypeBuilder<EmojiObj>& t);

  protected:
    void Awake() override;
    /// A released piece settles a moment; the row decides where it goes.
    eng::Sequence AfterDrop() override;

  private:
    eng::Sequence SlideHome(float seconds);
    eng::Sequence SlideIntoSlot(eng::Vec2 point, float seconds);
};

}  // namespace pondra

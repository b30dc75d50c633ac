// One piece of a row-sorting level: the emoji the player drags onto the row of its category.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"

namespace pondra {

class EmojiObj : public eng::Component {
  public:
    /// Layer a placed piece moves to when `isSetLayerMask` is on.
    static constexpr int kPlacedLayer = 13;
    /// Seconds of a slide home or into a slot, and the wait that follows it.
    static constexpr float kMoveTime = 0.3f;
    static constexpr float kMoveWait = 0.31f;
    /// Seconds a released piece settles before it counts as at rest.
    static constexpr float kSettleTime = 0.1f;

    /// The row category this piece belongs to.
    int id = 0;
    /// Sorting order the piece was authored with.
    int startLayer = 0;
    /// A placed piece sorts one below its authored order (under the row's decoration).
    bool isSetLayer = false;
    /// Run when the piece has landed in its slot.
    eng::CallbackList onSet;
    /// The renderer raised while held; the piece's own when left empty.
    eng::Ref<eng::SpriteRenderer> sr;
    bool isSetLayerMask = false;
    /// The idle animation (a bounce, say) stopped once the piece is placed.
    eng::Ref<eng::Animator> anim;
    /// Where the piece waits; a wrong row sends it back here.
    eng::Vec3 startPoint{};
    eng::Ref<eng::GameObject> trans;
    /// Accepted by its row; it stays in its slot for good.
    bool isSetted = false;
    /// A released piece is left as it is, without the settling pause.
    bool notAutoMove = false;
    /// Sliding by itself (home or into a slot); rows ignore it meanwhile.
    bool autoMove = false;
    /// The colour FadeColor turns it to.
    eng::Color toCl{1.0f, 1.0f, 1.0f, 0.0f};

    /// Picked up: stops any slide, holds it where it is and lifts it above the others.
    void Dragging();
    /// Back to its authored sorting order (one lower with `isSetLayer`).
    void EndDrag();
    /// Released by the finger.
    void EndDrag2();
    /// Landed in its slot: the next piece comes, or the level is won.
    void OnSet();
    void MoveToStart();
    void MoveToTruePos(eng::Vec2 point);
    /// Slides into `point` over `seconds`, then lands (OnSet).
    void MoveToTruePos(eng::Vec2 point, float seconds);
    void FadeColor(float seconds);
    void TurnOffAnim(eng::Animator* animator);

    static void Reflect(eng::TypeBuilder<EmojiObj>& t);

  protected:
    void Awake() override;

  private:
    eng::Sequence Settle();
    eng::Sequence SlideHome(float seconds);
    eng::Sequence SlideIntoSlot(eng::Vec2 point, float seconds);
};

}  // namespace pondra
